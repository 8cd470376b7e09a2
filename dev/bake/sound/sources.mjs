// Renders one layer of a recipe to samples: notes on an instrument, or a shape made by sox.
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { RecipeError } from './recipes.mjs';

export const sampleRate = 44100;
const soundFont = '/usr/share/sounds/sf2/TimGM6mb.sf2';

/** General MIDI programs. The struck and plucked ones ring on past the end of their note. */
const ringing = { celesta: 8, glock: 9, musicbox: 10, marimba: 12, xylophone: 13, bells: 14, pizz: 45, harp: 46,
  timpani: 47, kalimba: 108, agogo: 113, steeldrum: 114, woodblock: 115 };
const held = { vibes: 11, guitar: 24, bass: 32, strings: 49, trumpet: 56, muted: 59, horn: 60, oboe: 68, bassoon: 70,
  clarinet: 71, piccolo: 72, flute: 73, ocarina: 79 };
const programs = new Map(Object.entries({ ...ringing, ...held }));

const decay = (seconds) => `fade t 0.002 ${seconds} ${seconds - 0.003} `.repeat(2);
const swell = (seconds) => `fade h ${seconds * 0.35} ${seconds} ${seconds * 0.64}`;
const noise = (low, high, seconds) => `synth ${seconds} pinknoise gain -6 highpass ${low} lowpass ${high}`;

/** Each shape takes two frequencies and a duration, and gives a chain of sox effects. */
const shapes = new Map(Object.entries({
  thump: (from, to, seconds) => `synth ${seconds} sine ${from}/${to} gain -6 ${decay(seconds)}`,
  glide: (from, to, seconds) => `synth ${seconds} sine ${from}/${to} gain -6 ${swell(seconds)}`,
  voice: (from, to, seconds) => `synth ${seconds} sawtooth ${from}/${to} gain -9 lowpass 2200 ${swell(seconds)}`,
  burst: (low, high, seconds) => `${noise(low, high, seconds)} ${decay(seconds)}`,
  whoosh: (low, high, seconds) => `${noise(low, high, seconds)} ${swell(seconds)}`,
}));

/** Runs a program and gives its output. */
export function run(program, args) {
  return new Promise((resolve, reject) => {
    execFile(program, args, { encoding: 'buffer', maxBuffer: Infinity }, (error, stdout, stderr) => {
      if (!error) return resolve(stdout);
      const reason = error.code === 'ENOENT' ? 'is not installed' : `failed: ${`${stderr}`.split('\n')[0]}`;
      reject(new Error(`${program} ${reason}`));
    });
  });
}

/** The sox arguments that describe our sample buffers. */
export const rawFormat = (channels) => ['-t', 'f32', '-r', `${sampleRate}`, '-c', `${channels}`];

async function soxSamples(input, channels, effects) {
  const bytes = await run('sox', ['-R', '-V1', ...input, ...rawFormat(channels), '-', ...effects]);
  return new Float32Array(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length));
}

function renderShape({ source, body }, channels) {
  const words = body.split(/\s+/);
  const numbers = words.splice(0, 3).map(Number);
  if (numbers.length < 3 || !numbers.every((number) => number > 0)) {
    throw new Error(`${source} takes two frequencies and a duration`);
  }
  const effects = shapes.get(source)(...numbers).match(/\S+/g);
  return soxSamples(['-r', `${sampleRate}`, '-n'], channels, [...effects, ...words]);
}

function abcTune({ source, body }, { tempo, bars }) {
  // A held pedal would smear one bar's harmony into the next, so music is played without.
  const pedal = Object.hasOwn(ringing, source) && !bars ? 127 : 0;
  const tail = '[Q:1/4=120] z8';
  return ['X:1', 'T:Layer', `M:${bars ? '4/4' : 'none'}`, 'L:1/8', `Q:1/4=${tempo}`, 'K:C',
    `%%MIDI program ${programs.get(source)}`, `%%MIDI control 64 ${pedal}`, `%%MIDI control 91 ${bars ? 80 : 35}`,
    '%%MIDI beat 96 88 80 2', ...body.split('\n').filter(Boolean), tail, ''].join('\n');
}

async function renderNotes(layer, options, channels, scratch) {
  const [abc, midi, raw] = ['layer.abc', 'layer.mid', 'layer.raw'].map((file) => path.join(scratch, file));
  fs.writeFileSync(abc, abcTune(layer, options));
  // abc2midi exits with 0 whatever it finds, so its remarks are the only sign of a wrong note or bar.
  const remark = `${await run('abc2midi', [abc, '-o', midi])}`.match(/^(?:Error|Warning).*?: (.*)/m);
  if (remark) throw new Error(remark[1]);
  await run('fluidsynth', ['-niq', '-C0', '-g0.5', `-r${sampleRate}`, '-Traw', '-Ofloat', '-F', raw, soundFont, midi]);
  return soxSamples([...rawFormat(2), raw], channels, []);
}

/** The layer's interleaved samples. `scratch` is a folder that it may write to. */
export async function renderLayer(layer, options, channels, scratch) {
  try {
    if (shapes.has(layer.source)) return await renderShape(layer, channels);
    if (programs.has(layer.source)) return await renderNotes(layer, options, channels, scratch);
    throw new Error(`unknown instrument or shape "${layer.source}"`);
  } catch (error) {
    throw new RecipeError(layer.where, error.message);
  }
}
