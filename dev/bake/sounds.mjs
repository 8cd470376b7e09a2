// Bakes the recipes in ASSETS/sounds to OUTPUT/sounds/*.wav and OUTPUT/music/*.ogg.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { bakeRecipe, isMusic } from './sound/mixer.mjs';
import { readRecipes } from './sound/recipes.mjs';

const cacheFolder = path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache'), 'vireo-bake', 'sounds');
const bakerSource = ['mixer', 'sources'].map((name) => fs.readFileSync(new URL(`sound/${name}.mjs`, import.meta.url)));

const outputName = (recipe) => (isMusic(recipe) ? `music/${recipe.name}.ogg` : `sounds/${recipe.name}.wav`);

/** Named by what the recipe says and how it is baked, not by where it stands. */
function cacheFile(recipe) {
  const content = JSON.stringify([recipe.options, recipe.layers], (key, value) => (key === 'where' ? null : value));
  const hash = createHash('sha256').update(bakerSource.join('')).update(content).digest('hex');
  return path.join(cacheFolder, hash.slice(0, 32) + path.extname(outputName(recipe)));
}

/** Bakes aside and renames, so that a concurrent run never sees half a file. */
async function bakeIntoCache(recipe, cached) {
  const scratch = fs.mkdtempSync(path.join(cacheFolder, 'baking-'));
  try {
    const baked = path.join(scratch, path.basename(cached));
    await bakeRecipe(recipe, baked, scratch);
    fs.renameSync(baked, cached);
  } finally {
    fs.rmSync(scratch, { recursive: true });
  }
}

/** Brings one output up to date; true when it had to change. */
async function update(recipe, output) {
  const cached = cacheFile(recipe);
  if (!fs.existsSync(cached)) await bakeIntoCache(recipe, cached);
  const target = path.join(output, outputName(recipe));
  if (fs.existsSync(target) && fs.readFileSync(target).equals(fs.readFileSync(cached))) return false;
  fs.mkdirSync(path.dirname(target), { recursive: true });
  fs.copyFileSync(cached, target);
  return true;
}

function removeStale(folder, wanted) {
  if (!fs.existsSync(folder)) return;
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) removeStale(file, wanted);
    else if (!wanted.has(file)) fs.rmSync(file);
  }
  if (fs.readdirSync(folder).length === 0) fs.rmdirSync(folder);
}

async function bakeAll(assets, output) {
  const recipes = readRecipes(path.join(assets, 'sounds'));
  fs.mkdirSync(cacheFolder, { recursive: true });

  // The music takes longest, so it starts first.
  const queue = [...recipes].sort((a, b) => isMusic(b) - isMusic(a));
  let changed = 0;
  const work = async () => {
    while (queue.length > 0) {
      if (await update(queue.shift(), output)) changed += 1;
    }
  };
  const workers = await Promise.allSettled(Array.from({ length: os.cpus().length || 1 }, work));
  const faults = workers.filter((worker) => worker.reason).map((worker) => worker.reason.message);
  if (faults.length > 0) throw new Error(faults.join('\n'));

  const wanted = new Set(recipes.map((recipe) => path.join(output, outputName(recipe))));
  for (const folder of ['sounds', 'music']) removeStale(path.join(output, folder), wanted);
  if (changed > 0) console.log(`Sounds: ${changed} of ${recipes.length} updated`);
}

if (process.argv.length !== 4) {
  console.error('usage: node dev/bake/sounds.mjs ASSETS OUTPUT');
  process.exit(2);
}
bakeAll(process.argv[2], process.argv[3]).catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
