import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { ConfirmDialog } from "./ConfirmDialog";

// A dialog holding typed text does not close on Escape, the dimmed background or × without
// asking: what was typed would be gone when it opens again.

/** Whether two states of a form differ; sets compare by their members, in any order. */
export function saisieModifiee(avant: unknown, apres: unknown): boolean {
  const plat = (v: unknown) =>
    JSON.stringify(v, (_cle, valeur: unknown) => (valeur instanceof Set ? [...(valeur as Set<unknown>)].map(String).sort() : valeur));
  return plat(avant) !== plat(apres);
}

/**
 * `demanderFermeture` closes at once when nothing was typed, and otherwise asks first;
 * `confirmation` is the question, to be placed beside the dialog.
 */
export function useFermetureGardee(modifiee: boolean, fermer: () => void): { demanderFermeture: () => void; confirmation: ReactNode } {
  const { t } = useTranslation();
  const [question, setQuestion] = useState(false);
  const demanderFermeture = () => {
    if (modifiee) setQuestion(true);
    else fermer();
  };
  const confirmation = (
    <ConfirmDialog
      open={question}
      onOpenChange={setQuestion}
      tone="danger"
      title={t("common.quitter.titre")}
      description={t("common.quitter.description")}
      confirmLabel={t("common.quitter.confirmer")}
      cancelLabel={t("common.quitter.rester")}
      onConfirm={() => {
        setQuestion(false);
        fermer();
      }}
    />
  );
  return { demanderFermeture, confirmation };
}
