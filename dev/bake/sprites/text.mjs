// Text as outlines, so that baking does not depend on the fonts a machine has installed.
import opentype from 'opentype.js';
import { FONTS } from './files.mjs';

const CAP_HEIGHT = 0.7;
const loaded = {};

/** Path data of `text`, centred on the origin. */
export function textPath(text, fontName, size) {
  const font = (loaded[fontName] ??= opentype.loadSync(FONTS[fontName]));
  return font.getPath(text, -font.getAdvanceWidth(text, size) / 2, (size * CAP_HEIGHT) / 2, size).toPathData(2);
}
