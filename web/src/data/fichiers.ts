import { invokeBytes } from "../app/bridge";

// File contents to and from the host as raw bytes, never as Base64 inside a message: a photo or
// a document crosses once, and the window's thread never parses it.

/** The whole file's bytes. */
export function readFileBytes(path: string): Promise<Uint8Array> {
  return invokeBytes("plugin:fs|read_file", path);
}

/** Writes the file whole (a replaced file is swapped in at once), or appends to it. */
export async function writeFileBytes(path: string, bytes: Uint8Array, options: { append?: boolean } = {}): Promise<void> {
  await invokeBytes("plugin:fs|write_file", path, { body: bytes, append: options.append });
}
