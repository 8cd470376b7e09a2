// Makes a contact sheet of built levels: a plan of each board, without the pieces that get a random colour.
import fs from 'node:fs';
import path from 'node:path';
import sharp from 'sharp';
import { compileSprites } from './sprites/compile.mjs';
import { ROOT, listSources, runCommand } from './sprites/files.mjs';
import { rasteriseAll, spritePixels } from './sprites/raster.mjs';
import { textPath } from './sprites/text.mjs';

const CELL = 24;
const COLUMNS = 8;
const CARD = { width: 10 * CELL, height: 13 * CELL };
const TITLE_COLOURS = ['#fff', '#ff8a80', '#d3adff'];
const COLOURS = ['red', 'yellow', 'blue', 'green', 'pink'];
const WINDOW_WORDS = ['RED', 'YLW', 'BLUE', 'GREEN', 'PINK', 'bottle'];
const SPECIALS = ['rocket_row', 'rocket_col', 'tnt', 'light_ball', 'propeller'];
const RULER_STEPS = [[-1, 0], [1, 0], [0, 1], [0, -1]];
const CANNON_STEPS = [[0, 1], [0, -1], [-1, 0], [1, 0]];
const BIG_SIZES = { 6: [3, 3], 11: [3, 2], 12: [3, 3], 13: [2, 3] };
const BARRIER_SIZES = [[1, 2], [1, 3], [1, 5], [2, 1], [3, 1], [4, 2]];
const BIG_SPRITES = ['obstacle/cabinet', 'obstacle/fridge', 'element_pic/grass1', 'element_pic/trunk_1',
  'obstacle/firework_box', 'obstacle/chick_house_5', 'obstacle/lamp_frame', 'obstacle/basket',
  'obstacle/popcorn_machine_4', 'target/44', 'obstacle/jelly_duck_5', 'obstacle/alien_closed', 'target/48',
  'obstacle/energy_building'];

// By list and kind: a sprite, or marks of the form { sprite, dx, dy, size }.
const line = (sprite, [dx, dy], length) => Array.from({ length }, (_, i) => ({ sprite, dx: dx * i, dy: dy * i }));
const pipe = (name, { type, level }) => `obstacle/${name}_${['head', 'body', 'corner'][type - 1]}_${level}`;
const piece = ({ type, level }) =>
  type <= 5 ? `element/color${type}` : type === 6 ? `element/${SPECIALS[level]}` : level === 1 ? 'target/17' : [];
const curtain = ({ specified }) => {
  const [word, , columns, rows] = specified.split(':');
  const lock = { sprite: `obstacle/curtain_lock_${WINDOW_WORDS.indexOf(word) + 1}`, dx: (columns - 1) / 2, dy: (1 - rows) / 2 };
  return specified ? [{ tint: '#54259e', size: [columns, rows] }, lock] : [];
};
const LOOKS = {
  objFloor: (e) => [`obstacle/grass_floor_${e.level}`, [{ tint: '#55c22d' }], 'element_pic/Lfloor2', 'element_pic/mogufloor'][e.kind],
  objBoxes: (e) => [piece(e), e.type > 1 ? `element_pic/tea_cup_${e.type - 1}` : 'target/10',
    `target/${e.type > 1 ? 51 : 16}`, `target/${e.type > 1 ? 31 : 18}`, `element_pic/bear${e.level}`, 'target/22',
    'target/23', 'target/28', 'target/34', 'obstacle/props_bag_3', 'target/36', 'target/43', 'target/45',
    'obstacle/rocket_box'][e.kind],
  objObstacles: (e) => ({
    0: () => e.type > 1 ? `element_pic/BoxItem_box_${COLOURS[e.type - 2].replace('blue', 'bule')}${e.level - 1}` : `obstacle/crate_${e.level}`,
    1: () => `obstacle/${e.type > 1 ? 'cookie_box' : 'toaster'}`,
    2: () => `obstacle/stone_${e.level}`,
    3: () => line('obstacle/ruler_segment', RULER_STEPS[e.type - 1], +e.specified),
    4: () => 'obstacle/magic_hat_3',
    5: () => 'target/25',
    6: () => 'target/29',
    7: () => line(`obstacle/cannon_barrel_${COLOURS[e.type - 1]}`, CANNON_STEPS[e.level - 1], 2),
    8: () => line('obstacle/steel_ruler_segment', RULER_STEPS[e.type - 1], +e.specified),
    9: () => 'obstacle/carrot_pot_3',
    10: () => 'obstacle/flower_bed_3',
    12: () => 'obstacle/coffee_machine',
    13: () => (e.type === 1 ? 'obstacle/gun_head' : pipe('gun', e)),
    14: () => [{ sprite: pipe('macaroon', e) }, { sprite: 'obstacle/macaroon_2' }],
    15: () => 'obstacle/energy_ball',
    17: () => 'element_pic/mogu1',
    18: () => [{ sprite: 'obstacle/long_box_closed', size: e.level === 1 ? [2, 1] : [1, 2] }],
  })[e.kind]?.(),
  objBigObstacles: (e) => BIG_SPRITES[e.kind] && [{ sprite: BIG_SPRITES[e.kind], size: BIG_SIZES[e.kind] ?? [2, 2] }],
  objCage: (e) => (e.kind === 0 ? `obstacle/cage_${e.level}` : []),
  objRubber: (e) => [[{ tint: '#ff9d1f' }], curtain(e), 'obstacle/roof_mid',
    [{ sprite: `obstacle/barrier_${e.level}`, size: BARRIER_SIZES[e.level - 1] }]][e.kind],
  objTp: () => [{ sprite: 'obstacle/exit_arrow', dx: 0.25, dy: -0.8, size: [0.5, 0.4] }],
};

