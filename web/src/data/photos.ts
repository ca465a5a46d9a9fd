import { assetUrl, bytesToBase64, invoke } from "../app/bridge";
import { readFileBytes, writeFileBytes } from "./fichiers";

// Pictures live as files under "photos/" of the local data folder, or inline as "data:" URLs on
// rows received from the other device. A reference read from a row is trusted only in those two
// shapes: anything else names no picture and is never read, shown or deleted.

export const PHOTO_MAX_SIDE = 800;
export const PHOTO_QUALITY = 0.85;

const FILE_REF = /^photos\/[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\.jpg$/;
const IMAGE_DATA_URL = /^data:image\//;

export type PhotoRef =
  | { kind: "none" }
  | { kind: "file"; path: string }
  | { kind: "data"; url: string };

export function classifyPhotoRef(ref: string | null | undefined): PhotoRef {
  if (!ref) return { kind: "none" };
  if (FILE_REF.test(ref)) return { kind: "file", path: ref };
  if (IMAGE_DATA_URL.test(ref)) return { kind: "data", url: ref };
  return { kind: "none" };
}

export function isDataUrl(text: string): boolean {
  return text.startsWith("data:");
}

export function parseDataUrl(text: string): { mime: string; base64: string } | null {
  const match = /^data:([^;]+);base64,([\s\S]+)$/.exec(text);
  return match ? { mime: match[1]!, base64: match[2]! } : null;
}

async function absolutePath(relative: string): Promise<string> {
  const dir = await invoke<string>("plugin:path|resolve_directory", { directory: "AppLocalData" });
  return invoke<string>("plugin:path|join", { paths: [dir, relative] });
}

const exists = (path: string) => invoke<boolean>("plugin:fs|exists", { path });

/** Size of the stored picture: the longer side at most 800 px, never below 1 px a side. */
export function taillePhoto(width: number, height: number): { width: number; height: number } {
  if (width <= PHOTO_MAX_SIDE && height <= PHOTO_MAX_SIDE) return { width, height };
  const factor = Math.min(PHOTO_MAX_SIDE / width, PHOTO_MAX_SIDE / height);
  return {
    width: Math.max(1, Math.round(width * factor)),
    height: Math.max(1, Math.round(height * factor)),
  };
}

async function encodeJpeg(picture: Blob): Promise<Uint8Array> {
  const bitmap = await createImageBitmap(picture);
  const size = taillePhoto(bitmap.width, bitmap.height);
  const canvas = document.createElement("canvas");
  canvas.width = size.width;
  canvas.height = size.height;
  const context = canvas.getContext("2d");
  if (!context) {
    bitmap.close();
    throw new Error("canvas 2d context unavailable");
  }
  context.drawImage(bitmap, 0, 0, size.width, size.height);
  bitmap.close();
  const blob = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, "image/jpeg", PHOTO_QUALITY));
  if (!blob) throw new Error("toBlob returned null");
  return new Uint8Array(await blob.arrayBuffer());
}

/** Stores a reduced JPEG copy of the picture; answers its reference "photos/<uuid>.jpg". */
export async function importPhoto(picture: Blob): Promise<string> {
  const folder = await absolutePath("photos");
  if (!(await exists(folder))) await invoke("plugin:fs|mkdir", { path: folder, recursive: true });
  const bytes = await encodeJpeg(picture);
  const name = `${crypto.randomUUID()}.jpg`;
  const path = await invoke<string>("plugin:path|join", { paths: [folder, name] });
  await writeFileBytes(path, bytes);
  return `photos/${name}`;
}

/** A URL the web view can display, or null when the reference names no picture. */
export async function resolvePhotoSrc(ref: string | null | undefined): Promise<string | null> {
  const photo = classifyPhotoRef(ref);
  if (photo.kind === "none") return null;
  if (photo.kind === "data") return photo.url;
  return assetUrl(await absolutePath(photo.path));
}

/** The picture inline as a "data:" URL (for a journal payload); never fails its caller. */
export async function photoPathToDataUrl(ref: string | null | undefined): Promise<string | null | undefined> {
  if (!ref) return ref;
  const photo = classifyPhotoRef(ref);
  if (photo.kind === "none") return null;
  if (photo.kind === "data") return photo.url;
  try {
    const path = await absolutePath(photo.path);
    if (!(await exists(path))) return null;
    return `data:image/jpeg;base64,${bytesToBase64(await readFileBytes(path))}`;
  } catch (error) {
    console.error("[photo-storage] photoPathToDataUrl échec (photo ignorée) :", error);
    return null;
  }
}

/** The Base64 text of a picture file ("photos/…"); rejects when it cannot be read. */
export async function readPhotoFileBase64(ref: string): Promise<string> {
  const photo = classifyPhotoRef(ref);
  if (photo.kind !== "file") throw new Error("photo illisible");
  return bytesToBase64(await readFileBytes(await absolutePath(photo.path)));
}

/** Removes the picture's file when there is one; never fails its caller. */
export async function deletePhoto(ref: string | null | undefined): Promise<void> {
  const photo = classifyPhotoRef(ref);
  if (photo.kind !== "file") return;
  try {
    const path = await absolutePath(photo.path);
    if (await exists(path)) await invoke("plugin:fs|remove", { path });
  } catch (error) {
    console.error("[photo-storage] delete failed:", error);
  }
}
