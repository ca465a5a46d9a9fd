// The profile picture is kept whole, inline in its row, so its file size is capped.

export const PHOTO_PROFIL_MAX_OCTETS = 500 * 1024;

export function photoProfilTropLourde(file: Blob): boolean {
  return file.size > PHOTO_PROFIL_MAX_OCTETS;
}

/** The file's bytes as a "data:" URL. */
export function lireCommeDataUrl(file: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => {
      if (typeof reader.result === "string" && reader.result.startsWith("data:")) resolve(reader.result);
      else reject(new Error("unreadable picture"));
    };
    reader.onerror = () => reject(reader.error ?? new Error("unreadable picture"));
    reader.readAsDataURL(file);
  });
}
