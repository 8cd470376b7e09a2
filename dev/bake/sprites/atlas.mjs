// Packs the sprites of each folder onto pages and encodes the pages with premultiplied alpha.
import fs from 'node:fs';
import sharp from 'sharp';
import { bakerHash, cacheFile, hash, writeAtomically } from './files.mjs';
import { RASTER_SCALE, spriteKey, spritePixels } from './raster.mjs';

const PAGE_SIZE = 1024;
const PADDING = 2;
const VERSION = bakerHash(['atlas.mjs']);

/** A page being filled. Its free space is a list of rectangles, each split in two by what is put in its corner. */
class Page {
  places = [];
  width = 0;
  height = 0;
  #free;

  constructor(name, width, height) {
    this.name = name;
    this.#free = [{ x: 0, y: 0, width, height }];
  }

  tryAdd(sprite) {
    const [width, height] = paddedSize(sprite);
    const [space] = this.#free
      .filter((free) => free.width >= width && free.height >= height)
      .sort((a, b) => a.y - b.y || a.x - b.x);
    if (!space) return false;
    const { x, y } = space;
    const beside = { x: x + width, y, width: space.width - width, height };
    const below = { x, y: y + height, width: space.width, height: space.height - height };
    this.#free.splice(this.#free.indexOf(space), 1, beside, below);
    this.places.push({ sprite, x: x + PADDING, y: y + PADDING });
    this.width = Math.max(this.width, x + width);
    this.height = Math.max(this.height, y + height);
    return true;
  }

  get key() {
    return hash(VERSION, ...this.places.flatMap(({ sprite, x, y }) => [spriteKey(sprite), x, y]));
  }
}

const paddedSize = (sprite) => [sprite.width + 2 * PADDING, sprite.height + 2 * PADDING];
const tallestFirst = (a, b) => b.height - a.height || b.width - a.width || (a.name < b.name ? -1 : 1);

export function layOutPages(sprites) {
  const folders = new Map(sprites.map((sprite) => [sprite.folder, []]));
  for (const sprite of [...sprites].sort(tallestFirst)) {
    const pages = folders.get(sprite.folder);
    if (pages.some((page) => page.tryAdd(sprite))) continue;
    const isLarge = Math.max(...paddedSize(sprite)) > PAGE_SIZE;
    const size = isLarge ? paddedSize(sprite) : [PAGE_SIZE, PAGE_SIZE];
    pages.push(new Page(`${sprite.folder}-${pages.length}`, ...size));
    pages.at(-1).tryAdd(sprite);
  }
  return [...folders.values()].flat();
}

/** Premultiplies, averaging each `step` × `step` block into one pixel. */
function premultiply({ data, width, height }, step) {
  const out = new Uint8ClampedArray((width * height * 4) / (step * step));
  const samples = step * step;
  for (let y = 0, to = 0; y < height; y += step) {
    for (let x = 0; x < width; x += step, to += 4) {
      let red = 0, green = 0, blue = 0, alpha = 0;
      for (let i = 0; i < samples; i++) {
        const from = ((y + Math.floor(i / step)) * width + x + (i % step)) * 4;
        const weight = data[from + 3];
        red += data[from] * weight;
        green += data[from + 1] * weight;
        blue += data[from + 2] * weight;
        alpha += weight;
      }
      out[to] = red / (255 * samples);
      out[to + 1] = green / (255 * samples);
      out[to + 2] = blue / (255 * samples);
      out[to + 3] = alpha / samples;
    }
  }
  return new Uint32Array(out.buffer);
}

/** Copies a sprite to its place and repeats its edges into the padding, so that filtering never reads a neighbour. */
function blit(canvas, canvasWidth, { sprite, x, y }, scale) {
  const pixels = premultiply(spritePixels(sprite), RASTER_SCALE / scale);
  const [width, height, padding] = [sprite.width * scale, sprite.height * scale, PADDING * scale];
  for (let row = -padding; row < height + padding; row++) {
    const from = Math.min(Math.max(row, 0), height - 1) * width;
    const to = (y * scale + row) * canvasWidth + x * scale;
    canvas.fill(pixels[from], to - padding, to);
    canvas.set(pixels.subarray(from, from + width), to);
    canvas.fill(pixels[from + width - 1], to + width, to + width + padding);
  }
}

export async function pagePng(page, scale) {
  const file = cacheFile('pages', `${page.key}@${scale}.png`);
  if (fs.existsSync(file)) return fs.readFileSync(file);
  const [width, height] = [page.width * scale, page.height * scale];
  const canvas = new Uint32Array(width * height);
  for (const place of page.places) blit(canvas, width, place, scale);
  const png = await sharp(Buffer.from(canvas.buffer), { raw: { width, height, channels: 4 } })
    .png({ compressionLevel: 2 })
    .toBuffer();
  writeAtomically(file, png);
  return png;
}
