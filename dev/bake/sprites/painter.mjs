// Translates one sprite to plain SVG, with only the definitions it uses, so that its hash changes only when it does.
import { EMOJI_SIZE, emojiId, emojiNames } from './emoji.mjs';
import { BakeError, FONTS, hash } from './files.mjs';
import { expand, words } from './source.mjs';
import { textPath } from './text.mjs';

const SVG_TAGS = new Set(words(`g path rect circle ellipse line polyline polygon use defs clipPath mask pattern svg
  linearGradient radialGradient stop filter symbol marker`));
const PAINTS = new Set(['fill', 'stroke', 'stop-color', 'flood-color', 'lighting-color']);
const GRADIENTS = {
  v: ['linearGradient', { x2: 0, y2: 1 }],
  h: ['linearGradient', {}],
  d: ['linearGradient', { x2: 1, y2: 1 }],
  r: ['radialGradient', {}],
  ball: ['radialGradient', { cx: 0.36, cy: 0.28, r: 0.82 }],
};
const BOXES = { rect: ['x', 'y', 'width', 'height', 'rx'], circle: ['cx', 'cy', 'r'], ellipse: ['cx', 'cy', 'rx', 'ry'] };
const DEEPEST_NESTING = 16;
/** An emoji without a size leaves this much of its sprite free, for a shadow or an outline. */
const EMOJI_FILL = 0.88;

