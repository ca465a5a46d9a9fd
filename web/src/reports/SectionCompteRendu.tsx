import { FileText } from "lucide-react";
import { lazy, Suspense, useMemo, useState } from "react";
import { useTranslation } from "../i18n";
import type { PlagePlanifiee } from "../planning/modele";
import { ratingRepo } from "../children/ratings";
import { cleNotation } from "../children/useTodayRatings";
import { Button } from "../ui/Button";
import { activitesPourCompteRendu, type NotationDuJour } from "./activitesDuJour";

// The today screen's daily report section: one button per child present, each opening that
// child's report of the day.

// The dialog and what it needs are fetched at its first opening, not with the today screen.
const CompteRenduJourModal = lazy(() => import("./CompteRenduJourModal").then((m) => ({ default: m.CompteRenduJourModal })));

export interface SectionCompteRenduProps {
  enfants: readonly { id: number; prenom: string }[];
  amPrenom: string;
  dateIso: string;
  plages: readonly PlagePlanifiee[];
  couleurSaison: string | null;
}

export function SectionCompteRendu(props: SectionCompteRenduProps) {
  const { t } = useTranslation();
  const [ouvert, setOuvert] = useState<{ id: number; prenom: string } | null>(null);
  const [notations, setNotations] = useState<ReadonlyMap<string, NotationDuJour>>(new Map());
  const activites = useMemo(
    () => (ouvert ? activitesPourCompteRendu(props.plages, ouvert.id, notations) : []),
    [ouvert, props.plages, notations],
  );

  // The day's ratings are read when a report opens: the cards may have changed them since.
  async function ouvrir(enfant: { id: number; prenom: string }) {
    try {
      const liste = await ratingRepo.listForDay(props.dateIso);
      setNotations(new Map(liste.map((n) => [cleNotation(n.plageId, n.enfantId), n])));
    } catch (error) {
      console.warn("[CompteRenduJourModal] notes du jour illisibles :", error);
      setNotations(new Map());
    }
    setOuvert(enfant);
  }
  return (
    <section className="no-print flex flex-col gap-3 rounded-block border border-border bg-card p-5 shadow-soft" data-testid="compte-rendu-section">
      <div className="flex items-center gap-2">
        <FileText aria-hidden="true" className="size-5 text-primary" />
        <h2 className="text-lg font-bold">{t("aujourdhui.page.compte_rendu_titre")}</h2>
      </div>
      <p className="text-sm text-muted-foreground">{t("aujourdhui.page.compte_rendu_desc")}</p>
      <div className="flex flex-wrap gap-2">
        {props.enfants.map((e) => (
          <Button key={e.id} variant="secondary" size="sm" data-testid="compte-rendu-enfant" onClick={() => void ouvrir(e)}>
            {e.prenom}
          </Button>
        ))}
      </div>
      {ouvert && (
        <Suspense fallback={null}>
        <CompteRenduJourModal
          open
          onOpenChange={(o) => {
            if (!o) setOuvert(null);
          }}
          enfantId={ouvert.id}
          enfantPrenom={ouvert.prenom}
          amPrenom={props.amPrenom}
          dateIso={props.dateIso}
          activites={activites}
          couleurSaison={props.couleurSaison}
        />
        </Suspense>
      )}
    </section>
  );
}
