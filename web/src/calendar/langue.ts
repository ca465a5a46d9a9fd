import type { LangueCalendrier, Portee } from "./types";

/** The calendar language of an interface language ("de-AT" gives "de"); French otherwise. */
export function langueCalendrier(langue: string | null | undefined): LangueCalendrier {
  const code = (langue ?? "").slice(0, 2).toLowerCase();
  return code === "en" || code === "es" || code === "de" ? code : "fr";
}

export function porteeConvient(portee: Portee, langue: LangueCalendrier): boolean {
  return portee === "socle" || portee === langue;
}
