// Finds the sprites that hide all that lies beneath them, so that the game can leave that undrawn.
import fs from 'node:fs';
import { cacheFile, writeAtomically } from './files.mjs';
import { rasteriseAll, spriteKey, spritePixels } from './raster.mjs';

const fileOf = (sprite) => cacheFile('opacity', spriteKey(sprite));

function isSolid({ data }) {
  for (let alpha = 3; alpha < data.length; alpha += 4) {
    if (data[alpha] !== 255) return false;
  }
  return true;
}

/** The names of the sprites whose every pixel is solid. What a sprite's pixels say is remembered with them. */
export async function solidSprites(sprites) {
  const unknown = sprites.filter((sprite) => !fs.existsSync(fileOf(sprite)));
  await rasteriseAll(unknown);
  for (const sprite of unknown) writeAtomically(fileOf(sprite), isSolid(spritePixels(sprite)) ? '1' : '0');
  return new Set(sprites.filter((sprite) => fs.readFileSync(fileOf(sprite), 'utf8') === '1').map(({ name }) => name));
}
