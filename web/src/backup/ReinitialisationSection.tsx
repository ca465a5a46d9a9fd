import { Eraser } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../ui/Button";
import { Card, CardDescription, CardFooter, CardHeader, CardTitle } from "../ui/Card";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { Modal, ModalBody, ModalDescription, ModalFooter, ModalHeader, ModalTitle } from "../ui/Modal";
import { toast } from "../ui/toast";
import { CarteExport } from "./CarteExport";
import { REINIT_CATEGORIES, resetCategories, type ReinitCategoryId } from "./reset";
import { RELOAD_DELAY_MS } from "./SauvegardeSection";

function Case({
  checked,
  onChange,
  label,
  description,
  framed = false,
  testId,
}: {
  checked: boolean;
  onChange: (checked: boolean) => void;
  label: string;
  description: string;
  framed?: boolean;
  testId: string;
}) {
  return (
    <label
      className={
        framed
          ? "flex cursor-pointer items-start gap-3 rounded-block border-2 border-destructive/40 bg-destructive/5 p-4"
          : "flex cursor-pointer items-start gap-3 px-4 py-2"
      }
    >
      <input
        type="checkbox"
        className="mt-1 size-5 accent-primary"
        checked={checked}
        onChange={(e) => onChange(e.target.checked)}
        data-testid={testId}
      />
      <span className="flex flex-col">
        <span className="font-semibold">{label}</span>
        <span className="text-sm text-muted-foreground">{description}</span>
      </span>
    </label>
  );
}

export function ReinitialisationSection() {
  const { t } = useTranslation();
  const [pickerOpen, setPickerOpen] = useState(false);
  const [selection, setSelection] = useState<ReadonlySet<ReinitCategoryId>>(new Set());
  const [confirmOpen, setConfirmOpen] = useState(false);
  const [resetting, setResetting] = useState(false);

  const all = REINIT_CATEGORIES.every((c) => selection.has(c.id));
  const chosen = REINIT_CATEGORIES.filter((c) => selection.has(c.id));

  function toggle(id: ReinitCategoryId, on: boolean) {
    const next = new Set(selection);
    if (on) next.add(id);
    else next.delete(id);
    setSelection(next);
  }

  async function effacer() {
    setResetting(true);
    try {
      await resetCategories([...selection]);
      toast.success(t("reglages.reinit.reset_success"));
      // Busy until the reload: nothing may be clicked on a half-gone screen.
      window.setTimeout(() => window.location.reload(), RELOAD_DELAY_MS);
    } catch (error) {
      console.error("[ReinitialisationSection] reset failed:", error);
      toast.error(t("reglages.reinit.reset_error", { msg: error instanceof Error ? error.message : String(error) }));
      setResetting(false);
      setConfirmOpen(false);
    }
  }

  return (
    <div className="flex flex-col gap-6">
      <Card>
        <CardHeader>
          <CardTitle className="flex items-center gap-2">
            <Eraser aria-hidden className="size-6 text-primary" />
            {t("reglages.reinit.title")}
          </CardTitle>
          <CardDescription>
            {t("reglages.reinit.description_prefix")} <strong>{t("reglages.reinit.description_strong")}</strong>{" "}
            {t("reglages.reinit.description_suffix")}
          </CardDescription>
        </CardHeader>
      </Card>
      <CarteExport
        title={t("reglages.reinit.backup_title")}
        description={t("reglages.reinit.backup_description")}
        buttonLabel={t("reglages.reinit.backup_btn")}
        success={t("reglages.reinit.backup_success")}
        failure={() => t("reglages.reinit.backup_error")}
        logPrefix="[ReinitialisationSection] backup failed:"
        testId="reinit-backup"
        progressLabel={t("reglages.sauvegarde.export.progress")}
      />
      <Card>
        <CardHeader>
          <CardTitle>{t("reglages.reinit.picker_section_title")}</CardTitle>
          <CardDescription>{t("reglages.reinit.picker_section_description")}</CardDescription>
        </CardHeader>
        <CardFooter>
          <Button
            variant="secondary"
            onClick={() => {
              setSelection(new Set());
              setPickerOpen(true);
            }}
            data-testid="reinit-open"
          >
            {t("reglages.reinit.open_picker_btn")}
          </Button>
        </CardFooter>
      </Card>

      <Modal open={pickerOpen} onOpenChange={(open) => !resetting && setPickerOpen(open)} size="md">
        <ModalHeader>
          <ModalTitle>{t("reglages.reinit.modal_title")}</ModalTitle>
          <ModalDescription>{t("reglages.reinit.modal_description")}</ModalDescription>
        </ModalHeader>
        <ModalBody className="flex flex-col gap-2">
          <Case
            framed
            checked={all}
            onChange={(on) => setSelection(new Set(on ? REINIT_CATEGORIES.map((c) => c.id) : []))}
            label={t("reglages.reinit.erase_all_label")}
            description={t("reglages.reinit.erase_all_description")}
            testId="reinit-all"
          />
          {REINIT_CATEGORIES.map((c) => (
            <Case
              key={c.id}
              checked={selection.has(c.id)}
              onChange={(on) => toggle(c.id, on)}
              label={t(c.labelKey)}
              description={t(c.descriptionKey)}
              testId={`reinit-${c.id}`}
            />
          ))}
        </ModalBody>
        <ModalFooter>
          <Button variant="ghost" disabled={resetting} onClick={() => setPickerOpen(false)}>
            {t("reglages.common.cancel")}
          </Button>
          <Button
            className="bg-destructive text-destructive-foreground"
            disabled={selection.size === 0}
            onClick={() => setConfirmOpen(true)}
            data-testid="reinit-erase"
          >
            {t("reglages.reinit.erase_selection_btn")}
          </Button>
        </ModalFooter>
      </Modal>

      <ConfirmDialog
        open={confirmOpen}
        onOpenChange={(open) => !resetting && setConfirmOpen(open)}
        tone="danger"
        title={t("reglages.reinit.confirm_title")}
        description={
          <span className="flex flex-col gap-2">
            <span>{t("reglages.reinit.confirm_list_intro")}</span>
            <span className="flex flex-col pl-4">
              {chosen.map((c) => (
                <span key={c.id}>• {t(c.labelKey)}</span>
              ))}
            </span>
            {selection.has("profil") && <span>{t("reglages.reinit.confirm_wizard_warning")}</span>}
            <span>
              {t("reglages.reinit.confirm_irreversible_prefix")}{" "}
              <strong>{t("reglages.reinit.confirm_irreversible_strong")}</strong>
              {t("reglages.reinit.confirm_irreversible_suffix")}
            </span>
          </span>
        }
        confirmLabel={t("reglages.reinit.confirm_btn")}
        cancelLabel={t("reglages.common.cancel")}
        loading={resetting}
        onConfirm={effacer}
      />
    </div>
  );
}
