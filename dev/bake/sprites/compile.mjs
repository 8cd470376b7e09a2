// Gathers the colours, definitions, parts and sprites of all sources, and turns each sprite into one SVG drawing.
import { Painter } from './painter.mjs';
import { BakeError } from './files.mjs';
import { expand, parseXml, words } from './source.mjs';

const SHARED_SOURCE = 'defs.xml';

function wholeNumbers(node, name, counts) {
  const numbers = words(node.attributes[name] ?? '').map(Number);
  if (!counts.includes(numbers.length) || !numbers.every((n) => Number.isInteger(n) && n >= 0)) {
    throw new BakeError(node.where, `${name} must be ${counts.join(' or ')} whole numbers`);
  }
  return numbers;
}

function sizeOf(node) {
  const [width, height = width] = wholeNumbers(node, 'size', [1, 2]);
  if (!width || !height) throw new BakeError(node.where, 'size must not be 0');
  return { width, height };
}

function sliceOf(drawing) {
  if (!drawing.attributes.slice) return [0, 0, 0, 0];
  const [left, top = left, right = left, bottom = top] = wholeNumbers(drawing, 'slice', [1, 2, 4]);
  if (left + right >= drawing.width || top + bottom >= drawing.height) {
    throw new BakeError(drawing.where, 'the slice borders leave no middle');
  }
  return [left, top, right, bottom];
}

function register(map, name, node) {
  if (!name || /[\t\n]/.test(name)) throw new BakeError(node.where, `<${node.tag}> needs a name`);
  if (map.has(name)) throw new BakeError(node.where, `"${name}" is already defined at ${map.get(name).where}`);
  map.set(name, node);
}

/** Everything the sources declare. Drawings are known everywhere; definitions in their own file, unless shared. */
class Library {
  palette = Object.create(null);
  drawings = new Map();
  sharedDefinitions = new Map();

  read(source) {
    const root = parseXml(source);
    if (root.tag !== 'sprites') throw new BakeError(root.where, 'the root must be <sprites>');
    const definitions = source.relative === SHARED_SOURCE ? this.sharedDefinitions : new Map();
    const folder = source.relative.split('/')[0].replace(/\.\w+$/, '');
    for (const node of expand(root.children, {}, this.palette)) {
      if (node.tag === 'colour') {
        this.palette[node.attributes.name] = { ...node.attributes, toString: () => node.attributes.name };
      } else if (node.tag === 'defs') {
        for (const child of expand(node.children, node.variables, this.palette)) {
          register(definitions, child.attributes.id, child);
        }
      } else if (node.tag === 'sprite' || node.tag === 'part') {
        const drawing = { ...node, attributes: { ...root.attributes, ...node.attributes }, folder, definitions };
        register(this.drawings, node.attributes.name, { ...drawing, ...sizeOf(drawing) });
      } else {
        throw new BakeError(node.where, `<${node.tag}> belongs inside a <sprite>, <part> or <defs>`);
      }
    }
  }
}

/** Returns `{name, folder, where, width, height, slice, markup, insets}` for every sprite. */
export function compileSprites(sources) {
  const library = new Library();
  const isShared = (source) => source.relative === SHARED_SOURCE;
  for (const source of [...sources].sort((a, b) => isShared(b) - isShared(a))) library.read(source);
  return [...library.drawings.values()].filter((drawing) => drawing.tag === 'sprite').map((drawing) => {
    const { folder, where, width, height, attributes } = drawing;
    const painting = new Painter(library).paint(drawing);
    return { name: attributes.name, folder, where, width, height, slice: sliceOf(drawing), ...painting };
  });
}
