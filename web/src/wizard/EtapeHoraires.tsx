import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { cn } from "../ui/cn";
import { TimeField } from "../ui/TimeField";
import { HEURE_ACCUEIL_DEFAUT, HEURE_DEPART_DEFAUT } from "../profile/plages";
import { loadWizardHoraires, saveWizardHoraires, verifierHorairesWizard, type ErreurHoraires } from "./donnees";
import { StepFooter, StepTitle, type StepProps } from "./WizardFrame";

export function EtapeHoraires({ next, prev, busy }: StepProps) {
  const { t } = useTranslation();
  const [accueil, setAccueil] = useState(HEURE_ACCUEIL_DEFAUT);
  const [depart, setDepart] = useState(HEURE_DEPART_DEFAUT);
  const [erreur, setErreur] = useState<ErreurHoraires | null>(null);
  const touched = useRef(false);

  useEffect(() => {
    let alive = true;
    loadWizardHoraires().then(
      (h) => {
        if (!alive || touched.current) return;
        setAccueil(h.heureAccueil);
        setDepart(h.heureDernierDepart);
      },
      (error: unknown) => console.error("[wizard] loading the hours failed:", error),
    );
    return () => {
      alive = false;
    };
  }, []);

  function submit() {
    const probleme = verifierHorairesWizard(accueil, depart);
    setErreur(probleme);
    if (probleme) return;
    void next(() => saveWizardHoraires(accueil, depart));
  }

  const edit = (set: (v: string) => void) => (valeur: string) => {
    touched.current = true;
    setErreur(null);
    set(valeur);
  };

  return (
    <form
      onSubmit={(e) => {
        e.preventDefault();
        submit();
      }}
    >
      <StepTitle title={t("wizard.horaires.title")} />
      <div className="grid gap-6 sm:grid-cols-2">
        <TimeField
          label={t("wizard.horaires.labelAccueil")}
          value={accueil}
          onChange={edit(setAccueil)}
          className={cn("h-16 text-2xl font-semibold", erreur === "invalide" && "border-destructive")}
          aria-invalid={erreur === "invalide" || undefined}
          data-testid="wizard-heure-accueil"
        />
        <TimeField
          label={t("wizard.horaires.labelDepart")}
          value={depart}
          onChange={edit(setDepart)}
          className={cn("h-16 text-2xl font-semibold", erreur !== null && "border-destructive")}
          aria-invalid={erreur !== null || undefined}
          data-testid="wizard-heure-depart"
        />
      </div>
      {erreur && (
        <p role="alert" className="mt-4 rounded-block bg-destructive/10 px-4 py-3 text-sm font-semibold text-destructive" data-testid="wizard-horaires-erreur">
          {t(`wizard.horaires.erreur.${erreur}`)}
        </p>
      )}
      <StepFooter onPrev={prev} onNext={submit} busy={busy} />
    </form>
  );
}
