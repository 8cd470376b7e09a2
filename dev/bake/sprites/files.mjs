// Paths, hashing, the cache and error reporting, shared by the sprite commands.
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const CACHE = path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache'), 'vireo-bake');

export const ROOT = path.resolve(HERE, '../../..');
export const packageFile = (name) => path.join(ROOT, 'node_modules', name);
export const FONTS = {
  title: packageFile('@expo-google-fonts/lilita-one/400Regular/LilitaOne_400Regular.ttf'),
  body: packageFile('@expo-google-fonts/fredoka/600SemiBold/Fredoka_600SemiBold.ttf'),
};

/** A fault in a source, reported as a compiler would. `where` is "file:line". */
export class BakeError extends Error {
  constructor(where, message) {
    super(`${where}: error: ${message}`);
  }
}

export function hash(...parts) {
  const sum = crypto.createHash('sha1');
  for (const part of parts) sum.update(String(part)).update('\0');
  return sum.digest('hex');
}

/** Changes whenever the given modules of this folder (by default all) or the packages do. */
export function bakerHash(modules = ['../sprites.mjs', ...fs.readdirSync(HERE).sort()]) {
  const files = [path.join(ROOT, 'package-lock.json'), ...modules.map((name) => path.join(HERE, name))];
  return hash(...files.map((file) => fs.readFileSync(file, 'utf8')));
}

export function listSources(assets, folder = '') {
  const directory = path.join(assets, 'sprites', folder);
  return fs.readdirSync(directory).sort().flatMap((name) => {
    const file = path.join(directory, name);
    const relative = path.posix.join(folder, name);
    if (fs.statSync(file).isDirectory()) return listSources(assets, relative);
    return /^[^.].*\.(xml|svg)$/.test(name) ? [{ file, relative, text: fs.readFileSync(file, 'utf8') }] : [];
  });
}

export function readJson(file) {
  try {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch {
    return undefined;
  }
}

/** Several builds may share the cache, so no reader may ever see half a file. */
export function writeAtomically(file, data) {
  const temporary = `${file}.${crypto.randomUUID()}.tmp`;
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(temporary, data);
  fs.renameSync(temporary, file);
}

export const cacheFile = (kind, name) => path.join(CACHE, kind, name);

export async function runCommand(usage, leastArguments, command) {
  const args = process.argv.slice(2);
  if (args.length < leastArguments) {
    console.error(`usage: node dev/bake/${usage}`);
    process.exit(2);
  }
  try {
    await command(args);
  } catch (error) {
    console.error(error instanceof BakeError ? error.message : error);
    process.exit(1);
  }
}
