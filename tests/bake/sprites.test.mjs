// Run with `node --test tests/bake/sprites.test.mjs`.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import sharp from 'sharp';
import { ROOT, writeAtomically } from '../../dev/bake/sprites/files.mjs';

/** A scratch project, removed when the test ends. */
function project(t) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'vireo-bake-'));
  t.after(() => fs.rmSync(root, { recursive: true }));
  const out = (name) => path.join(root, 'out', name);
  return {
    out,
    write: (name, body) => writeAtomically(path.join(root, 'sprites', name), `<sprites>\n${body}\n</sprites>`),
    remove: (name) => fs.rmSync(path.join(root, 'sprites', name)),
    bake: () => spawnSync(process.execPath, [path.join(ROOT, 'dev/bake/sprites.mjs'), root, out('')], { encoding: 'utf8' }),
    index: () => fs.readFileSync(out('sprites.tsv'), 'utf8').trimEnd().split('\n').map((line) =>
      line.split('\t').map((cell, i) => (i < 2 ? cell : Number(cell)))),
    async page(name, scale) {
      const { data, info } = await sharp(out(`atlas/${name}@${scale}.png`)).raw().toBuffer({ resolveWithObject: true });
      return { ...info, at: (x, y) => [...data.subarray((y * info.width + x) * 4).subarray(0, 4)] };
    },
  };
}

const square = (name, fill) => `<sprite name="${name}" size="8"><rect at="0 0 8 8" fill="${fill}"/></sprite>`;

test('pages are premultiplied, with edges extruded, at both scales', async (t) => {
  const p = project(t);
  p.write('ui/a.xml', '<sprite name="x/a" size="10 8" slice="1 2 3 4"><rect at="0 0 10 8" fill="#ff000080"/></sprite>');
  p.bake();
  assert.deepEqual(p.index(), [['x/a', 'ui-0', 2, 2, 10, 8, 1, 2, 3, 4, 0]]);
  for (const scale of [1, 2]) {
    const page = await p.page('ui-0', scale);
    assert.deepEqual([page.width, page.height], [14 * scale, 12 * scale]);
    for (const [x, y] of [[0, 0], [7, 6], [page.width - 1, page.height - 1]]) {
      const [red, green, blue, alpha] = page.at(x, y);
      assert.ok(Math.abs(alpha - 128) <= 1 && Math.abs(red - alpha) <= 1 && green + blue === 0, `at ${x},${y}`);
    }
  }
});

test('only a sprite whose every pixel is solid is marked so', (t) => {
  const p = project(t);
  p.write('a/a.xml', [
    square('solid', '#00f'),
    square('faint', '#0000fffe'),
    '<sprite name="short" size="8"><rect at="0 0 8 7.5" fill="#00f"/></sprite>',
  ].join('\n'));
  p.bake();
  assert.deepEqual(p.index().map((row) => [row[0], row.at(-1)]), [['faint', 0], ['short', 0], ['solid', 1]]);
});

test('every member of a family keeps its own pixels, across several pages', async (t) => {
  const p = project(t);
  p.write('a/a.xml', `<part name="fill" size="1" red="0"><rect at="-1 -1 3 3" fill="rgb({red},0,0)"/></part>
    <each n="1..40"><sprite name="{n}" size="{100+n*5} {260-n*3}"><put name="fill" red="{n*6}" size="400"/></sprite></each>
    <sprite name="41" size="1100 20"><put name="fill" red="246" size="1100"/></sprite>`);
  p.bake();
  const index = p.index();
  assert.deepEqual(index.map(([name]) => name), Array.from({ length: 41 }, (_, i) => String(i + 1)).sort());
  for (const [name, pageName, x, y, width, height] of index) {
    const page = await p.page(pageName, 1);
    assert.ok(name === '41' ? page.height === 24 : Math.max(page.width, page.height) <= 1024);
    for (const corner of [page.at(x - 2, y - 2), page.at(x + width + 1, y + height + 1)]) {
      assert.ok(Math.abs(corner[0] - name * 6) <= 1, `sprite ${name}`);
    }
  }
});

test('a second bake redoes what changed or went missing, and drops what was removed', async (t) => {
  const p = project(t);
  p.write('defs.xml', '<colour name="ink" body="#f00"/>');
  p.write('a/a.xml', square('a', 'ink'));
  p.write('b/b.xml', square('b', '#00f'));
  p.bake();
  assert.equal(p.bake().stdout, '');

  p.write('defs.xml', '<colour name="ink" body="#0f0"/>');
  assert.match(p.bake().stdout, /2 pages, 1 of them new/);
  assert.deepEqual((await p.page('a-0', 1)).at(6, 6), [0, 255, 0, 255]);

  fs.rmSync(p.out('atlas/a-0@2.png'));
  p.remove('b/b.xml');
  p.bake();
  assert.deepEqual(fs.readdirSync(p.out('atlas')).sort(), ['a-0@1.png', 'a-0@2.png']);
});

test('a bad source fails with its file and line', (t) => {
  const inSprite = (body) => `<sprite name="a" size="8">\n${body}</sprite>`;
  const cases = [
    [inSprite('<rect></g>'), /close tag/],
    [inSprite('<emoji name="no-such-thing"/>'), /unknown emoji/],
    [inSprite('<put name="b"/>'), /unknown sprite or part/],
    [inSprite('<rect fill="@nothing"/>'), /nothing is defined/],
    [inSprite('<rect fill="#12"/>'), /not a colour/],
    [inSprite('<rect x="{m+1}"/>'), /m is not defined/],
    [inSprite('<each of="a b">1 2 | 3</each>'), /does not fit/],
    [`${square('a', '#fff')}\n${square('a', '#000')}`, /already defined at .*a\.xml:2/],
    ['\n<sprite name="a" size="8" slice="4"/>', /no middle/],
    ['\n<sprite name="a" size="8"><put name="a"/></sprite>', /contains itself/],
  ];
  const p = project(t);
  for (const [body, message] of cases) {
    p.write('a/a.xml', body);
    const { status, stderr } = p.bake();
    assert.equal(status, 1, body);
    assert.match(stderr, /a\.xml:3: error/);
    assert.match(stderr, message);
  }
});
