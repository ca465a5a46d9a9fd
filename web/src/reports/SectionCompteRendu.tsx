import { FileText } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "../i18n";
import type { PlagePlanifiee } from "../planning/modele";
import { Button } from "../ui/Button";
import { activitesPourCompteRendu, type NotationDuJour } from "./activitesDuJour";
import { CompteRenduJourModal } from "./CompteRenduJourModal";

// The today screen's daily report section: one button per child present, each opening that
// child's report of the day.

export interface SectionCompteRenduProps {
  enfants: readonly { id: number; prenom: string }[];
  amPrenom: string;
  dateIso: string;
  plages: readonly PlagePlanifiee[];
  notations: ReadonlyMap<string, NotationDuJour>;
  couleurSaison: string | null;
}

export function SectionCompteRendu(props: SectionCompteRenduProps) {
  const { t } = useTranslation();
  const [ouvert, setOuvert] = useState<{ id: number; prenom: string } | null>(null);
  const activites = useMemo(
    () => (ouvert ? activitesPourCompteRendu(props.plages, ouvert.id, props.notations) : []),
    [ouvert, props.plages, props.notations],
  );
  return (
    <section className="no-print flex flex-col gap-3 rounded-block border border-border bg-card p-5 shadow-soft" data-testid="compte-rendu-section">
      <div className="flex items-center gap-2">
        <FileText aria-hidden="true" className="size-5 text-primary" />
        <h2 className="text-lg font-bold">{t("aujourdhui.page.compte_rendu_titre")}</h2>
      </div>
      <p className="text-sm text-muted-foreground">{t("aujourdhui.page.compte_rendu_desc")}</p>
      <div className="flex flex-wrap gap-2">
        {props.enfants.map((e) => (
          <Button key={e.id} variant="secondary" size="sm" data-testid="compte-rendu-enfant" onClick={() => setOuvert(e)}>
            {e.prenom}
          </Button>
        ))}
      </div>
      {ouvert && (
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
      )}
    </section>
  );
}
