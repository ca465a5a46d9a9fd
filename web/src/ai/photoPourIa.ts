import { classifyPhotoRef, isDataUrl, parseDataUrl, readPhotoFileBase64 } from "../data/photos";

// The picture of a material as the AI commands take it: the Base64 part and type of a "data:"
// URL, or a stored file read whole under the type "image/jpeg" (every imported photo is a JPEG).

export interface PhotoIa {
  base64: string;
  mime: string;
}

/**
 * Null when the material has no picture, or when its "data:" URL cannot be parsed and
 * `dataIllisible` is "ignorer"; rejects when a file cannot be read.
 */
export async function photoPourIa(
  ref: string | null | undefined,
  dataIllisible: "ignorer" | "echouer",
): Promise<PhotoIa | null> {
  if (!ref) return null;
  if (isDataUrl(ref)) {
    const parsed = parseDataUrl(ref);
    if (parsed) return { base64: parsed.base64, mime: parsed.mime };
    if (dataIllisible === "echouer") throw new Error("photo illisible");
    return null;
  }
  if (classifyPhotoRef(ref).kind !== "file") {
    if (dataIllisible === "echouer") throw new Error("photo illisible");
    return null;
  }
  return { base64: await readPhotoFileBase64(ref), mime: "image/jpeg" };
}
