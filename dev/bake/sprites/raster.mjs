// Rasterises sprites at scale 2 into the cache.
import fs from 'node:fs';
import zlib from 'node:zlib';
import sharp from 'sharp';
import { emojiMarkup } from './emoji.mjs';
import { BakeError, bakerHash, cacheFile, hash, writeAtomically } from './files.mjs';
import { isLarge } from './painter.mjs';

export const RASTER_SCALE = 2;

const VERSION = bakerHash(['raster.mjs', 'emoji.mjs']);
const WORKERS = 4;
/** Filtered shapes have ragged edges unless drawn larger and scaled down; large pictures cannot afford that. */
const FINE_SCALE = 4;

sharp.cache(false);

export const spriteKey = (sprite) => (sprite.key ??= hash(VERSION, sprite.width, sprite.height, sprite.markup));
const fileOf = (sprite) => cacheFile('sprites', spriteKey(sprite));

async function draw({ width, height, emoji, markup, insets = [] }, scale) {
  const images = await Promise.all(insets.map(insetImage));
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}" preserveAspectRatio="none"
    width="${Math.round(width * scale)}" height="${Math.ceil(height * scale)}">
    <defs>${images.join('')}</defs>${emoji ? emojiMarkup(emoji) : markup}</svg>`;
  return sharp(Buffer.from(svg), { unlimited: true });
}

async function insetImage(inset) {
  const file = cacheFile('insets', `${hash(VERSION, inset.id)}.png`);
  if (!fs.existsSync(file)) {
    const image = await draw(inset, inset.pixels / inset.width);
    writeAtomically(file, await image.png({ compressionLevel: 1 }).toBuffer());
  }
  return `<image id="${inset.id}" width="${inset.width}" height="${inset.height}" preserveAspectRatio="none"
    href="data:image/png;base64,${fs.readFileSync(file, 'base64')}"/>`;
}

async function rasterise(sprite) {
  if (isLarge(sprite)) return (await draw(sprite, RASTER_SCALE)).raw().toBuffer();
  // Two steps: asked to resize an SVG, the library would draw it at the smaller size instead.
  const { data, info } = await (await draw(sprite, FINE_SCALE)).raw().toBuffer({ resolveWithObject: true });
  return sharp(data, { raw: { width: info.width, height: info.height, channels: 4 } })
    .resize(sprite.width * RASTER_SCALE, sprite.height * RASTER_SCALE, { kernel: 'cubic' })
    .toBuffer();
}

export async function rasteriseAll(sprites) {
  const queue = [...sprites];
  const work = async () => {
    for (let sprite = queue.pop(); sprite; sprite = queue.pop()) {
      if (fs.existsSync(fileOf(sprite))) continue;
      const pixels = await rasterise(sprite).catch((error) => {
        throw new BakeError(sprite.where, `cannot draw "${sprite.name}": ${error.message}`);
      });
      writeAtomically(fileOf(sprite), zlib.deflateSync(pixels, { level: 1 }));
    }
  };
  await Promise.all(Array.from({ length: WORKERS }, work));
}

/** The straight-alpha RGBA pixels of a sprite that `rasteriseAll` has seen. */
export function spritePixels(sprite) {
  const data = zlib.inflateSync(fs.readFileSync(fileOf(sprite)));
  return { data, width: sprite.width * RASTER_SCALE, height: sprite.height * RASTER_SCALE };
}
