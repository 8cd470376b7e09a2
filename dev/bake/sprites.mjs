// Bakes the sprite sources into atlas pages, redoing only what changed. See docs/art.md.
import fs from 'node:fs';
import path from 'node:path';
import { FONTS, bakerHash, hash, listSources, readJson, runCommand, writeAtomically } from './sprites/files.mjs';

const SCALES = [1, 2];

const pageFile = (out, name, scale) => path.join(out, 'atlas', `${name}@${scale}.png`);
const pageFiles = (out, name) => SCALES.map((scale) => pageFile(out, name, scale));
const fontFile = (out, name) => path.join(out, 'fonts', `${name}.ttf`);
const allExist = (files) => files.every((file) => fs.existsSync(file));

function outputsOf(out, stamp) {
  return [
    path.join(out, 'sprites.tsv'),
    ...Object.keys(FONTS).map((name) => fontFile(out, name)),
    ...Object.keys(stamp.pages).flatMap((name) => pageFiles(out, name)),
  ];
}

function indexOf(pages, solid) {
  const lines = pages.flatMap((page) =>
    page.places.map(({ sprite, x, y }) => {
      const columns = [sprite.name, page.name, x, y, sprite.width, sprite.height, ...sprite.slice];
      return [...columns, solid.has(sprite.name) ? 1 : 0].join('\t') + '\n';
    }));
  return lines.sort().join('');
}

function removeStalePages(out, pages) {
  const wanted = new Set(pages.flatMap((page) => pageFiles(out, page.name)));
  for (const name of fs.readdirSync(path.join(out, 'atlas'))) {
    const file = path.join(out, 'atlas', name);
    if (!wanted.has(file)) fs.rmSync(file);
  }
}

async function bake(assets, out) {
  const sources = listSources(assets);
  const inputs = hash(bakerHash(), ...sources.flatMap((source) => [source.relative, source.text]));
  const stampFile = path.join(out, 'sprites.stamp');
  const stamp = readJson(stampFile) ?? { pages: {} };
  if (stamp.inputs === inputs && allExist(outputsOf(out, stamp))) return;

  // Loaded late: a run with nothing to do should not pay for the image library.
  const { compileSprites } = await import('./sprites/compile.mjs');
  const { layOutPages, pagePng } = await import('./sprites/atlas.mjs');
  const { rasteriseAll } = await import('./sprites/raster.mjs');
  const { solidSprites } = await import('./sprites/opacity.mjs');

  const sprites = compileSprites(sources);
  const pages = layOutPages(sprites);
  const changed = pages.filter((page) => stamp.pages[page.name] !== page.key || !allExist(pageFiles(out, page.name)));
  await rasteriseAll(changed.flatMap((page) => page.places.map((place) => place.sprite)));

  // An interrupted run must not leave a stamp that vouches for pages it has replaced.
  fs.rmSync(stampFile, { force: true });
  fs.mkdirSync(path.join(out, 'atlas'), { recursive: true });
  for (const page of changed) {
    await Promise.all(SCALES.map(async (scale) =>
      writeAtomically(pageFile(out, page.name, scale), await pagePng(page, scale))));
  }
  removeStalePages(out, pages);
  for (const [name, file] of Object.entries(FONTS)) writeAtomically(fontFile(out, name), fs.readFileSync(file));
  writeAtomically(path.join(out, 'sprites.tsv'), indexOf(pages, await solidSprites(sprites)));
  const keys = Object.fromEntries(pages.map((page) => [page.name, page.key]));
  writeAtomically(stampFile, JSON.stringify({ inputs, pages: keys }));
  console.log(`${sprites.length} sprites on ${pages.length} pages, ${changed.length} of them new`);
}

await runCommand('sprites.mjs ASSETS OUT', 2, ([assets, out]) => bake(assets, out));