// A kind that the looks above do not know is drawn with its picture in the editor's catalogue.
const CATALOGUE = Object.values(JSON.parse(fs.readFileSync(path.join(ROOT, 'assets/tables/M3Editer/obj_cofig.json'))));
const CATALOGUE_LAYERS = ['objBoxes', 'objObstacles', 'objFloor', 'objBigObstacles', 'objRubber', 'objCage'];
const catalogued = (list, { kind, type, level }) => {
  const types = Object.values(CATALOGUE[CATALOGUE_LAYERS.indexOf(list)] ?? {})[kind] ?? [];
  const sprites = Object.values(types[type - 1] ?? types[0] ?? {})[1] ?? [];
  const sprite = sprites[level - 1] ?? sprites[0];
  return sprite ? `element/${sprite}` : [];
};

/** A level's card as SVG; `idOf` gives the id of a sprite's picture. */
function drawLevel(number, map, idOf) {
  const draw = (x, y, { sprite, tint, dx = 0, dy = 0, size: [w, h] = [1, 1] }) =>
    `<g transform="translate(${x + dx} ${y - dy}) scale(${w} ${h})">${
      tint ? `<rect width="1" height="1" fill="${tint}" opacity=".7"/>` : `<use href="#${idOf(sprite)}"/>`}</g>`;
  const cells = map.boradData.map((code, i) => {
    const [x, y] = [i % map.width, Math.floor(i / map.width)];
    return code < 0 ? '' : draw(x, y, { tint: (x + y) % 2 ? '#3a86ad' : '#2f7499' });
  });
  const objects = Object.entries(LOOKS).flatMap(([list, look]) => map[list].flatMap((entry) => {
    const marks = look(entry) ?? catalogued(list, entry);
    return (typeof marks === 'string' ? [{ sprite: marks }] : marks).map((m) => draw(entry.x, map.height - 1 - entry.y, m));
  }));
  const goals = map.targets.map(({ type }, i) => draw(5.5 + i, 0.2, { sprite: `target/${type}` }));
  return `<path fill="${TITLE_COLOURS[map.difficulty]}" transform="translate(${2.8 * CELL} ${0.7 * CELL})"
      d="${textPath(`${number}: ${map.move} moves`, 'body', 15)}"/>
    <g transform="scale(${CELL})">${goals.join('')}
      <g transform="translate(${(10 - map.width) / 2} 1.4)">${cells.join('')}${objects.join('')}</g></g>`;
}

async function definePictures(names) {
  const sprites = compileSprites(listSources(path.join(ROOT, 'assets'))).filter(({ name }) => names.includes(name));
  await rasteriseAll(sprites);
  return Promise.all(sprites.map(async (sprite) => {
    const { data, ...size } = spritePixels(sprite);
    const png = await sharp(data, { raw: { ...size, channels: 4 } }).resize(2 * CELL, 2 * CELL, { fit: 'fill' }).png().toBuffer();
    return `<image id="s${names.indexOf(sprite.name)}" width="1" height="1" href="data:image/png;base64,${png.toString('base64')}"/>`;
  }));
}

await runCommand('levelsheet.mjs OUT.png MAPS_DIR N|A-B...', 3, async ([file, folder, ...ranges]) => {
  const numbers = ranges.flatMap((range) => {
    const [first, last = first] = range.split('-').map(Number);
    return Array.from({ length: last - first + 1 }, (_, i) => first + i);
  });
  const names = [];
  const idOf = (name) => `s${names.includes(name) ? names.indexOf(name) : names.push(name) - 1}`;
  const cards = numbers.map((number, i) => {
    const map = JSON.parse(fs.readFileSync(path.join(folder, `map${number}.json`), 'utf8'));
    const [x, y] = [(i % COLUMNS) * CARD.width, Math.floor(i / COLUMNS) * CARD.height];
    return `<g transform="translate(${x} ${y})">${drawLevel(number, map, idOf)}</g>`;
  });
  const [width, height] = [COLUMNS * CARD.width, Math.ceil(numbers.length / COLUMNS) * CARD.height];
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">
    <defs>${(await definePictures(names)).join('')}</defs>
    <rect width="100%" height="100%" fill="#061a2b"/>${cards.join('')}</svg>`;
  await sharp(Buffer.from(svg), { unlimited: true }).toFile(file);
});
