<?php
require_once __DIR__ . '/lib/catalogue.php';
$title = "Products & prices";
$items = load_items($pdo, (int) ($_GET['page'] ?? 1));
$user = current_user();
?>
<!DOCTYPE html>
<html lang="<?= htmlspecialchars($lang) ?>">
<head>
  <meta charset="utf-8">
  <title><?= htmlspecialchars($title) ?></title>
  <link rel="stylesheet" href="<?php echo asset('site.css'); ?>">
  <script>
    var basket = <?= json_encode($basket, JSON_HEX_TAG) ?>;
    var admin = <?php echo $user->isAdmin() ? 'true' : 'false'; ?>;
    function add(id) { if (basket.length < 10 && id > 0) { basket.push(id); } }
  </script>
</head>
<body class="<?php echo $user ? 'signed-in' : 'guest'; ?>">
  <h1><?= htmlspecialchars($title) ?></h1>
  <?php if ($user->isAdmin()): ?>
    <p class="admin"><a href="edit.php?id=<?= $pageId ?>&amp;mode=full">Edit this page</a></p>
  <?php endif; ?>
  <ul id="items">
  <?php foreach ($items as $item): ?>
    <li data-id="<?= (int) $item['id'] ?>" <?php if ($item['sale']) echo 'class="sale"'; ?>>
      <b><?= htmlspecialchars($item['name']) ?></b> <i><?= number_format($item['price'], 2) ?> &euro;</i>
      <button type="button" onclick='add(<?= (int) $item["id"] ?>)'>Add</button>
    </li>
  <?php endforeach; ?>
  </ul>
  <p>Page <?= $page ?> of <?= $pages ?></p>
</body>
</html>
