import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../ui/Button";
import { Input, Textarea } from "../ui/Input";
import { Modal, ModalBody, ModalContent, ModalFooter, ModalHeader, ModalTitle } from "../ui/Modal";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../ui/Select";
import { toast } from "../ui/toast";
import {
  createRituel,
  DUREE_RITUEL_MAX,
  DUREE_RITUEL_MIN,
  lireDureeRituel,
  libelleMoment,
  MOMENTS_RITUEL,
  updateRituel,
  type Rituel,
} from "./rituels";

export interface RituelFormModalProps {
  open: boolean;
  /** Null for a new ritual. */
  initial: Rituel | null;
  onOpenChange: (open: boolean) => void;
  onSaved: () => void | Promise<void>;
}

export function RituelFormModal({ open, initial, onOpenChange, onSaved }: RituelFormModalProps) {
  const { t } = useTranslation();
  const [nom, setNom] = useState("");
  const [moment, setMoment] = useState<string>("debut_journee");
  const [duree, setDuree] = useState("");
  const [contenu, setContenu] = useState("");
  const [saving, setSaving] = useState(false);

  useEffect(() => {
    if (!open) return;
    setNom(initial?.nom ?? "");
    setMoment(initial?.moment ?? "debut_journee");
    setDuree(initial?.duree_min === null || initial?.duree_min === undefined ? "" : String(initial.duree_min));
    setContenu(initial?.contenu ?? "");
  }, [open, initial]);

  async function save() {
    if (!nom.trim()) {
      toast.error(t("reglages.rituels.form.missing_nom"));
      return;
    }
    const duree_min = lireDureeRituel(duree);
    if (duree_min === "invalide") {
      toast.error(t("reglages.rituels.form.duree_invalide", { min: DUREE_RITUEL_MIN, max: DUREE_RITUEL_MAX }));
      return;
    }
    setSaving(true);
    try {
      const champs = { nom, moment, duree_min, contenu };
      if (initial) {
        await updateRituel(initial.id, champs);
        toast.success(t("reglages.rituels.form.updated_toast"));
      } else {
        await createRituel(champs);
        toast.success(t("reglages.rituels.form.created_toast"));
      }
      await onSaved();
      onOpenChange(false);
    } catch (error) {
      console.error("[RituelsSection] save failed:", error);
      toast.error(t("reglages.rituels.form.save_error"));
    } finally {
      setSaving(false);
    }
  }

  // A stored moment outside the six stays selectable, so editing keeps it.
  const moments = MOMENTS_RITUEL.some((m) => m.id === moment) ? MOMENTS_RITUEL : [...MOMENTS_RITUEL, { id: moment, label: moment }];

  return (
    <Modal open={open} onOpenChange={(o) => !saving && onOpenChange(o)} size="sm">
      {/* The length is checked by the save itself, with its own message. */}
      <form
        noValidate
        className="contents"
        onSubmit={(e) => {
          e.preventDefault();
          void save();
        }}
      >
        <ModalHeader>
          <ModalTitle>{initial ? t("reglages.rituels.form.edit_title") : t("reglages.rituels.form.create_title")}</ModalTitle>
        </ModalHeader>
        <ModalBody>
          <ModalContent>
            <Input
              label={t("reglages.rituels.form.nom_label")}
              placeholder={t("reglages.rituels.form.nom_placeholder")}
              value={nom}
              autoFocus
              onChange={(e) => setNom(e.target.value)}
              data-testid="rituel-nom"
            />
            <div className="flex flex-col gap-1.5">
              <span className="text-sm font-semibold" id="rituel-moment-label">
                {t("reglages.rituels.form.moment_label")}
              </span>
              <Select value={moment} onValueChange={setMoment}>
                <SelectTrigger aria-labelledby="rituel-moment-label" data-testid="rituel-moment">
                  <SelectValue />
                </SelectTrigger>
                <SelectContent>
                  {moments.map((m) => (
                    <SelectItem key={m.id} value={m.id} data-testid={`rituel-moment-${m.id}`}>
                      {libelleMoment(m.id, t)}
                    </SelectItem>
                  ))}
                </SelectContent>
              </Select>
            </div>
            <Input
              type="number"
              min={DUREE_RITUEL_MIN}
              max={DUREE_RITUEL_MAX}
              step={1}
              label={t("reglages.rituels.form.duree_label")}
              placeholder={t("reglages.rituels.form.duree_placeholder")}
              value={duree}
              onChange={(e) => setDuree(e.target.value)}
              data-testid="rituel-duree"
            />
            <Textarea
              label={t("reglages.rituels.form.contenu_label")}
              placeholder={t("reglages.rituels.form.contenu_placeholder")}
              value={contenu}
              onChange={(e) => setContenu(e.target.value)}
              data-testid="rituel-contenu"
            />
          </ModalContent>
        </ModalBody>
        <ModalFooter>
          <Button variant="ghost" disabled={saving} onClick={() => onOpenChange(false)}>
            {t("reglages.common.cancel")}
          </Button>
          <Button type="submit" loading={saving} data-testid="rituel-save">
            {initial ? t("reglages.common.save") : t("reglages.common.add")}
          </Button>
        </ModalFooter>
      </form>
    </Modal>
  );
}
