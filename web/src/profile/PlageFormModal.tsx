import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../ui/Button";
import { Input, Textarea } from "../ui/Input";
import { Modal, ModalBody, ModalContent, ModalFooter, ModalHeader, ModalTitle } from "../ui/Modal";
import { heureSaisieValide } from "../ui/heure";
import { TimeField } from "../ui/TimeField";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../ui/Select";
import { nomAEnregistrer, nomAffiche } from "./nomsSemes";
import { PLAGE_TYPES, timeToMinutes, type PlageChamps, type PlageHoraire, type TypePlage } from "./plages";

/** The first check a slot fails, as its text key, in the order the form reports them. */
export function verifierPlage(plage: Pick<PlageChamps, "nom" | "heure_debut" | "heure_fin">): string | null {
  if (!plage.nom.trim()) return "reglages.horaires.plage.validate.nom.required";
  // A time typed but unreadable says so; an empty one fails like an end before the start.
  if (!heureSaisieValide(plage.heure_debut) || !heureSaisieValide(plage.heure_fin)) return "common.heure.invalide";
  const debut = timeToMinutes(plage.heure_debut);
  const fin = timeToMinutes(plage.heure_fin);
  // Unreadable times fail like an end before the start.
  if (!(fin > debut)) return "reglages.horaires.plage.validate.fin.invalid";
  if (fin - debut < 5) return "reglages.horaires.plage.validate.duree.min";
  return null;
}

export const NOUVELLE_PLAGE: PlageChamps = {
  nom: "",
  type: "activite_dirigee",
  heure_debut: "09:00",
  heure_fin: "10:00",
  contenu: null,
  est_protegee: false,
};

export interface PlageFormModalProps {
  open: boolean;
  /** Null for a new slot. */
  plage: PlageHoraire | null;
  onOpenChange: (open: boolean) => void;
  /** Resolves when saved; a rejection keeps the dialog open. */
  onSave: (champs: PlageChamps) => Promise<void>;
  onDelete?: () => Promise<void>;
  onInvalid: (key: string) => void;
}

export function PlageFormModal({ open, plage, onOpenChange, onSave, onDelete, onInvalid }: PlageFormModalProps) {
  const { t } = useTranslation();
  const [champs, setChamps] = useState<PlageChamps>(NOUVELLE_PLAGE);
  const [running, setRunning] = useState<"save" | "delete" | null>(null);

  useEffect(() => {
    if (!open) return;
    setChamps(plage ? { ...plage, nom: nomAffiche(plage.nom, t), contenu: plage.contenu ?? "" } : { ...NOUVELLE_PLAGE, contenu: "" });
    // Filled again on opening only, not when the language changes under an open dialog.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open, plage]);

  const set = (patch: Partial<PlageChamps>) => setChamps((c) => ({ ...c, ...patch }));

  async function run(kind: "save" | "delete", action: () => Promise<void>) {
    setRunning(kind);
    try {
      await action();
      onOpenChange(false);
    } catch {
      // The caller has reported it; the dialog stays for a retry.
    } finally {
      setRunning(null);
    }
  }

  function save() {
    const probleme = verifierPlage(champs);
    if (probleme) {
      onInvalid(probleme);
      return;
    }
    void run("save", () => onSave({ ...champs, nom: nomAEnregistrer(champs.nom, plage?.nom, t) }));
  }

  return (
    <Modal open={open} onOpenChange={(o) => running === null && onOpenChange(o)} size="sm">
      <form
        className="contents"
        onSubmit={(e) => {
          e.preventDefault();
          save();
        }}
      >
        <ModalHeader>
          <ModalTitle>{plage ? t("reglages.horaires.plage.modal.title.edit") : t("reglages.horaires.plage.modal.title.add")}</ModalTitle>
        </ModalHeader>
        <ModalBody>
          <ModalContent>
            <Input
              label={t("reglages.horaires.plage.nom.label")}
              placeholder={t("reglages.horaires.plage.nom.placeholder")}
              value={champs.nom}
              autoFocus
              onChange={(e) => set({ nom: e.target.value })}
              data-testid="plage-nom"
            />
            <div className="flex flex-col gap-1.5">
              <span className="text-sm font-semibold" id="plage-type-label">
                {t("reglages.horaires.plage.type.label")}
              </span>
              <Select value={champs.type} onValueChange={(type) => set({ type: type as TypePlage })}>
                <SelectTrigger aria-labelledby="plage-type-label" data-testid="plage-type">
                  <SelectValue />
                </SelectTrigger>
                <SelectContent>
                  {PLAGE_TYPES.map((type) => (
                    <SelectItem key={type} value={type} data-testid={`plage-type-${type}`}>
                      {t(`reglages.plage_type.${type}`)}
                    </SelectItem>
                  ))}
                </SelectContent>
              </Select>
            </div>
            <div className="grid grid-cols-2 gap-3">
              <TimeField
                label={t("reglages.horaires.plage.debut.label")}
                value={champs.heure_debut}
                onChange={(heure_debut) => set({ heure_debut })}
                data-testid="plage-debut"
              />
              <TimeField
                label={t("reglages.horaires.plage.fin.label")}
                value={champs.heure_fin}
                onChange={(heure_fin) => set({ heure_fin })}
                data-testid="plage-fin"
              />
            </div>
            {champs.type === "rituel" && (
              <Textarea
                label={t("reglages.horaires.plage.contenu.label")}
                placeholder={t("reglages.horaires.plage.contenu.placeholder")}
                value={champs.contenu ?? ""}
                onChange={(e) => set({ contenu: e.target.value })}
                data-testid="plage-contenu"
              />
            )}
            <label className="flex cursor-pointer items-start gap-3 rounded-block border border-border p-3">
              <input
                type="checkbox"
                className="mt-1 size-4 accent-[hsl(var(--primary))]"
                checked={champs.est_protegee}
                onChange={(e) => set({ est_protegee: e.target.checked })}
                data-testid="plage-protegee"
              />
              <span className="flex flex-col gap-0.5">
                <span className="text-sm font-semibold">{t("reglages.horaires.plage.protegee.label")}</span>
                <span className="text-sm text-muted-foreground">{t("reglages.horaires.plage.protegee.hint")}</span>
              </span>
            </label>
          </ModalContent>
        </ModalBody>
        <ModalFooter className="justify-between">
          {plage && onDelete ? (
            <Button
              variant="ghost"
              className="mr-auto text-destructive"
              disabled={running !== null}
              onClick={() => void run("delete", onDelete)}
              data-testid="plage-delete"
            >
              {t("reglages.horaires.plage.btn.delete")}
            </Button>
          ) : (
            <span className="mr-auto" />
          )}
          <Button variant="ghost" disabled={running !== null} onClick={() => onOpenChange(false)}>
            {t("reglages.horaires.plage.btn.cancel")}
          </Button>
          <Button type="submit" loading={running === "save"} disabled={running === "delete"} data-testid="plage-save">
            {plage ? t("reglages.horaires.plage.btn.save") : t("reglages.horaires.plage.btn.add")}
          </Button>
        </ModalFooter>
      </form>
    </Modal>
  );
}
