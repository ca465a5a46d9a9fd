import { Download, Sparkles } from "lucide-react";
import { useId, useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../../ui/Button";
import { Modal, ModalBody, ModalDescription, ModalFooter, ModalHeader, ModalTitle } from "../../ui/Modal";
import { toast } from "../../ui/toast";
import { APP_VERSION } from "../../ui/version";
import { useUpdateStore } from "./updateStore";
import type { Update } from "./updateCheck";

interface UpdateDialogProps {
  update: Update | null;
  onClose: () => void;
}

/** Tells of a newer version; any way of closing records a ticked skip, downloading does not. */
export function UpdateDialog({ update, onClose }: UpdateDialogProps) {
  const { t } = useTranslation();
  const [ecarter, setEcarter] = useState(false);
  const [ouverture, setOuverture] = useState(false);
  const caseId = useId();
  if (!update) return null;

  const fermer = async () => {
    if (ecarter) {
      try {
        const { skipUpdateVersion } = await import("./updateCheck");
        await skipUpdateVersion(update.version);
      } catch (error) {
        console.warn("[update] mémorisation de la version écartée KO :", error);
      }
    }
    onClose();
  };

  const telecharger = async () => {
    setOuverture(true);
    const { openDownloadPage } = await import("./updateCheck");
    const ouvert = await openDownloadPage(update.downloadUrl);
    if (!ouvert) toast.error(t("common.update.open_error"));
    setOuverture(false);
    onClose();
  };

  return (
    <Modal open onOpenChange={(open) => !open && void fermer()} size="md">
      <div data-testid="update-dialog" className="contents">
        <ModalHeader>
          <ModalTitle className="flex items-center gap-2">
            <Sparkles aria-hidden="true" className="size-5 shrink-0 text-accent" />
            {t("common.update.title", { version: update.version })}
          </ModalTitle>
          <ModalDescription>{t("common.update.description", { current: APP_VERSION })}</ModalDescription>
        </ModalHeader>
        <ModalBody className="flex flex-col gap-4">
          {update.notes && (
            <p className="whitespace-pre-line rounded-2xl border border-border p-4 text-sm" data-testid="update-notes">
              {update.notes}
            </p>
          )}
          <div className="flex items-center gap-3">
            <input
              id={caseId}
              type="checkbox"
              className="size-5 accent-primary"
              checked={ecarter}
              onChange={(e) => setEcarter(e.target.checked)}
              data-testid="update-skip"
            />
            <label htmlFor={caseId} className="text-sm text-foreground">
              {t("common.update.skip_version", { version: update.version })}
            </label>
          </div>
        </ModalBody>
        <ModalFooter>
          <Button variant="ghost" onClick={() => void fermer()} data-testid="update-later">
            {t("common.update.later")}
          </Button>
          <Button
            loading={ouverture}
            icon={<Download aria-hidden="true" className="size-5" />}
            onClick={() => void telecharger()}
            data-testid="update-download"
          >
            {t("common.update.download")}
          </Button>
        </ModalFooter>
      </div>
    </Modal>
  );
}

/** The dialog as the shell shows it, above the routed application. */
export function UpdateOverlay() {
  const update = useUpdateStore((s) => s.update);
  const setUpdate = useUpdateStore((s) => s.setUpdate);
  return <UpdateDialog key={update?.version} update={update} onClose={() => setUpdate(null)} />;
}
