// Emoji in the report: no typeface of the document has them, so each is drawn by the page, in
// the system's colour emoji font, into a small picture that the layout engine sets in the line.
// Where the page cannot draw one (no canvas, or no emoji font), the emoji will not print, and
// the report dialog says so before generating.

export type DessinEmoji = (emoji: string) => string | null;

const TAILLE = 72;

/** Whether the picture holds colour: a missing glyph is drawn as a grey box, an emoji is not. */
function colore(pixels: Uint8ClampedArray): boolean {
  for (let i = 0; i < pixels.length; i += 4) {
    if (pixels[i + 3]! < 128) continue;
    const r = pixels[i]!;
    const g = pixels[i + 1]!;
    const b = pixels[i + 2]!;
    if (Math.max(r, g, b) - Math.min(r, g, b) > 48) return true;
  }
  return false;
}

const dessinParLaPage: DessinEmoji = (emoji) => {
  if (typeof document === "undefined") return null;
  try {
    const canvas = document.createElement("canvas");
    canvas.width = TAILLE;
    canvas.height = TAILLE;
    const contexte = canvas.getContext("2d");
    if (!contexte) return null;
    contexte.font = `${Math.round(TAILLE * 0.82)}px "Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji", sans-serif`;
    contexte.textAlign = "center";
    contexte.textBaseline = "middle";
    contexte.fillStyle = "#000";
    contexte.fillText(emoji, TAILLE / 2, TAILLE / 2 + TAILLE * 0.04);
    if (!colore(contexte.getImageData(0, 0, TAILLE, TAILLE).data)) return null;
    return canvas.toDataURL("image/png");
  } catch {
    return null;
  }
};

let dessin: DessinEmoji = dessinParLaPage;
const images = new Map<string, string | null>();

/** Another way to draw them (the tests, which have no canvas). */
export function definirDessinEmoji(autre: DessinEmoji): void {
  dessin = autre;
  images.clear();
}

/** The emoji's picture as a data: address, or null when the page cannot draw it. */
export function imageEmoji(emoji: string): string | null {
  const cle = emoji.replace(/\uFE0F/g, "");
  if (!images.has(cle)) images.set(cle, dessin(cle));
  return images.get(cle)!;
}

/** The emoji source of the layout engine: code points in hexadecimal joined by "-". */
export function imageEmojiDesCodes(codes: string): string {
  const emoji = String.fromCodePoint(...codes.split("-").map((code) => Number.parseInt(code, 16)));
  // A transparent pixel where the page cannot draw it: the dialog has said it will not print.
  return imageEmoji(emoji) ?? PIXEL_TRANSPARENT;
}

const PIXEL_TRANSPARENT =
  "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=";

export const EMOJI = /\p{Extended_Pictographic}|\p{Emoji_Modifier}|\p{Regional_Indicator}/u;
