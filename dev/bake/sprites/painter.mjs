// Translates one sprite to plain SVG, with only the definitions it uses, so that its hash changes only when it does.
// Every filter costs as much as the whole canvas, so pictures full of them become insets: bitmaps drawn apart, once.
import { EMOJI_SIZE, emojiNames } from './emoji.mjs';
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
const BOXES = { rect: words('x y width height rx'), circle: words('cx cy r'), ellipse: words('cx cy rx ry') };
const DEEPEST_NESTING = 16;
/** An emoji without a size leaves this much of its sprite free, for a shadow or an outline. */
const EMOJI_FILL = 0.88;
/** Insets come in few widths, so that sprites share them. */
const INSET_PIXELS = [192, 384, 768, 1536];
const INSET_PIXELS_PER_UNIT = 3;

export const isLarge = ({ width, height }) => width * height > 400 * 400;

const scaleOf = (transform = '') =>
  [...transform.matchAll(/scale\(\s*-?([\d.]+)/g)].reduce((product, match) => product * match[1], 1);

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
  #insets = new Map();
  #isLarge = false;
  #drawingCount = 0;

  constructor(library) {
    this.#library = library;
  }

  paint(sprite) {
    this.#isLarge = isLarge(sprite);
    return this.#painting(sprite, {}, { depth: 0, scale: 1 });
  }

  #painting(drawing, parameters, nesting) {
    const body = this.#drawing(drawing, parameters, nesting);
    const markup = element('defs', {}, [...this.#definitions.values()].join('')) + body;
    return { markup, insets: [...this.#insets.values()] };
  }

  /** A sprite or part, in a box from the origin to its size. */
  #drawing(drawing, parameters, { depth, scale }) {
    const { name, size, slice, view, fx, emoji, ...defaults } = drawing.attributes;
    const { width, height, where } = drawing;
    if (depth > DEEPEST_NESTING) throw new BakeError(where, `"${name}" contains itself`);
    const box = view ? numbers(view, where) : [0, 0, width, height];
    if (box.length !== 4) throw new BakeError(where, 'view must be "x y width height"');
    const prefix = `_${this.#drawingCount++}-`;
    const context = { drawing, box, depth, scale: (scale * width) / box[2], prefix, ids: new Set() };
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
    const inner = { ...context, scale: context.scale * scaleOf(attributes.transform) };
    return this.#withEffects(this.#shape({ ...node, attributes }, inner), fx, context, node.where);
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
    const picture = this.#lookUp(node);
    const natural = picture.emoji ? Math.min(context.box[2], context.box[3]) * EMOJI_FILL : picture.width;
    const [width, height = (width * picture.height) / picture.width] = numbers(size ?? natural, node.where);
    const nesting = { depth: context.depth + 1, scale: (context.scale * width) / picture.width };
    const markup = this.#picture(picture, parameters, nesting);
    const fit = `translate(${-width / 2} ${-height / 2}) scale(${width / picture.width} ${height / picture.height})`;
    const placed = element('g', { transform: `${this.#position(node, context)} ${fit}` }, markup);
    return element('g', { opacity, filter: this.#recolouring(node) }, placed);
  }

  #lookUp({ tag, attributes: { name }, where }) {
    if (tag === 'emoji') {
      if (!emojiNames().has(name)) throw new BakeError(where, `unknown emoji "${name}" (see dev/bake/emoji.mjs)`);
      return { emoji: name, width: EMOJI_SIZE, height: EMOJI_SIZE };
    }
    if (!this.#library.drawings.has(name)) throw new BakeError(where, `unknown sprite or part "${name}"`);
    return this.#library.drawings.get(name);
  }

  #picture(picture, parameters, nesting) {
    if (picture.emoji) return this.#inset(picture, nesting.scale);
    // Only sprites can be insets: a part may draw outside its box.
    if (this.#isLarge && picture.tag === 'sprite') {
      const painting = new Painter(this.#library).#painting(picture, parameters, nesting);
      const { width, height } = picture;
      if (painting.markup.includes('<filter')) return this.#inset({ width, height, ...painting }, nesting.scale);
    }
    return this.#drawing(picture, parameters, nesting);
  }

  #inset(picture, scale) {
    const wanted = picture.width * scale * INSET_PIXELS_PER_UNIT;
    const pixels = INSET_PIXELS.find((size) => size >= wanted) ?? INSET_PIXELS.at(-1);
    const id = `_${hash(picture.emoji ?? picture.markup, picture.width, picture.height, pixels)}`;
    this.#insets.set(id, { ...picture, id, pixels });
    return element('use', { href: `#${id}` });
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
