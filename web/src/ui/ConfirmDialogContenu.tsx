import type { ConfirmDialogProps } from "./ConfirmDialog";
import { useTranslation } from "react-i18next";
import { Button } from "./Button";
import { Modal, ModalDescription, ModalFooter, ModalHeader, ModalTitle } from "./Modal";

/** The dialog itself, fetched at the first opening of a ConfirmDialog. */
export function ConfirmDialogContenu({
  open,
  onOpenChange,
  title,
  description,
  confirmLabel,
  cancelLabel,
  tone = "default",
  onConfirm,
  onCancel,
  loading = false,
  plainOverlay = false,
}: ConfirmDialogProps) {
  const { t } = useTranslation();
  return (
    <Modal open={open} onOpenChange={onOpenChange} size="sm" plainOverlay={plainOverlay}>
      <ModalHeader>
        <ModalTitle>{title}</ModalTitle>
        {description && <ModalDescription>{description}</ModalDescription>}
      </ModalHeader>
      <ModalFooter>
        <Button
          variant="ghost"
          disabled={loading}
          onClick={() => {
            onCancel?.();
            onOpenChange(false);
          }}
        >
          {cancelLabel ?? t("common.confirm-dialog.cancel")}
        </Button>
        <Button
          loading={loading}
          className={tone === "danger" ? "bg-destructive text-destructive-foreground" : undefined}
          onClick={() => {
            // The caller reports its own failures; the dialog only stays open.
            Promise.resolve()
              .then(onConfirm)
              .catch((error: unknown) => console.error("[confirm-dialog] action failed:", error));
          }}
        >
          {confirmLabel ?? t("common.confirm-dialog.confirm")}
        </Button>
      </ModalFooter>
    </Modal>
  );
}
