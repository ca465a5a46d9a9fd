import type { PhotoDuRapport } from "./documentTypes";

// The photos of a report as the PDF engine can draw them, prepared on the page (which has a
// canvas) before the document is laid out, here or in the layout's worker.

/** WebP is not drawn by the PDF engine: such a picture is re-encoded as JPEG when a canvas exists. */
async function photoDessinable(photo: PhotoDuRapport): Promise<PhotoDuRapport | null> {
  if (!photo.dataUrl.startsWith("data:image/webp")) return photo;
  if (typeof document === "undefined" || typeof createImageBitmap !== "function") return null;
  try {
    const image = await createImageBitmap(await (await fetch(photo.dataUrl)).blob());
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const contexte = canvas.getContext("2d");
    if (!contexte) return null;
    contexte.drawImage(image, 0, 0);
    image.close();
    return { ...photo, dataUrl: canvas.toDataURL("image/jpeg", 0.85) };
  } catch (error) {
    console.warn("[daily-report-pdf] photo WebP non convertie (ignorée) :", error);
    return null;
  }
}

/** The first two photos (the document draws no more), each drawable, or left out when it cannot be. */
export async function photosDessinables(photos: readonly PhotoDuRapport[]): Promise<PhotoDuRapport[]> {
  const prises = await Promise.all(photos.slice(0, 2).map(photoDessinable));
  return prises.filter((p): p is PhotoDuRapport => p !== null);
}
