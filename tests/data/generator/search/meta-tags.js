// search index for Loomwright
var database_length = 0;

function SearchPage(url, title, keywords, description)
{
   this.url = url;
   this.title = title;
   this.keywords = keywords;
   this.description = description;
   return this;
}

function SearchDatabase()
{
   database_length = 0;
   this[database_length++] = new SearchPage("index.html", "Say \"hi\"", "cats dogs pets ", "A  quoted  text  with  marks");
   this[database_length++] = new SearchPage("docs/guide.html", "Back\\slash\r\nand \x3C/script> \u2028 end", "guide ", "d e");
   this[database_length++] = new SearchPage("skip.php", "Skipped", "", "");
   return this;
}
