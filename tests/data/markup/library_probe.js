// Loads lodash and underscore from the two files named on the command line
// and prints one JSON text of what a fixed mix of their functions returns.
// Run once on the libraries as shipped and once on minified copies: the two
// texts must be equal.
'use strict';
const path = require('path');
const lo = require(path.resolve(process.argv[2]));
const us = require(path.resolve(process.argv[3]));

const people = [
  { name: 'Ada', age: 36, city: 'London', tags: ['math', 'code'] },
  { name: 'Émile', age: 52, city: 'Paris', tags: ['music'] },
  { name: 'grace hopper', age: 85, city: 'New York', tags: ['code', 'navy'] },
  { name: 'Zoë', age: 36, city: 'Paris', tags: [] },
];
const text = 'The quick-brown_fox  jumps/over "the" <lazy> dog & café déjà vu\tTAB';

const out = {};
out.lodash = {
  version: lo.VERSION,
  chunk: lo.chunk(lo.range(0, 11), 3),
  flatten: lo.flattenDeep([1, [2, [3, [4, [5]]]]]),
  sortBy: lo.sortBy(people, ['age', 'name']).map((p) => p.name),
  groupBy: lo.groupBy(people, 'city'),
  countBy: lo.countBy(people, (p) => p.age > 40),
  partition: lo.partition(lo.range(10), (n) => n % 3 === 0),
  uniq: lo.uniq([3, 1, 3, 2, 1]),
  intersection: lo.intersection([1, 2, 3, 4], [2, 4, 6], [4, 2]),
  zip: lo.zip(['a', 'b'], [1, 2], [true, false]),
  merge: lo.merge({ a: { b: 1, c: [1] } }, { a: { d: 2, c: [undefined, 2] } }),
  cloneEqual: lo.isEqual(lo.cloneDeep(people), people),
  get: lo.get({ a: [{ b: { c: 'deep' } }] }, 'a[0].b.c'),
  set: lo.set({}, 'x.y[2].z', 7),
  pickOmit: [lo.pick(people[0], ['name', 'age']), lo.omit(people[1], 'tags')],
  cases: [lo.camelCase(text), lo.kebabCase(text), lo.snakeCase(text), lo.startCase(text), lo.upperFirst('émile')],
  words: lo.words(text),
  deburr: lo.deburr(text),
  escape: lo.escape(text),
  unescape: lo.unescape('&lt;a&gt; &amp; &quot;b&quot; &#39;c&#39;'),
  escapeRegExp: lo.escapeRegExp('a.b*c(d)[e]/f'),
  pads: [lo.pad('ab', 7, '-+'), lo.padStart('5', 3, '0'), lo.trim('  \t x y \n'), lo.truncate(text, { length: 20 })],
  template: lo.template('<% lo.forEach(people, function(p) { %><li><%- p.name %> (${ p.age })</li><% }); %>',
                        { imports: { lo: lo } })({ people: people }),
  math: [lo.sum([1, 2, 3.5]), lo.mean([2, 4, 9]), lo.maxBy(people, 'age').name, lo.round(4.0061, 2), lo.clamp(-7, -5, 5)],
  strings: [lo.repeat('ab', 3), lo.split('a-b-c', '-', 2), lo.parseInt('08'), lo.toPath('a[0].b["c.d"]')],
  chain: lo.chain(people).filter((p) => p.tags.length).map('name').map(lo.toUpper).join('|').value(),
  fp: lo.flow([lo.add, (n) => n * 10, String])(2, 3),
  memo: (() => { let calls = 0; const f = lo.memoize((n) => { calls++; return n * n; }); f(4); f(4); f(5); return calls; })(),
  curry: lo.curry((a, b, c) => a + b + c)(1)(2)(3),
  isChecks: [lo.isPlainObject({}), lo.isArrayLike('ab'), lo.isEmpty(new Map()), lo.isNaN(NaN), lo.isInteger(3.0)],
};
out.underscore = {
  version: us.VERSION,
  sortBy: us.sortBy(people, 'name').map((p) => p.name),
  groupBy: us.groupBy(people, 'age'),
  indexBy: us.indexBy(people, 'name'),
  pluck: us.pluck(people, 'city'),
  where: us.where(people, { city: 'Paris' }).length,
  uniq: us.uniq([1, 2, 1, 4, 1, 3]),
  flatten: us.flatten([1, [2], [3, [[4]]]]),
  difference: us.difference([1, 2, 3, 4, 5], [5, 2, 10]),
  range: us.range(10, 0, -3),
  escape: us.escape(text),
  unescape: us.unescape('&lt;b&gt;x&lt;/b&gt; &amp;amp;'),
  template: us.template('<ul><% _.each(items, function(i) { %><li class="<%= i.k %>"><%- i.v %></li><% }); %></ul>')({
    items: [{ k: 'a', v: '<x>' }, { k: 'b', v: 'y & z' }],
  }),
  templateEvaluate: us.template('<%= a %>/<%- b %>/<% if (a > 1) { %>big<% } %>')({ a: 2, b: '"q"' }),
  chain: us.chain([3, 1, 2]).sortBy(us.identity).map((n) => n * 2).reverse().value(),
  keysValues: [us.keys({ b: 1, a: 2 }), us.values({ b: 1, a: 2 }), us.invert({ a: 'x', b: 'y' })],
  isChecks: [us.isEqual({ a: [1, { b: 2 }] }, { a: [1, { b: 2 }] }), us.isRegExp(/a\/b/), us.isDate(new Date(0)), us.isEmpty('')],
  object: us.object(['a', 'b'], [1, 2]),
  partition: us.partition([0, 1, 2, 3, 4], (n) => n % 2),
  zip: us.zip([1, 2], ['a', 'b']),
  result: us.result({ f() { return 'called'; } }, 'f'),
  times: us.times(4, (n) => n * n),
};
process.stdout.write(JSON.stringify(out));
