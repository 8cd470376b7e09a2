// Run with `node --test tests/bake/sounds.test.mjs`.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { ROOT } from '../../dev/bake/sprites/files.mjs';

test('a bad recipe fails with its file and line', (t) => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'vireo-sounds-'));
  t.after(() => fs.rmSync(root, { recursive: true }));
  fs.mkdirSync(path.join(root, 'sounds'));
  const cases = [
    ['pop peak=loud: marimba c2', /:2: bad option "peak=loud"/],
    ['pop peak=3: marimba c2', /:2: an option is out of range/],
    ['pop marimba c2', /:2: a recipe reads/],
    ['pop: kazoo c2', /:2: unknown instrument or shape "kazoo"/],
    ['pop: whoosh 700 0.14', /:2: whoosh takes two frequencies and a duration/],
    ['pop: marimba c2\n  + -3dB', /:3: a layer reads/],
    ['pop: marimba c2\npop: harp c2', /:3: "pop" is already defined at .*a\.sounds:2/],
  ];
  for (const [recipes, message] of cases) {
    fs.writeFileSync(path.join(root, 'sounds', 'a.sounds'), `# a comment\n${recipes}\n`);
    const { status, stderr } = spawnSync(process.execPath, [path.join(ROOT, 'dev/bake/sounds.mjs'), root,
      path.join(root, 'out')], { encoding: 'utf8', env: { ...process.env, XDG_CACHE_HOME: path.join(root, 'cache') } });
    assert.equal(status, 1, recipes);
    assert.match(stderr, /a\.sounds:\d+: /, recipes);
    assert.match(stderr, message, recipes);
  }
});
