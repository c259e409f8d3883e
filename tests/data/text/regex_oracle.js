// Evaluates JavaScript regular-expression literals the way a browser does.
// Reads a JSON array of [literal, input] pairs from standard input and prints
// one line per pair: 1 when the pattern matches the input, 0 when it does not,
// "bad <message>" when the literal does not compile.
const chunks = [];
process.stdin.on('data', (c) => chunks.push(c));
process.stdin.on('end', () => {
  for (const [literal, input] of JSON.parse(Buffer.concat(chunks).toString('utf8'))) {
    let re;
    try {
      re = (0, eval)(literal);
      if (!(re instanceof RegExp)) throw new Error('not a RegExp literal');
    } catch (e) {
      console.log('bad ' + e.message);
      continue;
    }
    console.log(re.test(input) ? '1' : '0');
  }
});
