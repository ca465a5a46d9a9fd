// The one channel to the desktop host: a WebKit message handler that answers each message
// with a JSON text {ok, value} or {ok: false, error}.

interface HostHandler {
  postMessage(message: string): Promise<unknown>;
}

declare global {
  interface Window {
    webkit?: { messageHandlers?: { grelune?: HostHandler } };
    /** Given by the host to its own page at each start; raw-bytes requests carry it. */
    __greluneBridgeToken?: string;
  }
}

export type InvokeArgs = Record<string, unknown>;

/** A failure answered by the host: its message is the host's error text, unchanged. */
export class HostError extends Error {
  override name = "HostError";
}

function handler(): HostHandler | undefined {
  if (typeof window === "undefined") return undefined;
  return window.webkit?.messageHandlers?.grelune;
}

/** True when the page runs inside the desktop host (its message handler exists). */
export function isDesktopHost(): boolean {
  return handler() !== undefined;
}

export async function invoke<T>(cmd: string, args: InvokeArgs = {}): Promise<T> {
  const host = handler();
  if (!host) throw new Error(`desktop host unavailable (${cmd})`);
  return answerOf<T>(cmd, host.postMessage(JSON.stringify({ cmd, args })));
}

/** The host's answer to `cmd`, already sent: its value, or its error thrown. */
export async function answerOf<T>(cmd: string, sent: Promise<unknown>): Promise<T> {
  const raw = await sent;
  let reply: { ok?: unknown; value?: unknown; error?: unknown };
  try {
    reply = JSON.parse(String(raw)) as typeof reply;
  } catch {
    throw new HostError(`unreadable answer to ${cmd}`);
  }
  if (reply.ok === true) return reply.value as T;
  throw new HostError(typeof reply.error === "string" ? reply.error : `${cmd} failed`);
}

/** Where the page sends the host file contents as raw bytes (a request body on its own origin). */
export const BYTES_URL = "app://localhost/ipc/";

export interface BytesOptions {
  /** The request's body: the bytes to write. */
  body?: Uint8Array;
  append?: boolean;
}

/**
 * A file operation whose contents travel as raw bytes rather than Base64 inside a message: the
 * path goes percent-encoded in the header `path`, the bytes as the body, and the host answers
 * the file's bytes (a read) or nothing. The host runs it off the window's thread, with the
 * same capability and scope checks as `invoke`, once the header `bridge-token` shows the request
 * comes from its own page.
 */
export async function invokeBytes(cmd: string, path: string, options: BytesOptions = {}): Promise<Uint8Array> {
  if (!handler()) throw new Error(`desktop host unavailable (${cmd})`);
  const headers: Record<string, string> = {
    "bridge-token": window.__greluneBridgeToken ?? "",
    path: encodeURIComponent(path),
  };
  if (options.append) headers.append = "true";
  const answer = await fetch(BYTES_URL + encodeURIComponent(cmd), {
    method: "POST",
    headers,
    body: options.body as BodyInit | undefined,
  });
  if (!answer.ok) throw new HostError((await answer.text()) || `${cmd} failed`);
  return new Uint8Array(await answer.arrayBuffer());
}

/** The URL through which the web view shows a local file (percent-encoded per segment). */
export function assetUrl(absPath: string): string {
  const segments = absPath.split("/").filter((s, i) => i > 0 || s !== "");
  return "asset://localhost/" + segments.map(encodeURIComponent).join("/");
}

const ALPHABET = Uint8Array.from("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/", (c) => c.charCodeAt(0));
const PAD = 61; // "="

/**
 * Standard Base64 of raw bytes. Encoded into a byte buffer and decoded once as text: a whole
 * backup archive (tens of megabytes) goes through here, where building a string of char codes
 * for btoa costs seconds.
 */
export function bytesToBase64(bytes: Uint8Array): string {
  const out = new Uint8Array(Math.ceil(bytes.length / 3) * 4);
  let o = 0;
  let i = 0;
  for (; i + 2 < bytes.length; i += 3) {
    const n = (bytes[i]! << 16) | (bytes[i + 1]! << 8) | bytes[i + 2]!;
    out[o++] = ALPHABET[n >>> 18]!;
    out[o++] = ALPHABET[(n >>> 12) & 63]!;
    out[o++] = ALPHABET[(n >>> 6) & 63]!;
    out[o++] = ALPHABET[n & 63]!;
  }
  const rest = bytes.length - i;
  if (rest > 0) {
    const n = (bytes[i]! << 16) | (rest === 2 ? bytes[i + 1]! << 8 : 0);
    out[o] = ALPHABET[n >>> 18]!;
    out[o + 1] = ALPHABET[(n >>> 12) & 63]!;
    out[o + 2] = rest === 2 ? ALPHABET[(n >>> 6) & 63]! : PAD;
    out[o + 3] = PAD;
  }
  return new TextDecoder("latin1").decode(out);
}

export function base64ToBytes(base64: string): Uint8Array {
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i += 1) bytes[i] = text.charCodeAt(i);
  return bytes;
}
