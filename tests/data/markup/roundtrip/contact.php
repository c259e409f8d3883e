<?php
session_start();
$errors = [];
if ($_SERVER['REQUEST_METHOD'] === 'POST') {
    $name = trim($_POST['name'] ?? '');
    if ($name === '') {
        $errors['name'] = 'Please give your name.';
    }
}
?><!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>Contact</title>
<style>
  .error { color: #c00; }
  input[type="text"] { width: 20em; }
</style>
</head>
<body>
<?php if (!empty($errors)): ?>
<div class="error">
  <p>Please check the form:</p>
  <ul><?php foreach ($errors as $field => $message) { echo "<li>" . htmlspecialchars($message) . "</li>"; } ?></ul>
</div>
<?php endif; ?>
<form method="post" action="<?= htmlspecialchars($_SERVER['PHP_SELF']) ?>">
  <label for="name">Name</label>
  <input type="text" id="name" name="name" value="<?php echo htmlspecialchars($name ?? ''); ?>" required>
  <label><input type="checkbox" name="copy" value="1" <?php echo isset($_POST['copy']) ? 'checked' : ''; ?>> Send me a copy</label>
  <select name="topic">
    <?php foreach (['sales' => 'Sales', 'help' => 'Help'] as $value => $label): ?>
    <option value="<?= $value ?>" <?= ($topic ?? '') === $value ? 'selected' : '' ?>><?= $label ?></option>
    <?php endforeach; ?>
  </select>
  <textarea name="message" rows="4">
<?= htmlspecialchars($message ?? '') ?></textarea>
  <button type="submit">Send</button>
</form>
<script>
  document.querySelector('form').addEventListener('submit', function (e) {
    var token = "<?= $_SESSION['token'] ?? '' ?>";
    if (!token) { e.preventDefault(); }
  });
</script>
</body>
</html>
