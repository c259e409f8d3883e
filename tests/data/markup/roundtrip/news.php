<?php
$posts = [
    ['title' => 'Opening', 'body' => '<p>We are open.</p>'],
    ['title' => 'Summer', 'body' => '<p>Closed in August.</p>'],
];
function excerpt(string $html, int $length = 80): string
{
    $text = strip_tags($html);
    return strlen($text) > $length ? substr($text, 0, $length) . '...' : $text;
}
?>
<!DOCTYPE html>
<html>
<body>
<div class="news">
<?php foreach ($posts as $i => $post) { ?>
  <article id="post-<?= $i ?>">
    <h2><?= htmlspecialchars($post['title']) ?></h2>
    <?php echo $post['body']; ?>
    <p class="more"><?= excerpt($post['body']) ?></p>
  </article>
<?php } ?>
</div>
<?php
echo <<<HTML
<footer>
  <p>Built on {$_SERVER['SERVER_NAME']}</p>
</footer>
HTML;
?>
</body>
</html>
