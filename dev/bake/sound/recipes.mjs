// Reads the recipe files of assets/sounds. docs/sound.md describes the format.
import fs from 'node:fs';
import path from 'node:path';

/** A fault in a recipe; `where` is "file:line". */
export class RecipeError extends Error {
  constructor(where, message) {
    super(`${where}: ${message}`);
  }
}

const defaultOptions = { tempo: 500, peak: -6, length: 1, bars: 0 };

function parseOptions(words, where) {
  const options = { ...defaultOptions };
  for (const word of words) {
    const [, key, value] = word.match(/^(\w+)=(-?\d+(?:\.\d+)?)$/) ?? [];
    if (!Object.hasOwn(defaultOptions, key)) throw new RecipeError(where, `bad option "${word}"`);
    options[key] = Number(value);
  }
  if (options.tempo <= 0 || options.length <= 0 || options.bars < 0 || options.peak > 0) {
    throw new RecipeError(where, 'an option is out of range');
  }
  return options;
}

function parseLayer({ text, where }) {
  const match = text.trim().match(/^(?:@(\d+(?:\.\d+)?)\s+)?(?:(-\d+)dB\s+)?([a-z]+)\s+(.+)$/s);
  if (!match) throw new RecipeError(where, 'a layer reads "[@seconds] [-NdB] source arguments"');
  const [, delay = 0, gain = 0, source, body] = match;
  return { delay: Number(delay), gain: Number(gain), source, body, where };
}

/** Every "+" starts a layer; what stands before the first one on a line continues the layer above. */
function appendLayers(layers, text, where) {
  const [continued, ...started] = text.split(/(?:^|\s)\+\s/);
  layers.at(-1).text += `\n${continued.trim()}`;
  layers.push(...started.map((layer) => ({ text: layer, where })));
}

function parseFile(file) {
  const recipes = [];
  fs.readFileSync(file, 'utf8').split('\n').forEach((rawLine, index) => {
    const where = `${file}:${index + 1}`;
    const line = rawLine.replace(/#.*/, '').trimEnd();
    if (!line) return;
    if (/^\s/.test(line) && recipes.length > 0) return appendLayers(recipes.at(-1).layers, line, where);

    const [, name, options, rest] = line.match(/^([\w-]+(?:\/[\w-]+)*)([^:]*):(.*)$/) ?? [];
    if (!name) throw new RecipeError(where, 'a recipe reads "name [options]: layer + layer"');
    const layers = [{ text: '', where }];
    appendLayers(layers, rest, where);
    recipes.push({ name, where, options: parseOptions(options.match(/\S+/g) ?? [], where), layers });
  });
  return recipes.map((recipe) => ({ ...recipe, layers: recipe.layers.map(parseLayer) }));
}

/** All recipes of a folder, as { name, where, options, layers }. */
export function readRecipes(folder) {
  const files = fs.readdirSync(folder).filter((file) => file.endsWith('.sounds')).sort();
  const byName = new Map();
  for (const recipe of files.flatMap((file) => parseFile(path.join(folder, file)))) {
    const earlier = byName.get(recipe.name);
    if (earlier) throw new RecipeError(recipe.where, `"${recipe.name}" is already defined at ${earlier.where}`);
    byName.set(recipe.name, recipe);
  }
  return [...byName.values()];
}
