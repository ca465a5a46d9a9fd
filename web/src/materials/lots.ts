import { getAiClient } from "../ai/aiClient";
import { normalizeMaterielSuggestion, type SuggestionMateriel } from "../ai/normalisation";
import { photoPourIa } from "../ai/photoPourIa";
import { updateMateriel } from "./materiel";
import { listThemesMateriel } from "./themes";
import type { Materiel, MaterielInput, ThemeMateriel } from "./types";
import { create } from "zustand";

// The two batch runs of the materials page: strictly one material after the other, so at most
// one AI request of the page is in flight. One run at a time for the whole page; stopping one
// ends it after the material in hand, and what was already completed stays.

export interface ResultatLot {
  id: number;
  nom: string;
  statut: "completee" | "echec";
  erreur?: string;
}

export interface ProgressionLot {
  faites: number;
  total: number;
  enCours: string;
}

export type ExecuterLot = (
  materiels: readonly Materiel[],
  language: string,
  onProgress: (p: ProgressionLot) => void,
) => Promise<ResultatLot[]>;

interface EtatLot {
  enCours: boolean;
  arretDemande: boolean;
}

export const useLotStore = create<EtatLot>(() => ({ enCours: false, arretDemande: false }));

export function arreterLot(): void {
  if (useLotStore.getState().enCours) useLotStore.setState({ arretDemande: true });
}

export class LotDejaEnCours extends Error {
  override name = "LotDejaEnCours";
}

type Traitement = (m: Materiel, themes: ThemeMateriel[], language: string) => Promise<void>;

async function executer(
  materiels: readonly Materiel[],
  language: string,
  onProgress: (p: ProgressionLot) => void,
  traiter: Traitement,
  etiquette: string,
): Promise<ResultatLot[]> {
  if (useLotStore.getState().enCours) throw new LotDejaEnCours("a batch run is already going");
  useLotStore.setState({ enCours: true, arretDemande: false });
  const resultats: ResultatLot[] = [];
  try {
    const themes = await listThemesMateriel();
    for (const m of materiels) {
      if (useLotStore.getState().arretDemande) break;
      onProgress({ faites: resultats.length, total: materiels.length, enCours: m.nom });
      try {
        await traiter(m, themes, language);
        resultats.push({ id: m.id, nom: m.nom, statut: "completee" });
      } catch (error) {
        console.error(`[${etiquette}] « ${m.nom} » ${etiquette === "completion-ia" ? "non complétée" : "non classée"} :`, error);
        resultats.push({ id: m.id, nom: m.nom, statut: "echec", erreur: error instanceof Error ? error.message : String(error) });
      }
    }
    onProgress({ faites: resultats.length, total: materiels.length, enCours: "" });
    return resultats;
  } finally {
    useLotStore.setState({ enCours: false, arretDemande: false });
  }
}

const champs = (m: Materiel): MaterielInput => ({
  nom: m.nom,
  photo_path: m.photo_path,
  themes: m.themes,
  categories: m.categories,
  saisons: m.saisons,
  age_min_mois: m.age_min_mois,
  lieu: m.lieu,
  notes: m.notes,
});

async function suggestion(m: Materiel, themes: ThemeMateriel[], language: string, avecPhoto: boolean) {
  const ia = getAiClient();
  const photo = avecPhoto ? await photoPourIa(m.photo_path, "ignorer") : null;
  const reponse = photo
    ? await ia.suggestMaterielFromPhoto(photo.base64, photo.mime, language)
    : await ia.suggestMateriel(m.nom, language);
  return normalizeMaterielSuggestion(reponse, themes);
}

/** Fills themes, seasons, age, place and notes; never the name, the photo or the categories. */
export function completer(m: Materiel, s: SuggestionMateriel): MaterielInput {
  return {
    ...champs(m),
    themes: s.themes,
    saisons: s.saisons,
    age_min_mois: s.age_min_mois,
    lieu: s.lieu,
    notes: s.notes ?? m.notes,
  };
}

export const runCompletionIa: ExecuterLot = (materiels, language, onProgress) =>
  executer(
    materiels,
    language,
    onProgress,
    async (m, themes, lang) => {
      await updateMateriel(m.id, completer(m, await suggestion(m, themes, lang, true)));
    },
    "completion-ia",
  );

export const runSaisonsLot: ExecuterLot = (materiels, language, onProgress) =>
  executer(
    materiels,
    language,
    onProgress,
    async (m, themes, lang) => {
      const { saisons } = await suggestion(m, themes, lang, false);
      if (saisons.length > 0) await updateMateriel(m.id, { ...champs(m), saisons });
    },
    "saisons-lot",
  );