const escape = (text) => String(text).replace(/[&<"]/g, (c) => `&#${c.charCodeAt(0)};`);

function element(tag, attributes, content = '') {
  const written = Object.entries(attributes).filter(([, value]) => value !== undefined);
  return `<${tag}${written.map(([name, value]) => ` ${name}="${escape(value)}"`).join('')}>${content}</${tag}>`;
}

function numbers(text, where) {
  const values = words(String(text)).map(Number);
  if (!values.length || values.some(Number.isNaN)) throw new BakeError(where, `"${text}" is not a number`);
  return values;
}

export class Painter {
  #library;
  #definitions = new Map();
  #emoji = new Set();
  #drawingCount = 0;

  constructor(library) {
    this.#library = library;
  }

  paint(sprite) {
    const body = this.#drawing(sprite, {}, 0);
    return { markup: `<defs>${[...this.#definitions.values()].join('')}</defs>${body}`, emoji: [...this.#emoji] };
  }

  /** A sprite or part, in a box from the origin to its size. */
  #drawing(drawing, parameters, depth) {
    const { name, size, slice, view, fx, emoji, ...defaults } = drawing.attributes;
    const { width, height, where } = drawing;
    if (depth > DEEPEST_NESTING) throw new BakeError(where, `"${name}" contains itself`);
    const box = view ? numbers(view, where) : [0, 0, width, height];
    if (box.length !== 4) throw new BakeError(where, 'view must be "x y width height"');
    const context = { drawing, box, depth, prefix: `_${this.#drawingCount++}-`, ids: new Set() };
    const variables = { ...drawing.variables, ...defaults, ...parameters };
    this.#collectIds(drawing.children, variables, context.ids);

    const picture = emoji ? this.#placed({ tag: 'emoji', attributes: { name: emoji }, where }, context) : '';
    const body = picture + this.#children({ ...drawing, variables }, context);
    const transform = `scale(${width / box[2]} ${height / box[3]}) translate(${-box[0]} ${-box[1]})`;
    const group = element('g', { transform, 'stroke-linejoin': 'round', 'stroke-linecap': 'round' }, body);
    return this.#withEffects(group, fx, context, where);
  }

  #collectIds(nodes, variables, ids) {
    for (const node of expand(nodes, variables, this.#library.palette)) {
      if (node.attributes.id) ids.add(node.attributes.id);
      this.#collectIds(node.children, node.variables, ids);
    }
  }

  #children(parent, context) {
    const nodes = [...expand(parent.children, parent.variables, this.#library.palette)];
    return nodes.map((node) => this.#node(node, context)).join('');
  }

  #node(node, context) {
    const { fx, ...attributes } = node.attributes;
    return this.#withEffects(this.#shape({ ...node, attributes }, context), fx, context, node.where);
  }

  #shape(node, context) {
    if (node.tag === 'emoji' || node.tag === 'put') return this.#placed(node, context);
    if (node.tag === 'label') return this.#label(node, context);
    if (!SVG_TAGS.has(node.tag) && !/^fe[A-Z]/.test(node.tag)) {
      throw new BakeError(node.where, `unknown element <${node.tag}>`);
    }
    return element(node.tag, this.#attributes(node, context), this.#children(node, context));
  }

  /** Spells out the shorthands: `at`, `edge`, paints and references. */
  #attributes({ tag, attributes: { at, edge, ...attributes }, where }, context) {
    if (at) {
      const values = numbers(at, where);
      if (!(values.length <= BOXES[tag]?.length)) throw new BakeError(where, `at="${at}" does not fit <${tag}>`);
      values.forEach((value, i) => (attributes[BOXES[tag][i]] = value));
    }
    if (edge) {
      const [, stroke, width] = edge.match(/^(.+) ([\d.]+)$/) ?? [];
      if (!stroke) throw new BakeError(where, 'edge must be "paint width"');
      Object.assign(attributes, { stroke, 'stroke-width': width });
    }
    const resolve = (id) => this.#reference(id, context, where);
    const spelled = ([name, value]) => {
      if (name === 'id') return [name, context.prefix + value];
      if (name === 'href') return [name, `#${resolve(value.replace(/^[#@]/, ''))}`];
      const [, id] = value.match?.(/^(?:@|url\(#)([^)]+)\)?$/) ?? [];
      if (id) return [name, `url(#${resolve(id)})`];
      return [name, PAINTS.has(name) ? this.#paint(value, where) : value];
    };
    return Object.fromEntries(Object.entries(attributes).map(spelled));
  }

  /** The id in the finished SVG of something defined in the drawing, its file or the shared definitions. */
  #reference(id, context, where) {
    if (context.ids.has(id)) return context.prefix + id;
    const node = context.drawing.definitions.get(id) ?? this.#library.sharedDefinitions.get(id);
    if (!node) throw new BakeError(where, `nothing is defined as "${id}"`);
    const { id: _, ...attributes } = node.attributes;
    const markup = this.#node({ ...node, attributes }, { ...context, ids: new Set() });
    return this.#define(markup);
  }

  #define(markup) {
    const id = `_${hash(markup).slice(0, 10)}`;
    this.#definitions.set(id, markup.replace(/^<\w+/, `$& id="${id}"`));
    return id;
  }

  #colour(text, where) {
    const [, name, shade] = text.match(/^([a-z]+)\.([a-z]+)$/) ?? [];
    const colour = name ? this.#library.palette[name]?.[shade] : (this.#library.palette[text]?.body ?? text);
    if (!/^(#([\da-f]{3,4}|[\da-f]{6}|[\da-f]{8})|[a-z]+|(rgb|hsl)a?\(.*\))$/i.test(colour ?? '')) {
      throw new BakeError(where, `"${text}" is not a colour`);
    }
    return colour;
  }

  #paint(text, where) {
    const [, kind, list] = text.match(/^(v|h|d|r|ball)\((.+)\)$/) ?? [];
    if (!kind) return this.#colour(text, where);
    const stops = list.split(/[\s,]+/).filter(Boolean).map((stop, i, all) => {
      const [colour, offset = i / Math.max(1, all.length - 1)] = stop.split(':');
      return element('stop', { offset, 'stop-color': this.#colour(colour, where) });
    });
    return `url(#${this.#define(element(...GRADIENTS[kind], stops.join('')))})`;
  }

  #withEffects(markup, fx, context, where) {
    const wrap = (inner, name) => element('g', { filter: `url(#${this.#reference(name, context, where)})` }, inner);
    return words(fx ?? '').reduce(wrap, markup);
  }

  /** The transform that moves the origin to a node's `x` and `y`, by default the middle of the drawing. */
  #position({ attributes, where }, { box }) {
    const { x = box[0] + box[2] / 2, y = box[1] + box[3] / 2, rotate = 0, flip, transform = '' } = attributes;
    const [left, top, angle] = numbers(`${x} ${y} ${rotate}`, where);
    const mirror = { x: 'scale(-1 1)', 1: 'scale(-1 1)', true: 'scale(-1 1)', y: 'scale(1 -1)' }[flip] ?? '';
    return `${transform} translate(${left} ${top}) rotate(${angle}) ${mirror}`;
  }

  #placed(node, context) {
    const { name, size, opacity, x, y, rotate, flip, transform, hue, saturate, bright, tint, flat, ...parameters } =
      node.attributes;
    const picture = node.tag === 'emoji' ? this.#emojiPicture(node, context) : this.#partPicture(node, parameters, context);
    const [width, height = (width * picture.height) / picture.width] = numbers(size ?? picture.size, node.where);
    const fit = `translate(${-width / 2} ${-height / 2}) scale(${width / picture.width} ${height / picture.height})`;
    const placed = element('g', { transform: `${this.#position(node, context)} ${fit}` }, picture.markup);
    return element('g', { opacity, filter: this.#recolouring(node) }, placed);
  }

  #emojiPicture({ attributes: { name }, where }, { box }) {
    if (!emojiNames().has(name)) throw new BakeError(where, `unknown emoji "${name}" (search with dev/bake/emoji.mjs)`);
    this.#emoji.add(name);
    const markup = element('use', { href: `#${emojiId(name)}`, 'stroke-linejoin': 'miter', 'stroke-linecap': 'butt' });
    return { markup, width: EMOJI_SIZE, height: EMOJI_SIZE, size: Math.min(box[2], box[3]) * EMOJI_FILL };
  }

  #partPicture({ attributes: { name }, where }, parameters, { depth }) {
    const drawing = this.#library.drawings.get(name);
    if (!drawing) throw new BakeError(where, `unknown sprite or part "${name}"`);
    const { width, height } = drawing;
    return { markup: this.#drawing(drawing, parameters, depth + 1), width, height, size: width };
  }

  #recolouring({ attributes: { hue, saturate, bright, tint, flat }, where }) {
    const matrix = (type, values) => element('feColorMatrix', { type, values });
    const flood = (colour) => element('feFlood', { 'flood-color': this.#colour(colour, where) });
    const clip = element('feComposite', { in2: 'SourceAlpha', operator: 'in' });
    const steps = [
      tint && flood(tint) + element('feBlend', { in2: 'SourceGraphic', mode: 'color' }) + clip,
      flat && flood(flat) + clip,
      hue && matrix('hueRotate', hue),
      saturate && matrix('saturate', saturate),
      bright && matrix('matrix', `${bright} 0 0 0 0 0 ${bright} 0 0 0 0 0 ${bright} 0 0 0 0 0 1 0`),
    ].filter(Boolean).join('');
    if (!steps) return undefined;
    const region = { x: '-25%', y: '-25%', width: '150%', height: '150%', 'color-interpolation-filters': 'sRGB' };
    return `url(#${this.#define(element('filter', region, steps))})`;
  }

  #label(node, context) {
    const { size = 32, font = 'title', x, y, rotate, flip, transform, ...rest } = node.attributes;
    if (!FONTS[font]) throw new BakeError(node.where, `unknown font "${font}"`);
    const d = textPath(node.text.trim(), font, numbers(size, node.where)[0]);
    const attributes = { fill: '#fff', 'paint-order': 'stroke', ...rest, d, transform: this.#position(node, context) };
    return element('path', this.#attributes({ ...node, attributes }, context));
  }
}
