// Tokenizes every page named in a list file (one absolute path a line) with
// parse5's tokenizer and writes one JSON line per page to standard output:
//   {"page": path, "tokens": [...]}
// Tokens: ["S", name, [[attr, value], ...]] start tag, ["E", name] end tag,
// ["T", text] characters, ["C", text] comment,
// ["DT", name, publicId, systemId] document type (null where absent).
// Like a browser's tree builder, the start tags of script, style, title,
// textarea and the other raw-text elements switch the tokenizer's state, so
// their contents come out as characters.
// Usage: node parse5_tokens.mjs LIST
import { readFileSync } from 'node:fs';
import { Tokenizer, TokenizerMode } from 'parse5';

const rawText = new Set(['style', 'xmp', 'iframe', 'noembed', 'noframes', 'noscript']);
const rcData = new Set(['title', 'textarea']);

function tokenize(text) {
  const tokens = [];
  let tokenizer;
  const chars = (t) => tokens.push(['T', t.chars]);
  const handler = {
    onComment: (t) => tokens.push(['C', t.data]),
    onDoctype: (t) => tokens.push(['DT', t.name, t.publicId, t.systemId]),
    onStartTag: (t) => {
      tokens.push(['S', t.tagName, t.attrs.map((a) => [a.name, a.value])]);
      if (t.tagName === 'script') tokenizer.state = TokenizerMode.SCRIPT_DATA;
      else if (rawText.has(t.tagName)) tokenizer.state = TokenizerMode.RAWTEXT;
      else if (rcData.has(t.tagName)) tokenizer.state = TokenizerMode.RCDATA;
      else if (t.tagName === 'plaintext') tokenizer.state = TokenizerMode.PLAINTEXT;
    },
    onEndTag: (t) => tokens.push(['E', t.tagName]),
    onEof: () => {},
    onCharacter: chars,
    onNullCharacter: chars,
    onWhitespaceCharacter: chars,
  };
  tokenizer = new Tokenizer({ sourceCodeLocationInfo: false }, handler);
  tokenizer.write(text, true);
  return tokens;
}

const pages = readFileSync(process.argv[2], 'utf8').split('\n').filter((l) => l.length > 0);
const out = [];
for (const page of pages) {
  const text = readFileSync(page, 'utf8');
  out.push(JSON.stringify({ page, tokens: tokenize(text) }));
  if (out.length >= 64) {
    process.stdout.write(out.join('\n') + '\n');
    out.length = 0;
  }
}
if (out.length) process.stdout.write(out.join('\n') + '\n');
