import { describe, expect, it } from "vitest";
import CATALOGUE_ACTIVITES from "../data/catalogue-activites.json";
import CATALOGUE_NOUVEAUTES from "../data/catalogue-nouveautes.json";
import CATALOGUE_SAISON from "../data/catalogue-saison.json";
import { TEXTES } from "../data/verifications";
import { OVERLAY_MODULES } from "../overlayModules";
import { splitDeroule, splitVariations } from "../textes";
import type { TraductionActivite } from "./types";

// Checks that every language's translation modules pass; imported by tests only.

export type Langue = "en" | "es" | "de";
type ModuleTraduit = { default: Record<string, TraductionActivite> } & Record<string, unknown>;
type Fiche = TraductionActivite & { id: string };

/** A French record with its translation. */
export type Paire = readonly [fr: Fiche, traduit: TraductionActivite];

export interface ModulesTraduits {
  base: ModuleTraduit;
  saison: ModuleTraduit;
  livret: ModuleTraduit;
}

/** One translation module with its French list and the separator of its variations. */
export interface ListeTraduite {
  nom: string;
  module: ModuleTraduit;
  francais: Fiche[];
  separateur: string;
  /** The display splits variations on both signs, so each list may hold only its own. */
  interdit: string;
  paires: Paire[];
}

export interface OptionsTraductions {
  /** The language's check that a text has kept nothing French. */
  sansFrancais: (texte: string, message: string) => void;
  /** What each variation must look like: by default, a capital first and no blank last. */
  variation?: RegExp;
  /** One test per activity for the checks of single records, rather than one per module. */
  parActivite?: boolean;
  /** The language's own tests of one module, run within that module's group. */
  enPlus?: (liste: ListeTraduite) => void;
}

function listesTraduites(langue: Langue, { base, saison, livret }: ModulesTraduits): ListeTraduite[] {
  const listes = [
    { nom: langue, module: base, francais: CATALOGUE_ACTIVITES as Fiche[], separateur: ",", interdit: ";" },
    { nom: `${langue}-saison`, module: saison, francais: CATALOGUE_SAISON as Fiche[], separateur: ";", interdit: "," },
    { nom: `${langue}-livret`, module: livret, francais: CATALOGUE_NOUVEAUTES as Fiche[], separateur: ",", interdit: ";" },
  ];
  return listes.map((l) => ({ ...l, paires: l.francais.map((fr) => [fr, l.module.default[fr.id]!] as const) }));
}

/** Runs `controle` on each of the six texts of every pair. */
export function chaqueTexte(paires: readonly Paire[], controle: (texte: string, message: string) => void): void {
  for (const [fr, traduit] of paires) for (const champ of TEXTES) controle(traduit[champ], `${fr.id} ${champ}`);
}

/** Titles of all the activities of the modules, in the order of the modules. */
export function titresTraduits(listes: readonly ListeTraduite[]): string[] {
  return listes.flatMap(({ module }) => Object.values(module.default).map((t) => t.titre));
}

function verifierTextes(fr: Fiche, traduit: TraductionActivite): void {
  expect(Object.keys(traduit).sort(), fr.id).toEqual([...TEXTES].sort());
  for (const champ of TEXTES) {
    const message = `${fr.id} ${champ}`;
    expect(typeof traduit[champ], message).toBe("string");
    expect(traduit[champ], message).toBe(traduit[champ].trim());
    expect(traduit[champ].trim() === "", message).toBe(fr[champ].trim() === "");
    if (fr[champ] !== "") expect(traduit[champ], message).not.toBe(fr[champ]);
  }
}

function verifierEtapes(fr: Fiche, traduit: TraductionActivite): void {
  const lignes = traduit.deroule.split("\n");
  expect(lignes.length, fr.id).toBe(fr.deroule.split("\n").length);
  lignes.forEach((ligne, i) => expect(ligne, fr.id).toMatch(new RegExp(`^${i + 1}\\. \\S.*\\S$`)));
  expect(splitDeroule(traduit.deroule), fr.id).toHaveLength(lignes.length);
}

const VARIATION = /^\p{Lu}.*\S$/u;

function verifierVariations(fr: Fiche, traduit: TraductionActivite, { separateur, interdit }: ListeTraduite, forme: RegExp): void {
  const variations = traduit.variations.split(separateur).map((v) => v.trim());
  for (const variation of variations) {
    expect(variation, fr.id).not.toContain(interdit);
    expect(variation, fr.id).toMatch(forme);
  }
  // The display splits on both separators: it must find the same items.
  expect(splitVariations(traduit.variations), fr.id).toEqual(variations);
  expect(variations.length, fr.id).toBe(splitVariations(fr.variations).length);
}

/**
 * The checks that the three modules of a language (core, seasonal, booklet) share, one group
 * per module; gives the modules for the language's checks of the whole catalogue.
 */
export function verifierTraductions(langue: Langue, modules: ModulesTraduits, options: OptionsTraductions): ListeTraduite[] {
  const listes = listesTraduites(langue, modules);
  describe.each(listes)("$nom", (liste) => {
    const { nom, module, francais, separateur, paires } = liste;
    const traductions = module.default;
    const chaquePaire = (titre: string, controle: (fr: Fiche, traduit: TraductionActivite) => void) => {
      if (options.parActivite) it.each(paires.map(([fr, t]) => [fr.id, fr, t] as const))(`%s ${titre}`, (_id, fr, t) => controle(fr, t));
      else it(titre, () => paires.forEach(([fr, t]) => controle(fr, t)));
    };

    it("holds exactly the ids of the French list, each also exported under its id", () => {
      expect(Object.keys(traductions).sort()).toEqual(francais.map((fr) => fr.id).sort());
      const nommes = Object.entries(module).filter(([nomExport]) => nomExport !== "default");
      expect(nommes.map(([id]) => id).sort()).toEqual(Object.keys(traductions).sort());
      for (const [id, record] of nommes) expect(record, id).toBe(traductions[id]);
    });

    it("is found by the overlay loader under its own name", async () => {
      const load = OVERLAY_MODULES[`./traductions/${nom}.ts`];
      expect(load).toBeDefined();
      expect((await load!()).default).toBe(traductions);
    });

    chaquePaire("gives six trimmed texts, empty exactly where the French one is, and never the French text itself", verifierTextes);
    chaquePaire("keeps the French steps: one numbered line per step, as many as in French", verifierEtapes);
    chaquePaire(`separates the variations with "${separateur}" only, as many as in French`, (fr, t) =>
      verifierVariations(fr, t, liste, options.variation ?? VARIATION),
    );
    chaquePaire("leaves nothing French behind", (fr, t) => chaqueTexte([[fr, t]], options.sansFrancais));
    options.enPlus?.(liste);
  });
  return listes;
}
