import type { TFunction } from "i18next";
import { useEffect, useState } from "react";
import { getAiClient } from "../ai/aiClient";
import { normalizeMaterielSuggestion, type SuggestionMateriel } from "../ai/normalisation";
import { photoPourIa } from "../ai/photoPourIa";
import { toast } from "../ui/toast";
import type { ThemeMateriel } from "./types";

export interface MaterielSuggestionOptions {
  open: boolean;
  nom: string;
  photoPath: string | null;
  language: string;
  themes: readonly ThemeMateriel[];
  t: TFunction;
  /** Receives the normalised answer; `avecNom` only for a photo suggestion. */
  onApply: (suggestion: SuggestionMateriel, avecNom: boolean) => void;
}

// The material form's two AI actions; they share one flag, so one suggestion runs at a time.
// A failure tells her in her words; the technical reason goes to the log.
export function useMaterielSuggestion({ open, nom, photoPath, language, themes, t, onApply }: MaterielSuggestionOptions) {
  const [aiJustification, setJustification] = useState<string | null>(null);
  const [suggesting, setSuggesting] = useState(false);

  useEffect(() => {
    if (open) setJustification(null);
  }, [open]);

  const appliquer = (s: SuggestionMateriel, avecNom: boolean) => {
    onApply(s, avecNom);
    setJustification(s.justification);
  };

  const applySuggestion = async () => {
    if (nom.trim() === "") {
      toast.error(t("materiel.form.ai.name.required"));
      return;
    }
    setSuggesting(true);
    setJustification(null);
    try {
      const reponse = await getAiClient().suggestMateriel(nom, language);
      appliquer(normalizeMaterielSuggestion(reponse, themes), false);
    } catch (error) {
      console.error("[MaterielFormModal] suggestion failed:", error);
      toast.error(t("materiel.form.ai.error"));
    } finally {
      setSuggesting(false);
    }
  };

  const applyPhotoSuggestion = async () => {
    if (!photoPath) {
      toast.error(t("materiel.form.ai.photo.required"));
      return;
    }
    setSuggesting(true);
    setJustification(null);
    try {
      const photo = await photoPourIa(photoPath, "echouer");
      if (!photo) throw new Error("photo illisible");
      const reponse = await getAiClient().suggestMaterielFromPhoto(photo.base64, photo.mime, language);
      appliquer(normalizeMaterielSuggestion(reponse, themes), true);
    } catch (error) {
      console.error("[MaterielFormModal] photo suggestion failed:", error);
      toast.error(t("materiel.form.ai.error"));
    } finally {
      setSuggesting(false);
    }
  };

  return { aiJustification, suggesting, applySuggestion, applyPhotoSuggestion };
}
