// Makes a labelled contact sheet of the sprites whose names start with any of the prefixes, or of all of them.
// A sheet taller than a page goes on as OUT-2.png, OUT-3.png and so on.
import path from 'node:path';
import sharp from 'sharp';
import { compileSprites } from './sprites/compile.mjs';
import { BakeError, ROOT, listSources, runCommand } from './sprites/files.mjs';
import { rasteriseAll, spritePixels } from './sprites/raster.mjs';
import { textPath } from './sprites/text.mjs';

const SHEET_WIDTH = 1600;
const GAP = 10;
const LABEL_SIZE = 12;
const LABEL_HEIGHT = 18;
const PAGE_HEIGHT = 12000; // well inside what the SVG reader takes

function parseOptions(args) {
  const options = { zoom: 1, max: 480, back: '#3d7391' };
  const words = [];
  for (const arg of args) {
    const [, name, value] = arg.match(/^--(zoom|max|back)=(.+)$/) ?? [];
    if (name) options[name] = value;
    else words.push(arg);
  }
  return { ...options, file: words[0], prefixes: words.slice(1) };
}

function layOut(sprites, { zoom, max }) {
  const pages = [];
  let x = GAP, y = GAP, bottom = GAP, cells = null;
  for (const sprite of sprites) {
    const scale = Math.min(zoom, max / Math.max(sprite.width, sprite.height), SHEET_WIDTH / (sprite.width + 2 * GAP));
    const [width, height] = [sprite.width, sprite.height].map((side) => Math.ceil(side * scale));
    const room = Math.max(width, Math.ceil(sprite.name.length * LABEL_SIZE * 0.54));
    if (x + room > SHEET_WIDTH) [x, y] = [GAP, bottom];
    if (!cells || y + height + LABEL_HEIGHT + GAP > PAGE_HEIGHT) {
      cells = [];
      pages.push({ cells, height: GAP });
      [x, y, bottom] = [GAP, GAP, GAP];
    }
    cells.push({ sprite, width, height, left: x + ((room - width) >> 1), top: y });
    x += room + GAP;
    bottom = Math.max(bottom, y + height + LABEL_HEIGHT + GAP);
    pages.at(-1).height = bottom;
  }
  return pages;
}

/** out.png, out-2.png, out-3.png… */
function pageFile(file, index) {
  if (!index) return file;
  const { dir, name, ext } = path.parse(file);
  return path.join(dir, `${name}-${index + 1}${ext}`);
}

function backdrop(cells, height, colour) {
  const marks = cells.map(({ sprite, left, top, width, height }) =>
    `<rect x="${left}" y="${top}" width="${width}" height="${height}" opacity=".08"/>
     <path fill="#fff" transform="translate(${left + width / 2} ${top + height + LABEL_HEIGHT / 2})"
           d="${textPath(sprite.name, 'body', LABEL_SIZE)}"/>`);
  return Buffer.from(`<svg xmlns="http://www.w3.org/2000/svg" width="${SHEET_WIDTH}" height="${height}">
    <rect width="100%" height="100%" fill="${colour}"/>${marks.join('')}</svg>`);
}

async function thumbnail({ sprite, left, top, width, height }) {
  const { data, ...size } = spritePixels(sprite);
  const input = await sharp(data, { raw: { ...size, channels: 4 } }).resize(width, height, { fit: 'fill' }).toBuffer();
  return { input, raw: { width, height, channels: 4 }, left, top };
}

await runCommand('sheet.mjs OUT.png [--zoom=2] [--max=480] [--back=COLOUR] [PREFIX...]', 1, async (args) => {
  const options = parseOptions(args);
  const wanted = ({ name }) => !options.prefixes.length || options.prefixes.some((prefix) => name.startsWith(prefix));
  const sprites = compileSprites(listSources(path.join(ROOT, 'assets'))).filter(wanted);
  if (!sprites.length) throw new BakeError('sheet.mjs', 'no sprite has such a name');
  await rasteriseAll(sprites);
  const pages = layOut(sprites, options);
  for (const [index, { cells, height }] of pages.entries()) {
    const thumbnails = await Promise.all(cells.map(thumbnail));
    const file = pageFile(options.file, index);
    await sharp(backdrop(cells, height, options.back), { unlimited: true }).composite(thumbnails).toFile(file);
    console.log(`${file}: ${cells.length} sprites`);
  }
});
