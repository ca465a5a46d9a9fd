// Columns stored as JSON text are read leniently: an unreadable text reads as undefined, and a
// list that is not a JSON array as an empty list, so one damaged row never breaks a screen.

/** The value of a JSON text, or undefined when the text is absent or unreadable. */
export function lireJson(text: string | null | undefined): unknown {
  if (!text) return undefined;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}

export function lireListeJson(text: unknown): unknown[] {
  const value = typeof text === "string" ? lireJson(text) : undefined;
  return Array.isArray(value) ? value : [];
}
