import { useEffect, useState } from "react";
import { useTranslation } from "../i18n";
import { Button } from "../ui/Button";
import { cn } from "../ui/cn";
import { Input } from "../ui/Input";
import { Modal, ModalBody, ModalFooter, ModalHeader, ModalTitle } from "../ui/Modal";
import { toast } from "../ui/toast";
import { hexToRgba } from "./couleurs";
import { createThemeMateriel, updateThemeMateriel } from "./themes";
import type { ThemeMateriel, ThemeMaterielInput } from "./types";

export const COULEURS_THEME = [
  "#7BAE7F", "#F2C94C", "#2E5C8A", "#C084FC", "#F472B6", "#E8804A", "#818CF8", "#06B6D4",
  "#059669", "#EF4444", "#A855F7", "#14B8A6", "#EAB308", "#64748B", "#0EA5E9",
] as const;
export const EMOJIS_THEME = ["🏃", "✋", "💬", "👀", "🧸", "🎨", "🎵", "🧩", "🌳", "📚", "🎲", "🍽️", "🌈", "🐾", "⚽", "🧪", "🌙", "🌍"] as const;
export const EMOJI_PAR_DEFAUT = "📦";
const VIDE: ThemeMaterielInput = { label: "", color: COULEURS_THEME[0], emoji: EMOJI_PAR_DEFAUT };

export interface ThemeFormModalProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  initial: ThemeMateriel | null;
  onSaved: () => void | Promise<void>;
}

// Creates or edits one material theme: its name, colour and emoji, with a live preview.
export function ThemeFormModal({ open, onOpenChange, initial, onSaved }: ThemeFormModalProps) {
  const { t } = useTranslation();
  const [valeurs, setValeurs] = useState<ThemeMaterielInput>(VIDE);
  const [saving, setSaving] = useState(false);

  useEffect(() => {
    if (open) setValeurs(initial ? { label: initial.label, color: initial.color, emoji: initial.emoji } : VIDE);
  }, [open, initial]);

  const changer = (patch: Partial<ThemeMaterielInput>) => setValeurs((v) => ({ ...v, ...patch }));
  const label = valeurs.label.trim();

  const enregistrer = async () => {
    if (label === "") {
      toast.error(t("reglages.themes.form.missing_label"));
      return;
    }
    setSaving(true);
    try {
      if (initial) {
        await updateThemeMateriel(initial.id, valeurs);
        toast.success(t("reglages.themes.form.updated_toast"));
      } else {
        await createThemeMateriel(valeurs);
        toast.success(t("reglages.themes.form.created_toast"));
      }
      await onSaved();
      onOpenChange(false);
    } catch (error) {
      console.error("[ThemeFormModal] save failed:", error);
      toast.error(t("reglages.themes.form.save_error"));
    } finally {
      setSaving(false);
    }
  };

  return (
    <Modal open={open} onOpenChange={onOpenChange} size="sm">
      <ModalHeader>
        <ModalTitle>{initial ? t("reglages.themes.form.edit_title") : t("reglages.themes.form.create_title")}</ModalTitle>
      </ModalHeader>
      <ModalBody>
        <div className="flex flex-col gap-5 pb-1" data-testid="theme-form">
          <div className="flex items-center gap-3">
            <span
              aria-hidden="true"
              className="inline-flex size-12 items-center justify-center rounded-xl text-2xl"
              style={{ backgroundColor: hexToRgba(valeurs.color, 0.18) }}
            >
              {valeurs.emoji.trim() || EMOJI_PAR_DEFAUT}
            </span>
            <span className="inline-flex items-center gap-2 rounded-full border-2 border-border px-3 py-1 text-sm font-semibold">
              <span className="size-2.5 rounded-full" style={{ backgroundColor: valeurs.color }} />
              {label || t("reglages.themes.form.preview_placeholder")}
            </span>
          </div>
          <Input
            label={t("reglages.themes.form.label_label")}
            placeholder={t("reglages.themes.form.label_placeholder")}
            value={valeurs.label}
            autoFocus
            onChange={(e) => changer({ label: e.target.value })}
            data-testid="theme-label"
          />
          <fieldset>
            <legend className="mb-2 text-sm font-semibold">{t("reglages.themes.form.color_label")}</legend>
            <div className="flex flex-wrap items-center gap-2">
              {COULEURS_THEME.map((couleur) => {
                const choisie = couleur.toLowerCase() === valeurs.color.toLowerCase();
                return (
                  <button
                    key={couleur}
                    type="button"
                    aria-pressed={choisie}
                    aria-label={t("reglages.themes.form.color_aria", { color: couleur })}
                    onClick={() => changer({ color: couleur })}
                    className={cn(
                      "size-8 cursor-pointer rounded-full border-2 transition",
                      choisie ? "border-foreground ring-2 ring-ring ring-offset-2" : "border-transparent",
                    )}
                    style={{ backgroundColor: couleur }}
                  />
                );
              })}
              <label className="inline-flex cursor-pointer items-center gap-2 rounded-full border-2 border-border px-3 py-1 text-sm font-semibold">
                {t("reglages.themes.form.color_custom")}
                <input
                  type="color"
                  value={valeurs.color}
                  onChange={(e) => changer({ color: e.target.value.toUpperCase() })}
                  className="size-6 cursor-pointer border-0 bg-transparent p-0"
                />
              </label>
            </div>
          </fieldset>
          <fieldset>
            <legend className="mb-2 text-sm font-semibold">{t("reglages.themes.form.emoji_label")}</legend>
            <div className="flex flex-wrap items-center gap-1.5">
              {EMOJIS_THEME.map((emoji) => (
                <button
                  key={emoji}
                  type="button"
                  aria-pressed={valeurs.emoji === emoji}
                  aria-label={t("reglages.themes.form.emoji_aria", { emoji })}
                  onClick={() => changer({ emoji })}
                  className={cn(
                    "inline-flex size-9 cursor-pointer items-center justify-center rounded-lg border-2 text-xl transition",
                    valeurs.emoji === emoji ? "border-primary bg-primary/10" : "border-transparent hover:bg-muted",
                  )}
                >
                  {emoji}
                </button>
              ))}
              <input
                type="text"
                value={valeurs.emoji}
                maxLength={4}
                placeholder={t("reglages.themes.form.emoji_placeholder")}
                onChange={(e) => changer({ emoji: e.target.value })}
                className="h-9 w-56 rounded-lg border-2 border-input bg-card px-2 text-sm"
                data-testid="theme-emoji"
              />
            </div>
          </fieldset>
        </div>
      </ModalBody>
      <ModalFooter>
        <Button variant="ghost" disabled={saving} onClick={() => onOpenChange(false)}>
          {t("reglages.common.cancel")}
        </Button>
        <Button loading={saving} onClick={() => void enregistrer()} data-testid="theme-enregistrer">
          {initial ? t("reglages.common.save") : t("reglages.common.add")}
        </Button>
      </ModalFooter>
    </Modal>
  );
}
