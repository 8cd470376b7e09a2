// Lists the emoji whose names contain each word.
import { emojiNames } from './sprites/emoji.mjs';
import { runCommand } from './sprites/files.mjs';

const SKIN_TONE = /-(light|medium|dark|medium-light|medium-dark)$/;

await runCommand('emoji.mjs WORD...', 1, (words) => {
  const all = new Set(emojiNames());
  const names = [...all].filter((name) => !SKIN_TONE.test(name) || !all.has(name.replace(SKIN_TONE, '')));
  for (const word of words) {
    console.log(`${word}: ${names.filter((name) => name.includes(word.toLowerCase())).join(' ') || '(none)'}`);
  }
});
