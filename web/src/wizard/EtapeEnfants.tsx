import { Plus } from "lucide-react";
import { useCallback, useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { ageLibelle } from "../children/ages";
import { isValidEmail } from "../children/contacts";
import { Button } from "../ui/Button";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { dateSaisieValide } from "../ui/date";
import { DateField } from "../ui/DateField";
import { Input } from "../ui/Input";
import { Modal, ModalBody, ModalContent, ModalFooter, ModalHeader, ModalTitle } from "../ui/Modal";
import {
  addWizardEnfant,
  deleteWizardEnfant,
  listWizardEnfants,
  updateWizardEnfant,
  type EnfantWizard,
} from "./donnees";
import { StepFooter, StepTitle, type StepProps } from "./WizardFrame";

function useAgeWizard() {
  const { t } = useTranslation();
  return (dateNaissance: string | null) => ageLibelle(t, dateNaissance);
}

interface EnfantDialogProps {
  open: boolean;
  enfant: EnfantWizard | null;
  onClose: () => void;
  onSaved: () => Promise<void>;
}

function EnfantDialog({ open, enfant, onClose, onSaved }: EnfantDialogProps) {
  const { t } = useTranslation();
  const [prenom, setPrenom] = useState("");
  const [date, setDate] = useState("");
  const [email, setEmail] = useState("");
  // The address is judged once she leaves the field or saves, not while she types it.
  const [emailVu, setEmailVu] = useState(false);
  const [saving, setSaving] = useState(false);

  useEffect(() => {
    if (!open) return;
    setPrenom(enfant?.prenom ?? "");
    setDate(enfant?.date_naissance ?? "");
    setEmail(enfant?.parent1_email ?? "");
    setEmailVu(false);
  }, [open, enfant]);

  const emailInvalide = email.trim() !== "" && !isValidEmail(email);

  async function save() {
    if (!prenom.trim() || saving) return;
    setEmailVu(true);
    if (emailInvalide || !dateSaisieValide(date)) return;
    setSaving(true);
    try {
      const naissance = date === "" ? null : date;
      if (enfant) await updateWizardEnfant(enfant.id, prenom, naissance, email);
      else await addWizardEnfant(prenom, naissance, email);
      await onSaved();
      onClose();
    } catch (error) {
      console.error("[wizard] saving the child failed:", error);
    } finally {
      setSaving(false);
    }
  }

  return (
    <Modal open={open} onOpenChange={(o) => !o && !saving && onClose()} size="sm">
      <form
        className="contents"
        onSubmit={(e) => {
          e.preventDefault();
          void save();
        }}
      >
        <ModalHeader>
          <ModalTitle>{enfant ? t("wizard.enfants.modalTitleEdit") : t("wizard.enfants.modalTitleAdd")}</ModalTitle>
        </ModalHeader>
        <ModalBody>
          <ModalContent>
            <Input
              label={t("wizard.enfants.fieldPrenom")}
              placeholder={t("wizard.enfants.fieldPrenomPlaceholder")}
              value={prenom}
              autoFocus
              onChange={(e) => setPrenom(e.target.value)}
              data-testid="wizard-enfant-prenom"
            />
            <DateField
              label={t("wizard.enfants.fieldDateNaissance")}
              value={date}
              onChange={setDate}
              data-testid="wizard-enfant-naissance"
            />
            <Input
              type="email"
              label={t("wizard.enfants.fieldParentEmail")}
              placeholder={t("enfants.sections.email_placeholder")}
              hint={t("wizard.enfants.fieldParentEmailHint")}
              error={emailVu && emailInvalide ? t("wizard.enfants.fieldParentEmailInvalid") : undefined}
              value={email}
              onChange={(e) => setEmail(e.target.value)}
              onBlur={() => setEmailVu(true)}
              data-testid="wizard-enfant-email"
            />
          </ModalContent>
        </ModalBody>
        <ModalFooter>
          <Button variant="ghost" onClick={onClose} disabled={saving}>
            {t("wizard.enfants.modalCancel")}
          </Button>
          <Button type="submit" disabled={!prenom.trim()} loading={saving} data-testid="wizard-enfant-save">
            {enfant ? t("wizard.enfants.modalSave") : t("wizard.enfants.modalAdd")}
          </Button>
        </ModalFooter>
      </form>
    </Modal>
  );
}

export function EtapeEnfants({ next, busy }: StepProps) {
  const { t } = useTranslation();
  const age = useAgeWizard();
  const [enfants, setEnfants] = useState<EnfantWizard[]>([]);
  const [dialogue, setDialogue] = useState<{ enfant: EnfantWizard | null } | null>(null);
  const [aSupprimer, setASupprimer] = useState<EnfantWizard | null>(null);

  const recharger = useCallback(async () => {
    setEnfants(await listWizardEnfants());
  }, []);

  useEffect(() => {
    recharger().catch((error: unknown) => console.error("[wizard] loading the children failed:", error));
  }, [recharger]);

  async function supprimer(enfant: EnfantWizard) {
    try {
      await deleteWizardEnfant(enfant.id);
      await recharger();
    } catch (error) {
      console.error("[wizard] deleting the child failed:", error);
    } finally {
      setASupprimer(null);
    }
  }

  return (
    <div>
      <StepTitle title={t("wizard.enfants.title")} subtitle={t("wizard.enfants.subtitle")} note={t("wizard.enfants.presenceHint")} />
      <ul className="flex flex-col gap-2" data-testid="wizard-enfants">
        {enfants.map((enfant) => (
          <li key={enfant.id} className="flex items-center gap-3 rounded-block border border-border bg-card p-3 shadow-soft">
            <span
              aria-hidden="true"
              className="inline-flex size-11 shrink-0 items-center justify-center rounded-full bg-primary/10 text-lg font-bold text-primary"
            >
              {enfant.prenom.trim().charAt(0).toUpperCase()}
            </span>
            <div className="min-w-0 flex-1">
              <p className="break-words font-semibold">{enfant.prenom}</p>
              <p className="text-sm text-muted-foreground">{age(enfant.date_naissance)}</p>
            </div>
            <Button
              variant="ghost"
              size="sm"
              aria-label={t("wizard.enfants.editAriaLabel", { prenom: enfant.prenom })}
              onClick={() => setDialogue({ enfant })}
            >
              {t("wizard.enfants.edit")}
            </Button>
            <Button
              variant="ghost"
              size="sm"
              className="text-destructive"
              aria-label={t("wizard.enfants.deleteAriaLabel", { prenom: enfant.prenom })}
              onClick={() => setASupprimer(enfant)}
            >
              {t("wizard.enfants.delete")}
            </Button>
          </li>
        ))}
      </ul>
      <Button
        variant="secondary"
        className="mt-4 w-full"
        icon={<Plus aria-hidden="true" className="size-5" />}
        onClick={() => setDialogue({ enfant: null })}
        data-testid="wizard-enfant-add"
      >
        {t("wizard.enfants.addChild")}
      </Button>
      <StepFooter
        onPrev={() => void next()}
        prevLabel={t(enfants.length === 0 ? "wizard.enfants.skipPrev" : "wizard.enfants.donePrev")}
        onNext={() => void next()}
        busy={busy}
      />
      <EnfantDialog open={dialogue !== null} enfant={dialogue?.enfant ?? null} onClose={() => setDialogue(null)} onSaved={recharger} />
      <ConfirmDialog
        open={aSupprimer !== null}
        onOpenChange={(o) => !o && setASupprimer(null)}
        tone="danger"
        title={t("wizard.enfants.confirmDeleteTitle", { prenom: aSupprimer?.prenom ?? "" })}
        description={t("wizard.enfants.confirmDeleteDesc")}
        confirmLabel={t("wizard.enfants.confirmDeleteYes")}
        cancelLabel={t("wizard.enfants.confirmDeleteCancel")}
        onConfirm={() => (aSupprimer ? supprimer(aSupprimer) : undefined)}
      />
    </div>
  );
}
