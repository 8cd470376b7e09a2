// Reads sprite sources: XML with line numbers, `{expressions}`, `if` and `<each>`.
import { SaxesParser } from 'saxes';
import { BakeError } from './files.mjs';

/** Returns the root as `{tag, attributes, children, text, where}`. */
export function parseXml({ file, text }) {
  const parser = new SaxesParser();
  const open = [{ children: [], text: '' }];
  let where;
  parser.on('error', (error) => {
    throw new BakeError(`${file}:${parser.line}`, error.message.replace(/^\d+:\d+: /, ''));
  });
  parser.on('opentagstart', () => (where = `${file}:${parser.line}`));
  parser.on('opentag', ({ name, attributes }) => {
    const node = { tag: name, attributes, children: [], text: '', where };
    open.at(-1).children.push(node);
    open.push(node);
  });
  parser.on('text', (content) => (open.at(-1).text += content));
  parser.on('closetag', () => open.pop());
  parser.write(text).close();
  return open[0].children[0];
}

export const words = (text) => [...text.matchAll(/"([^"]*)"|\S+/g)].map((match) => match[1] ?? match[0]);

const sin = (degrees) => Math.sin((degrees * Math.PI) / 180);
const FUNCTIONS = {
  sin,
  cos: (degrees) => sin(degrees + 90),
  min: Math.min,
  max: Math.max,
  abs: Math.abs,
  floor: Math.floor,
  rand: (seed) => Math.abs(Math.sin(seed * 12.9898 + 1) * 43758.5453) % 1,
};

const compiled = new Map();

function compile(expression) {
  if (!compiled.has(expression)) {
    const run = new Function('$', `with ($) return (${expression});`);
    compiled.set(expression, { run, names: expression.match(/[A-Za-z_]\w*/g) ?? [] });
  }
  return compiled.get(expression);
}

const typed = (text, palette) => palette[text] ?? (text === '' || isNaN(text) ? text : Number(text));

function evaluate(expression, variables, palette) {
  if (Object.hasOwn(variables, expression)) return variables[expression];
  const { run, names } = compile(expression);
  const scope = Object.create(null);
  for (const name of names) {
    const known = Object.hasOwn(variables, name) ? typed(variables[name], palette) : (palette[name] ?? FUNCTIONS[name]);
    if (known !== undefined) scope[name] = known;
  }
  const value = run(scope);
  if (value === undefined || Number.isNaN(value)) throw new Error('it has no value');
  return typeof value === 'number' ? Number(value.toFixed(4)) : value;
}

export function substitute(text, variables, palette, where) {
  if (!text.includes('{')) return text;
  return text.replace(/\{([^{}]+)\}/g, (whole, expression) => {
    try {
      return String(evaluate(expression, variables, palette));
    } catch (error) {
      throw new BakeError(where, `${whole}: ${error.message}`);
    }
  });
}

function columnValues(text) {
  return words(text).flatMap((word) => {
    const [, first, last] = word.match(/^(-?\d+)\.\.(-?\d+)$/) ?? [];
    return first ? Array.from({ length: last - first + 1 }, (_, i) => String(Number(first) + i)) : [word];
  });
}

/** The rows of an `<each>`: a table in its text under the headings `of`, and lists in its other attributes. */
function rowsOf({ of, ...lists }, text, where) {
  const columns = Object.entries(lists).map(([name, list]) => [name, columnValues(list)]);
  if (of) {
    const headings = words(of);
    const rows = text.split(/[\n|]/).map(words).filter((row) => row.length);
    const odd = rows.find((row) => row.length !== headings.length);
    if (odd) throw new BakeError(where, `the row "${odd.join(' ')}" does not fit the headings "${of}"`);
    columns.push(...headings.map((name, i) => [name, rows.map((row) => row[i])]));
  }
  if (new Set(columns.map(([, values]) => values.length)).size !== 1) {
    throw new BakeError(where, '<each> needs columns of one length');
  }
  return columns[0][1].map((_, row) => Object.fromEntries(columns.map(([name, values]) => [name, values[row]])));
}

const FALSE = new Set(['false', '0', '', '-']);

/** Yields the nodes with `<each>` unrolled, `if` applied and expressions filled in; their children are left as is. */
export function* expand(nodes, variables, palette) {
  for (const node of nodes) {
    const fill = (text) => substitute(text, variables, palette, node.where);
    const { if: condition, ...written } = node.attributes;
    if (condition !== undefined && FALSE.has(fill(condition))) continue;
    const attributes = Object.fromEntries(Object.entries(written).map(([name, value]) => [name, fill(value)]));
    const text = fill(node.text);
    if (node.tag !== 'each') {
      yield { ...node, attributes, text, variables };
      continue;
    }
    for (const row of rowsOf(attributes, text, node.where)) {
      yield* expand(node.children, { ...variables, ...row }, palette);
    }
  }
}
