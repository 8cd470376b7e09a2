// The Fluent Emoji set. It ships as 100 MB of JSON, so it is split into the cache once, a file to a picture.
import fs from 'node:fs';
import { cacheFile, packageFile, readJson, writeAtomically } from './files.mjs';

export const EMOJI_SIZE = 32;

const PACKAGE = '@iconify-json/fluent-emoji';
const FOLDER = `emoji-${readJson(packageFile(`${PACKAGE}/package.json`)).version}`;

let names;

function splitSet() {
  const { icons, aliases } = readJson(packageFile(`${PACKAGE}/icons.json`));
  const bodyOf = (name) => {
    if (icons[name]) return icons[name].body;
    const { parent, hFlip } = aliases[name];
    return hFlip ? `<g transform="matrix(-1 0 0 1 ${EMOJI_SIZE} 0)">${bodyOf(parent)}</g>` : bodyOf(parent);
  };
  const all = Object.keys({ ...icons, ...aliases }).sort();
  for (const name of all) writeAtomically(cacheFile(FOLDER, `${name}.svg`), bodyOf(name));
  writeAtomically(cacheFile(FOLDER, 'names.json'), JSON.stringify(all));
  return all;
}

export function emojiNames() {
  names ??= new Set(readJson(cacheFile(FOLDER, 'names.json')) ?? splitSet());
  return names;
}

export const emojiMarkup = (name) => fs.readFileSync(cacheFile(FOLDER, `${name}.svg`), 'utf8');
