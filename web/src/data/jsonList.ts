// List columns stored as JSON text are read leniently: anything that is not a JSON array
// reads as an empty list, so one damaged row never breaks a screen.

export function lireListeJson(text: unknown): unknown[] {
  if (typeof text !== "string" || text === "") return [];
  try {
    const value: unknown = JSON.parse(text);
    return Array.isArray(value) ? value : [];
  } catch {
    return [];
  }
}
