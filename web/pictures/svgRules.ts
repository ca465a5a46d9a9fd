// What an activity picture's SVG source may hold: well-formed XML, the picture's frame, and
// nothing that reaches outside the file or runs (the converter and the page must see the same picture).

export const VIEW_BOX = "0 0 800 537";

const SVG_NS = "http://www.w3.org/2000/svg";
const FORBIDDEN = new Set(["text", "tspan", "textPath", "script", "foreignObject"]);
const ENTITY = /&(?:amp|lt|gt|quot|apos|#\d+|#x[0-9a-fA-F]+);/g;
const TOKEN =
  /<!--[\s\S]*?-->|<\?xml[^?]*\?>|<\/([A-Za-z_][\w:.-]*)\s*>|<([A-Za-z_][\w:.-]*)((?:\s+[A-Za-z_][\w:.-]*\s*=\s*(?:"[^"<]*"|'[^'<]*'))*)\s*(\/?)>|[^<]+/y;
const ATTRIBUTE = /([A-Za-z_][\w:.-]*)\s*=\s*(?:"([^"]*)"|'([^']*)')/g;

export interface Element {
  name: string;
  attributes: Map<string, string>;
}

function checkEntities(text: string): void {
  if (text.replace(ENTITY, "").includes("&")) throw new Error("undefined entity");
}

/** Reads a document strictly (no DTD, no unknown entity, unique attributes); throws when malformed. */
export function readXml(source: string): Element[] {
  const elements: Element[] = [];
  const open: string[] = [];
  let roots = 0;
  TOKEN.lastIndex = 0;
  while (TOKEN.lastIndex < source.length) {
    const at = TOKEN.lastIndex;
    const token = TOKEN.exec(source);
    if (!token) throw new Error(`malformed markup at ${at}`);
    const [text, closing, name, attributeText, selfClosing] = token;
    if (closing !== undefined) {
      if (open.pop() !== closing) throw new Error(`unbalanced </${closing}>`);
    } else if (name !== undefined) {
      if (open.length === 0 && ++roots > 1) throw new Error("more than one root element");
      const attributes = new Map<string, string>();
      for (const [, key, double, single] of (attributeText ?? "").matchAll(ATTRIBUTE)) {
        if (attributes.has(key!)) throw new Error(`duplicate attribute ${key}`);
        const value = double ?? single ?? "";
        checkEntities(value);
        attributes.set(key!, value);
      }
      elements.push({ name, attributes });
      if (!selfClosing) open.push(name);
    } else if (!text.startsWith("<")) {
      checkEntities(text);
      if (open.length === 0 && text.trim() !== "") throw new Error("text outside the root element");
    }
  }
  if (open.length > 0) throw new Error(`unclosed <${open[open.length - 1]}>`);
  if (roots === 0) throw new Error("no root element");
  return elements;
}

function reachesOutside(value: string): boolean {
  return /url\(\s*['"]?(?!#)/i.test(value) || /@import/i.test(value);
}

/** The rules a picture breaks, empty when it is fit to ship. */
export function pictureProblems(source: string): string[] {
  let elements: Element[];
  try {
    elements = readXml(source);
  } catch (error) {
    return [`not well-formed XML: ${(error as Error).message}`];
  }
  const problems: string[] = [];
  const root = elements[0]!;
  if (root.name !== "svg" || root.attributes.get("xmlns") !== SVG_NS) problems.push("root is not an SVG element");
  if (root.attributes.get("viewBox") !== VIEW_BOX) problems.push(`viewBox is not "${VIEW_BOX}"`);
  for (const { name, attributes } of elements) {
    if (FORBIDDEN.has(name)) problems.push(`holds <${name}>`);
    for (const [key, value] of attributes) {
      if (/^on/i.test(key)) problems.push(`<${name}> has the script attribute ${key}`);
      if (/(^|:)href$/.test(key) && !value.startsWith("#")) problems.push(`<${name}> refers to ${value}`);
    }
  }
  if (reachesOutside(source)) problems.push("refers to an outside resource");
  return problems;
}
