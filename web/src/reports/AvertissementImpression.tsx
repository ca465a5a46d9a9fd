import { TriangleAlert } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { useTranslation } from "../i18n";
import { photosMomentRepo } from "../today/photosMoment";
import { caracteresNonImprimables } from "./couverturePolices";
import { photosPourCompteRendu } from "./dossierExport";

// Said before generating: the characters of the report's texts that its typefaces cannot draw
// (an emoji the page cannot draw, a script the document has no letters for). Nothing is left
// out of the document without a word.

export interface AvertissementImpressionProps {
  enfantId: number;
  dateIso: string;
  /** Every text that goes into the document as typed: names, the form's fields, activities. */
  textes: readonly (string | null | undefined)[];
}

export function AvertissementImpression({ enfantId, dateIso, textes }: AvertissementImpressionProps) {
  const { t } = useTranslation();
  const [legendes, setLegendes] = useState<string[]>([]);

  useEffect(() => {
    let actif = true;
    photosMomentRepo.listPourEnfantEtJour(enfantId, dateIso).then(
      (photos) => {
        if (actif) setLegendes(photosPourCompteRendu(photos).map((p) => p.legende ?? ""));
      },
      () => undefined,
    );
    return () => {
      actif = false;
    };
  }, [enfantId, dateIso]);

  const manquants = useMemo(() => caracteresNonImprimables([...textes, ...legendes]), [textes, legendes]);
  if (manquants.length === 0) return null;
  return (
    <p role="status" data-testid="crj-non-imprimables" className="flex items-start gap-2 text-sm text-destructive">
      <TriangleAlert aria-hidden="true" className="mt-0.5 size-4 shrink-0" />
      {t("aujourdhui.crj.non_imprimables", { caracteres: manquants.join(" ") })}
    </p>
  );
}
