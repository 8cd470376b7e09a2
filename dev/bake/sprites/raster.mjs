// Rasterises sprites at scale 2 into the cache.
import fs from 'node:fs';
import zlib from 'node:zlib';
import sharp from 'sharp';
import { emojiDefinition } from './emoji.mjs';
import { BakeError, bakerHash, cacheFile, hash, writeAtomically } from './files.mjs';

export const RASTER_SCALE = 2;

const VERSION = bakerHash(['raster.mjs', 'emoji.mjs']);
const WORKERS = 4;
/** Filtered shapes have ragged edges unless drawn larger and scaled down; big pictures can afford less of that. */
const drawingScale = ({ width, height }) => (width * height > 400 * 400 ? 3 : 4);

sharp.cache(false);

export const spriteKey = (sprite) => (sprite.key ??= hash(VERSION, sprite.width, sprite.height, sprite.markup));
const fileOf = (sprite) => cacheFile('sprites', spriteKey(sprite));

async function rasterise(sprite) {
  const { width, height } = sprite;
  const scale = drawingScale(sprite);
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${width * scale}" height="${height * scale}"
    viewBox="0 0 ${width} ${height}"><defs>${sprite.emoji.map(emojiDefinition).join('')}</defs>${sprite.markup}</svg>`;
  // Two steps: asked to resize an SVG, the library would draw it at the smaller size instead.
  const { data, info } = await sharp(Buffer.from(svg), { unlimited: true }).raw().toBuffer({ resolveWithObject: true });
  return sharp(data, { raw: { width: info.width, height: info.height, channels: 4 } })
    .resize(width * RASTER_SCALE, height * RASTER_SCALE, { kernel: 'cubic' })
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
