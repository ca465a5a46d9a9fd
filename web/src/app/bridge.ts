// The one channel to the desktop host: a WebKit message handler that answers each message
// with a JSON text {ok, value} or {ok: false, error}.

interface HostHandler {
  postMessage(message: string): Promise<unknown>;
}

declare global {
  interface Window {
    webkit?: { messageHandlers?: { grelune?: HostHandler } };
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
  const raw = await host.postMessage(JSON.stringify({ cmd, args }));
  let reply: { ok?: unknown; value?: unknown; error?: unknown };
  try {
    reply = JSON.parse(String(raw)) as typeof reply;
  } catch {
    throw new HostError(`unreadable answer to ${cmd}`);
  }
  if (reply.ok === true) return reply.value as T;
  throw new HostError(typeof reply.error === "string" ? reply.error : `${cmd} failed`);
}

/** The URL through which the web view shows a local file (percent-encoded per segment). */
export function assetUrl(absPath: string): string {
  const segments = absPath.split("/").filter((s, i) => i > 0 || s !== "");
  return "asset://localhost/" + segments.map(encodeURIComponent).join("/");
}

const SLICE = 32_768;

/** Standard Base64 of raw bytes, built slice by slice so large pictures do not overflow. */
export function bytesToBase64(bytes: Uint8Array): string {
  const parts: string[] = [];
  for (let i = 0; i < bytes.length; i += SLICE) {
    parts.push(String.fromCharCode(...bytes.subarray(i, i + SLICE)));
  }
  return btoa(parts.join(""));
}

export function base64ToBytes(base64: string): Uint8Array {
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i += 1) bytes[i] = text.charCodeAt(i);
  return bytes;
}
