import { listMaterielDuJour, type PlageAvecActivite } from "../catalogue/materielActivite";
import type { MappingMateriel } from "../catalogue/types";
import { useTranslation } from "../i18n";
import type { Materiel } from "../materials/types";
import { ImageMateriel } from "../materials/ImageMateriel";

export interface MaterielDuJourPrintProps {
  plages: readonly PlageAvecActivite[];
  materielDispo: readonly Materiel[];
  mappingMateriel: MappingMateriel;
}

/** The materials of the whole day, on paper only. */
export function MaterielDuJourPrint({ plages, materielDispo, mappingMateriel }: MaterielDuJourPrintProps) {
  const { t } = useTranslation();
  const materiels = listMaterielDuJour(plages, materielDispo, mappingMateriel);
  if (materiels.length === 0) return null;
  return (
    <section className="print-only print-keep" data-testid="materiel-du-jour-print">
      <h2 className="mb-3 text-xl">{t("aujourdhui.materiel_print.titre", { n: materiels.length })}</h2>
      <ul className="grid grid-cols-6 gap-3">
        {materiels.map((m) => (
          <li key={m.id} className="flex flex-col gap-1">
            <div className="aspect-square overflow-hidden rounded-md border border-black">
              <ImageMateriel materiel={m} />
            </div>
            <span className="line-clamp-2 text-xs">{m.nom}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}
