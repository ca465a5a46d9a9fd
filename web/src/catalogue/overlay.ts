import { OVERLAY_MODULES, TEXTES_MATERIEL, type OverlayModule, type TextesMateriel } from "./overlayModules";
import type { Activite, TextesActivite } from "./types";

// English, Spanish and German texts of the catalogue, laid over the French records after
// they are read. Three modules per language, loaded on first use and kept for the page.

const PARTIES = ["", "-saison", "-livret"] as const;
const LANGUES_TRADUITES = new Set(["en", "es", "de"]);
const CHAMPS: readonly (keyof TextesActivite)[] = [
  "titre",
  "materiel_texte",
  "deroule",
  "benefices",
  "variations",
  "conseils_securite",
];

let codeEnVigueur: string | null = null;
let overlay: ReadonlyMap<string, Partial<TextesActivite>> = new Map();
/** The last language asked for: a slower load for an earlier language is not installed. */
let codeDemande: string | null = null;
const charges = new Map<string, OverlayModule["default"]>();

async function chargerModule(nom: string): Promise<OverlayModule["default"]> {
  const deja = charges.get(nom);
  if (deja) return deja;
  const load = OVERLAY_MODULES[`./traductions/${nom}.ts`];
  if (!load) throw new Error(`module de traduction ${nom} introuvable`);
  const records = (await load()).default;
  charges.set(nom, records);
  return records;
}

async function chargerLangue(code: string): Promise<Map<string, Partial<TextesActivite>>> {
  const map = new Map<string, Partial<TextesActivite>>();
  if (!LANGUES_TRADUITES.has(code)) return map;
  // The parts load together, then lie in their order.
  const parties = await Promise.all(PARTIES.map((partie) => chargerModule(`${code}${partie}`)));
  for (const records of parties) {
    for (const [id, record] of Object.entries(records)) map.set(id, record);
  }
  return map;
}

type MaterielsTraduits = ReadonlyMap<string, TextesMateriel[string]>;

let materielsTraduits: Promise<MaterielsTraduits> | null = null;

/**
 * Each activity's material text in English, Spanish and German, whatever the interface
 * language: the planner matches a material named in one of them against that language's
 * texts. Loaded once for the page; a failed load gives none (French alone is matched) and is
 * tried again at the next call.
 */
export function loadMaterielsTraduits(): Promise<MaterielsTraduits> {
  materielsTraduits ??= TEXTES_MATERIEL().then(
    (module) => new Map(Object.entries(module.default)),
    (error: unknown) => {
      console.warn("[activites] textes de matériel traduits non chargés :", error);
      materielsTraduits = null;
      return new Map();
    },
  );
  return materielsTraduits;
}

/** Makes the overlay of a language the one in force; never fails (French stays on failure). */
export async function ensureActiviteTranslations(langue: string): Promise<void> {
  const code = langue.slice(0, 2).toLowerCase();
  codeDemande = code;
  if (code === codeEnVigueur) return;
  let map: ReadonlyMap<string, Partial<TextesActivite>>;
  try {
    map = code === "fr" ? new Map() : await chargerLangue(code);
  } catch (error) {
    console.warn("[activites] traductions non chargées, on reste en français :", error);
    map = new Map();
  }
  if (codeDemande !== code) return;
  overlay = map;
  codeEnVigueur = code;
}

/** The record with the texts of the overlay in force; the record itself when it has none. */
export function applyActiviteTranslation<T extends Activite>(activite: T): T {
  const traduction = overlay.get(activite.id);
  if (!traduction) return activite;
  const copie = { ...activite };
  for (const champ of CHAMPS) {
    const valeur = traduction[champ];
    if (typeof valeur === "string" && valeur.trim() !== "") copie[champ] = valeur;
  }
  return copie;
}
