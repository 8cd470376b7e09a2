// Mixes a recipe's layers and writes the finished effect or music loop.
import fs from 'node:fs';
import path from 'node:path';
import { RecipeError } from './recipes.mjs';
import { rawFormat, renderLayer, run, sampleRate } from './sources.mjs';

const amplitude = (decibels) => 10 ** (decibels / 20);
const frames = (seconds) => Math.round(seconds * sampleRate);
const peakOf = (samples) => samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);
const silence = amplitude(-48);
const fadeShare = 0.35;

/** Each layer is brought to full scale first, so that its gain means the same on every instrument. */
async function mixLayers({ layers, options }, channels, scratch) {
  const tracks = [];
  for (const layer of layers) {
    const samples = await renderLayer(layer, options, channels, scratch);
    const peak = peakOf(samples);
    if (peak < 1e-4) throw new RecipeError(layer.where, 'the layer is silent');
    tracks.push({ samples, start: frames(layer.delay) * channels, gain: amplitude(layer.gain) / peak });
  }
  const mix = new Float32Array(Math.max(...tracks.map(({ samples, start }) => start + samples.length)));
  for (const { samples, start, gain } of tracks) samples.forEach((sample, i) => (mix[start + i] += sample * gain));
  return mix;
}

/** Drops the silence at both ends, cuts at `seconds` and fades out. */
function trimEffect(mix, seconds) {
  const threshold = peakOf(mix) * silence;
  const isAudible = (sample) => Math.abs(sample) > threshold;
  const start = mix.findIndex(isAudible);
  const effect = mix.subarray(start, Math.min(mix.findLastIndex(isAudible), start + frames(seconds)));
  return effect.map((sample, i) => sample * Math.min(1, (effect.length - i) / (effect.length * fadeShare)));
}

/** What still rings after the last bar is laid over the first, which hides the seam. */
function foldLoop(mix, { bars, tempo }, channels) {
  const loop = new Float32Array(frames((bars * 4 * 60) / tempo) * channels);
  mix.forEach((sample, i) => (loop[i % loop.length] += sample));
  return loop;
}

export const isMusic = (recipe) => recipe.options.bars > 0;

/** Bakes the recipe to `file`, whose extension picks the format. */
export async function bakeRecipe(recipe, file, scratch) {
  const { options } = recipe;
  const channels = isMusic(recipe) ? 2 : 1;
  const mix = await mixLayers(recipe, channels, scratch);
  const shaped = isMusic(recipe) ? foldLoop(mix, options, channels) : trimEffect(mix, options.length);
  const gain = amplitude(options.peak) / peakOf(shaped);
  const raw = path.join(scratch, 'mix.raw');
  fs.writeFileSync(raw, shaped.map((sample) => sample * gain));
  const encoding = isMusic(recipe) ? ['-C', '4'] : ['-b', '16'];
  await run('sox', ['-R', '-D', '-V1', ...rawFormat(channels), raw, ...encoding, file]);
}
