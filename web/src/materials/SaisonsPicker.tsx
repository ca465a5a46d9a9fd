import { SAISONS } from "../calendar/tables";
import type { SaisonId } from "../calendar/types";
import { useTranslation } from "../i18n";
import { choisirCouleurTexte } from "../ui/colors";

export interface SaisonsPickerProps {
  selected: ReadonlySet<SaisonId>;
  onToggle: (id: SaisonId) => void;
}

// One pill per season in the calendar's colours: filled when chosen, outlined otherwise.
export function SaisonsPicker({ selected, onToggle }: SaisonsPickerProps) {
  const { t } = useTranslation();
  return (
    <div className="flex flex-col gap-2">
      <div className="flex flex-wrap gap-2" data-testid="saisons-picker">
        {SAISONS.map((saison) => {
          const couleur = saison.palette.couleurs[0] ?? "#64748B";
          const choisie = selected.has(saison.id);
          const texte = choisie ? (choisirCouleurTexte(couleur, saison.palette.texte)?.couleur ?? "#FFFFFF") : couleur;
          return (
            <button
              key={saison.id}
              type="button"
              aria-pressed={choisie}
              data-saison={saison.id}
              onClick={() => onToggle(saison.id)}
              className="inline-flex cursor-pointer items-center gap-2 rounded-full border-2 px-3 py-1 text-sm font-semibold transition"
              style={{ borderColor: couleur, backgroundColor: choisie ? couleur : "transparent", color: texte }}
            >
              <span aria-hidden="true" className="size-2 rounded-full" style={{ backgroundColor: texte }} />
              {t(`calendrier.saison.${saison.id}`)}
            </button>
          );
        })}
      </div>
      <p className="text-xs text-muted-foreground">
        {selected.size === 0 ? t("materiel.form.saisons.aucune") : t("materiel.form.saisons.explication")}
      </p>
    </div>
  );
}
