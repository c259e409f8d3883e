// Loads a site search index file the way a page's search box does and prints
// its entries as JSON: [[url, title, keywords, description], ...]. With a
// word after the file name, prints only the addresses of the entries whose
// title, description or keywords hold the word, without regard to case.
'use strict';
const fs = require('fs');
const vm = require('vm');

const context = {};
vm.createContext(context);
vm.runInContext(fs.readFileSync(process.argv[2], 'utf8'), context);
vm.runInContext(
    'var found = []; var database = new SearchDatabase();' +
    'for (var i = 0; i < database_length; i++) {' +
    '  var p = database[i]; found.push([p.url, p.title, p.keywords, p.description]);' +
    '}',
    context);
let entries = context.found;
const word = process.argv[3];
if (word !== undefined) {
  const w = word.toLowerCase();
  entries = entries.filter(e => (e[1] + ' ' + e[3] + ' ' + e[2]).toLowerCase().includes(w)).map(e => e[0]);
}
process.stdout.write(JSON.stringify(entries));
