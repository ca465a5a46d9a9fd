import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../ui/Button";
import { Input } from "../ui/Input";
import { Modal, ModalBody, ModalFooter, ModalHeader, ModalTitle } from "../ui/Modal";

export interface ProfilNameModalProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  initialName: string;
  title?: string;
  confirmLabel?: string;
  /** Receives the trimmed name; a rejection keeps the dialog open. */
  onConfirm: (nom: string) => Promise<void>;
}

export function ProfilNameModal({ open, onOpenChange, initialName, title, confirmLabel, onConfirm }: ProfilNameModalProps) {
  const { t } = useTranslation();
  const [nom, setNom] = useState(initialName);
  const [running, setRunning] = useState(false);

  useEffect(() => {
    if (open) setNom(initialName);
  }, [open, initialName]);

  async function confirm() {
    if (!nom.trim() || running) return;
    setRunning(true);
    try {
      await onConfirm(nom.trim());
      onOpenChange(false);
    } catch {
      // Reported by the caller; the dialog stays for a retry.
    } finally {
      setRunning(false);
    }
  }

  return (
    <Modal open={open} onOpenChange={(o) => !running && onOpenChange(o)} size="sm">
      <form
        className="contents"
        onSubmit={(e) => {
          e.preventDefault();
          void confirm();
        }}
      >
        <ModalHeader>
          <ModalTitle>{title ?? t("reglages.horaires.profilNameModal.title.default")}</ModalTitle>
        </ModalHeader>
        <ModalBody>
          <Input
            label={t("reglages.horaires.profilNameModal.nom.label")}
            placeholder={t("reglages.horaires.profilNameModal.nom.placeholder")}
            value={nom}
            autoFocus
            onChange={(e) => setNom(e.target.value)}
            data-testid="profil-nom"
          />
        </ModalBody>
        <ModalFooter>
          <Button variant="ghost" disabled={running} onClick={() => onOpenChange(false)}>
            {t("reglages.horaires.profilNameModal.btn.cancel")}
          </Button>
          <Button type="submit" disabled={!nom.trim()} loading={running} data-testid="profil-nom-confirm">
            {confirmLabel ?? t("reglages.horaires.profilNameModal.confirm.default")}
          </Button>
        </ModalFooter>
      </form>
    </Modal>
  );
}
