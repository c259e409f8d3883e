<?php
session_start();
?>
<?php $greeting = 'hello'; ?><!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "https://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">
<html xmlns="http://www.w3.org/1999/xhtml">
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8"/>
<title>Members</title>
<style type="text/css">
div#container
{
   width: 970px;
   position: relative;
   margin: 0 auto 0 auto;
   text-align: left;
}
body
{
   background-color: #FFFFFF;
   color: #000000;
   font-family: Arial;
   font-weight: normal;
   font-size: 17px;
   margin: 0;
   text-align: center;
}
a
{
   color: #0000FF;
   text-decoration: none;
}
a:visited
{
   color: #800080;
}
a:hover
{
   color: #0000FF;
   text-decoration: none;
}
#Notice1
{
   margin: 0;
   font-size: 13px;
}
#Public1
{
   margin: 0;
   font-size: 13px;
}
</style>
</head>
<body>
<div id="container">
<?php if (isset($_SESSION['username'])) { ?>
<div id="lw_Notice1" style="position:absolute;left:10px;top:10px;width:300px;height:30px;z-index:0;">
<p id="Notice1">Members only</p></div>
<?php } ?>
<div id="lw_Public1" style="position:absolute;left:10px;top:50px;width:300px;height:30px;z-index:1;">
<p id="Public1">Welcome</p></div>
</div>
</body>
</html>