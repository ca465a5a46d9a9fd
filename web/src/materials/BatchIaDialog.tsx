import { memo, useEffect, useState } from "react";
import { useTranslation } from "../i18n";
import { Button } from "../ui/Button";
import { Modal, ModalDescription, ModalFooter, ModalHeader, ModalTitle } from "../ui/Modal";
import { arreterLot, useLotStore, type ExecuterLot, type ProgressionLot, type ResultatLot } from "./lots";
import type { Materiel } from "./types";

export interface BatchIaDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  fiches: readonly Materiel[];
  prefixe: "materiel.completion" | "materiel.saisons_lot";
  executer: ExecuterLot;
  onTermine: () => void | Promise<void>;
}

type Etape = "confirmation" | "en_cours" | "bilan";

// Confirm, watch the progress material by material, then read the summary. A run goes on when
// the dialog is closed; only the stop button ends it early. Typing on the page behind does not
// redraw it.
export const BatchIaDialog = memo(function BatchIaDialog({ open, onOpenChange, fiches, prefixe, executer, onTermine }: BatchIaDialogProps) {
  const { t, i18n } = useTranslation();
  const [etape, setEtape] = useState<Etape>("confirmation");
  const [progression, setProgression] = useState<ProgressionLot>({ faites: 0, total: 0, enCours: "" });
  const [resultats, setResultats] = useState<ResultatLot[]>([]);
  const lotEnCours = useLotStore((s) => s.enCours);
  const arretDemande = useLotStore((s) => s.arretDemande);

  useEffect(() => {
    if (!open) return;
    setEtape((avant) => (avant === "en_cours" ? avant : "confirmation"));
    if (etape !== "en_cours") {
      setProgression({ faites: 0, total: 0, enCours: "" });
      setResultats([]);
    }
    // Only an opening resets the dialog.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);

  const lancer = async () => {
    setEtape("en_cours");
    try {
      setResultats(await executer(fiches, i18n.language, setProgression));
    } catch (error) {
      console.error(`[${prefixe}] run failed:`, error);
    }
    setEtape("bilan");
    await onTermine();
  };

  const total = Math.max(1, progression.total);
  const pourcent = Math.round((progression.faites / total) * 100);
  const completees = resultats.filter((r) => r.statut === "completee").length;
  const echecs = resultats.filter((r) => r.statut === "echec").length;

  return (
    <Modal open={open} onOpenChange={onOpenChange} size="md" plainOverlay>
      <ModalHeader>
        <ModalTitle>{t(`${prefixe}.title`)}</ModalTitle>
        {etape === "confirmation" && (
          <ModalDescription>
            {t(`${prefixe}.intro`, { count: fiches.length })} {t(`${prefixe}.modifiable`)}
          </ModalDescription>
        )}
      </ModalHeader>
      {etape === "en_cours" && (
        <div className="flex flex-col gap-3" data-testid="lot-en-cours">
          <p aria-live="polite" className="text-sm">
            {t(`${prefixe}.en_cours`, {
              nom: progression.enCours,
              faites: Math.min(progression.faites + 1, progression.total),
              total: progression.total,
            })}
          </p>
          <div
            role="progressbar"
            aria-valuemin={0}
            aria-valuemax={100}
            aria-valuenow={pourcent}
            className="h-3 w-full overflow-hidden rounded-full bg-muted"
          >
            <div className="h-full rounded-full bg-primary transition-all" style={{ width: `${pourcent}%` }} data-testid="lot-barre" />
          </div>
        </div>
      )}
      {etape === "bilan" && (
        <ul className="flex flex-col gap-1 text-sm" data-testid="lot-bilan">
          <li>{t(`${prefixe}.bilan_completees`, { count: completees })}</li>
          {echecs > 0 && <li className="text-destructive">{t(`${prefixe}.bilan_echecs`, { count: echecs })}</li>}
        </ul>
      )}
      <ModalFooter>
        {etape === "confirmation" && (
          <>
            <Button variant="ghost" onClick={() => onOpenChange(false)}>
              {t(`${prefixe}.annuler`)}
            </Button>
            <Button disabled={lotEnCours || fiches.length === 0} onClick={() => void lancer()} data-testid="lot-lancer">
              {t(`${prefixe}.lancer`)}
            </Button>
          </>
        )}
        {etape === "en_cours" && (
          <Button variant="ghost" disabled={arretDemande} onClick={arreterLot} data-testid="lot-arreter">
            {t("materiel.lot.arreter")}
          </Button>
        )}
        {etape === "bilan" && (
          <Button onClick={() => onOpenChange(false)} data-testid="lot-fermer">
            {t(`${prefixe}.fermer`)}
          </Button>
        )}
      </ModalFooter>
    </Modal>
  );
});
