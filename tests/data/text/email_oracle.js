// Checks an e-mail validation pattern against a reference pattern.
// Standard input: JSON {candidate, reference, alphabet, maxLength, long}.
// Every string over the alphabet up to maxLength characters is tested with
// both; each disagreement is printed as "differs <json string>". Then each
// long input ({prefix, unit, count, suffix}) is tested with the candidate
// alone and printed as "long <index> <0|1>". A pattern that backtracks
// exponentially never gets there; the caller bounds the run.
// Ends with "checked <count>".
const chunks = [];
process.stdin.on('data', (c) => chunks.push(c));
process.stdin.on('end', () => {
  const job = JSON.parse(Buffer.concat(chunks).toString('utf8'));
  const candidate = (0, eval)(job.candidate);
  const reference = (0, eval)(job.reference);
  let count = 0;
  const walk = (s, depth) => {
    ++count;
    if (candidate.test(s) !== reference.test(s)) console.log('differs ' + JSON.stringify(s));
    if (depth === 0) return;
    for (const ch of job.alphabet) walk(s + ch, depth - 1);
  };
  walk('', job.maxLength);
  job.long.forEach((l, i) => {
    const input = l.prefix + l.unit.repeat(l.count) + l.suffix;
    console.log('long ' + i + ' ' + (candidate.test(input) ? '1' : '0'));
  });
  console.log('checked ' + count);
});
