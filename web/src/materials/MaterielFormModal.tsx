import { ArrowRight, Camera, ImagePlus, Sparkles, Trash2, Wand2 } from "lucide-react";
import { useEffect, useRef, useState, type ReactNode } from "react";
import type { SaisonId } from "../calendar/types";
import { deletePhoto, importPhoto } from "../data/photos";
import { useTranslation } from "../i18n";
import { usePhotoSrc } from "./ImageMateriel";
import { Button } from "../ui/Button";
import { cn } from "../ui/cn";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { Input, Textarea } from "../ui/Input";
import { Modal, ModalBody, ModalFooter, ModalHeader, ModalTitle } from "../ui/Modal";
import { toast } from "../ui/toast";
import { saisieModifiee, useFermetureGardee } from "../ui/useFermetureGardee";
import { isAiConfigured } from "../ai/aiClient";
import type { SuggestionMateriel } from "../ai/normalisation";
import { CameraCaptureModal } from "./CameraCaptureModal";
import { CategoriesPicker } from "./CategoriesPicker";
import { createMateriel, deleteMateriel, updateMateriel } from "./materiel";
import { nomAfficheTheme } from "./nomTheme";
import { SaisonsPicker } from "./SaisonsPicker";
import { useThemesMaterielStore } from "./stores";
import type { Lieu, Materiel, MaterielInput } from "./types";
import { useMaterielSuggestion } from "./useMaterielSuggestion";

export const LIEUX: readonly Lieu[] = ["interieur", "exterieur", "les_deux"];

export interface FormulaireMateriel {
  nom: string;
  themes: ReadonlySet<string>;
  categories: ReadonlySet<string>;
  saisons: ReadonlySet<SaisonId>;
  age_min_mois: string;
  lieu: Lieu | null;
  notes: string;
}

export const FORMULAIRE_VIDE: FormulaireMateriel = {
  nom: "",
  themes: new Set(),
  categories: new Set(),
  saisons: new Set(),
  age_min_mois: "",
  lieu: null,
  notes: "",
};

export function formulaireDe(m: Materiel): FormulaireMateriel {
  return {
    nom: m.nom,
    themes: new Set(m.themes),
    categories: new Set(m.categories),
    saisons: new Set(m.saisons),
    age_min_mois: m.age_min_mois === null ? "" : String(m.age_min_mois),
    lieu: m.lieu,
    notes: m.notes ?? "",
  };
}

/** The record the store takes; an age that does not read as a whole number is no age. */
export function versMaterielInput(f: FormulaireMateriel, photo_path: string | null): MaterielInput {
  const age = f.age_min_mois.trim();
  return {
    nom: f.nom,
    photo_path,
    themes: [...f.themes],
    categories: [...f.categories],
    saisons: [...f.saisons],
    age_min_mois: /^[+-]?\d+$/.test(age) ? Number.parseInt(age, 10) : null,
    lieu: f.lieu,
    notes: f.notes === "" ? null : f.notes,
  };
}

/** A suggestion replaces themes and seasons, sets age and place, keeps the categories. */
export function appliquerSuggestion(f: FormulaireMateriel, s: SuggestionMateriel, avecNom: boolean): FormulaireMateriel {
  return {
    ...f,
    nom: avecNom && s.nom !== null ? s.nom : f.nom,
    themes: new Set(s.themes),
    saisons: new Set(s.saisons),
    age_min_mois: String(s.age_min_mois),
    lieu: s.lieu,
    notes: s.notes ?? f.notes,
  };
}

function basculer<T>(set: ReadonlySet<T>, v: T): Set<T> {
  const out = new Set(set);
  if (out.has(v)) out.delete(v);
  else out.add(v);
  return out;
}

export interface MaterielFormModalProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  materiel: Materiel | null;
  onSaved: () => void | Promise<void>;
}

function Option({ icon, titre, hint, onClick, testId }: { icon: ReactNode; titre: string; hint: string; onClick: () => void; testId: string }) {
  return (
    <button
      type="button"
      onClick={onClick}
      data-testid={testId}
      className="flex w-full cursor-pointer items-center gap-4 rounded-block border-2 border-border bg-card p-4 text-left transition hover:border-primary hover:bg-primary/5"
    >
      <span className="inline-flex size-12 shrink-0 items-center justify-center rounded-full bg-primary/10 text-primary">{icon}</span>
      <span className="flex flex-1 flex-col">
        <span className="font-semibold">{titre}</span>
        <span className="text-sm text-muted-foreground">{hint}</span>
      </span>
      <ArrowRight aria-hidden="true" className="size-5 text-muted-foreground" />
    </button>
  );
}

function Pill({ pressed, onClick, children, testId }: { pressed: boolean; onClick: () => void; children: ReactNode; testId?: string }) {
  return (
    <button
      type="button"
      aria-pressed={pressed}
      onClick={onClick}
      data-testid={testId}
      className={cn(
        "inline-flex cursor-pointer items-center gap-2 rounded-full border-2 px-3 py-1 text-sm font-semibold transition",
        pressed ? "border-primary bg-primary text-primary-foreground" : "border-border bg-card hover:border-primary",
      )}
    >
      {children}
    </button>
  );
}

// The one dialog that creates, edits and deletes a material: a photo first (camera, file or
// none), then the details, with the AI filling them from the name or the photo.
export function MaterielFormModal({ open, onOpenChange, materiel, onSaved }: MaterielFormModalProps) {
  const { t, i18n } = useTranslation();
  const themes = useThemesMaterielStore((s) => s.themes);
  const [step, setStep] = useState<1 | 2>(1);
  const [form, setForm] = useState<FormulaireMateriel>(FORMULAIRE_VIDE);
  const [photoPath, setPhotoPath] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const [cameraOpen, setCameraOpen] = useState(false);
  const [confirmOpen, setConfirmOpen] = useState(false);
  const fichier = useRef<HTMLInputElement>(null);
  const preview = usePhotoSrc(photoPath);

  useEffect(() => {
    if (!open) return;
    setStep(materiel ? 2 : 1);
    setForm(materiel ? formulaireDe(materiel) : FORMULAIRE_VIDE);
    setPhotoPath(materiel?.photo_path ?? null);
    setConfirmOpen(false);
  }, [open, materiel]);

  const changer = (patch: Partial<FormulaireMateriel>) => setForm((f) => ({ ...f, ...patch }));

  const { demanderFermeture, confirmation } = useFermetureGardee(
    saisieModifiee(
      { form: materiel ? formulaireDe(materiel) : FORMULAIRE_VIDE, photo: materiel?.photo_path ?? null },
      { form, photo: photoPath },
    ),
    () => onOpenChange(false),
  );

  const ia = useMaterielSuggestion({
    open,
    nom: form.nom,
    photoPath,
    language: i18n.language,
    themes,
    t,
    onApply: (s, avecNom) => setForm((f) => appliquerSuggestion(f, s, avecNom)),
  });

  const importer = async (picture: Blob) => {
    try {
      setPhotoPath(await importPhoto(picture));
      setStep(2);
    } catch (error) {
      console.error("[MaterielFormModal] photo import failed:", error);
      toast.error(t("materiel.form.photo.import.error"));
    }
  };

  const enregistrer = async () => {
    const nom = form.nom.trim();
    if (nom === "") {
      toast.error(t("materiel.form.save.name.required"));
      return;
    }
    setSaving(true);
    try {
      const record = versMaterielInput(form, photoPath);
      if (materiel) {
        await updateMateriel(materiel.id, record);
        toast.success(t("materiel.form.save.updated", { nom }));
      } else {
        await createMateriel(record);
        toast.success(t("materiel.form.save.created", { nom }));
      }
      await onSaved();
      onOpenChange(false);
    } catch (error) {
      console.error("[MaterielFormModal] save failed:", error);
      toast.error(t("materiel.form.save.error"));
    } finally {
      setSaving(false);
    }
  };

  const supprimer = async () => {
    if (!materiel) return;
    setSaving(true);
    try {
      // The row goes first: a failed deletion must not leave it without its photo.
      await deleteMateriel(materiel.id);
      if (materiel.photo_path) await deletePhoto(materiel.photo_path);
      toast.success(t("materiel.form.delete.success", { nom: materiel.nom }));
      await onSaved();
      onOpenChange(false);
    } catch (error) {
      console.error("[MaterielFormModal] delete failed:", error);
      toast.error(t("materiel.form.delete.error"));
    } finally {
      setSaving(false);
      setConfirmOpen(false);
    }
  };

  return (
    <>
      <Modal open={open} onOpenChange={(o) => (o ? onOpenChange(true) : demanderFermeture())} size="md">
        <ModalHeader>
          <ModalTitle>
            {materiel ? (
              t("materiel.form.title.edit", { nom: materiel.nom })
            ) : (
              <>
                {t("materiel.form.title.create")}{" "}
                <span className="text-sm font-normal text-muted-foreground">{t("materiel.form.step", { step })}</span>
              </>
            )}
          </ModalTitle>
        </ModalHeader>
        {step === 1 ? (
          <>
            <ModalBody>
              <div className="flex flex-col gap-3" data-testid="materiel-form-step1">
                <Option
                  testId="materiel-photo-camera"
                  icon={<Camera aria-hidden="true" className="size-6" />}
                  titre={t("materiel.form.step1.take.title")}
                  hint={t("materiel.form.step1.take.hint")}
                  onClick={() => setCameraOpen(true)}
                />
                <Option
                  testId="materiel-photo-fichier"
                  icon={<ImagePlus aria-hidden="true" className="size-6" />}
                  titre={t("materiel.form.step1.pick.title")}
                  hint={t("materiel.form.step1.pick.hint")}
                  onClick={() => fichier.current?.click()}
                />
                <Option
                  testId="materiel-sans-photo"
                  icon={<Wand2 aria-hidden="true" className="size-6" />}
                  titre={t("materiel.form.step1.skip.title")}
                  hint={t("materiel.form.step1.skip.hint")}
                  onClick={() => setStep(2)}
                />
                <input
                  ref={fichier}
                  type="file"
                  accept="image/*"
                  className="sr-only"
                  tabIndex={-1}
                  data-testid="materiel-photo-input"
                  onChange={(e) => {
                    const choisi = e.target.files?.[0];
                    e.target.value = "";
                    if (choisi) void importer(choisi);
                  }}
                />
              </div>
            </ModalBody>
            <ModalFooter>
              <Button variant="ghost" onClick={demanderFermeture}>
                {t("materiel.form.cancel")}
              </Button>
            </ModalFooter>
          </>
        ) : (
          <>
            <ModalBody>
              <div className="flex flex-col gap-5 pb-1" data-testid="materiel-form-step2">
                {preview && (
                  <img
                    src={preview}
                    alt={t("materiel.form.photo.preview.alt")}
                    className="size-32 rounded-block object-cover"
                    data-testid="materiel-form-preview"
                  />
                )}
                <Input
                  label={t("materiel.form.name.label")}
                  placeholder={t("materiel.form.name.placeholder")}
                  value={form.nom}
                  autoFocus
                  onChange={(e) => changer({ nom: e.target.value })}
                  data-testid="materiel-nom"
                />
                {isAiConfigured() && (
                <div className="flex flex-col gap-2">
                  <div className="flex flex-wrap gap-2">
                    {photoPath && (
                      <Button
                        variant="secondary"
                        size="sm"
                        icon={<Sparkles aria-hidden="true" className="size-4" />}
                        loading={ia.suggesting}
                        disabled={ia.suggesting}
                        onClick={() => void ia.applyPhotoSuggestion()}
                        data-testid="materiel-ia-photo"
                      >
                        {t("materiel.form.ai.suggest.photo")}
                      </Button>
                    )}
                    <Button
                      variant="secondary"
                      size="sm"
                      icon={<Sparkles aria-hidden="true" className="size-4" />}
                      loading={ia.suggesting}
                      disabled={ia.suggesting || form.nom.trim() === ""}
                      onClick={() => void ia.applySuggestion()}
                      data-testid="materiel-ia-nom"
                    >
                      {t("materiel.form.ai.suggest.name")}
                    </Button>
                  </div>
                  <p className="text-xs text-muted-foreground">
                    {photoPath ? t("materiel.form.ai.hint.photo") : t("materiel.form.ai.hint.name")}
                  </p>
                </div>
                )}
                {ia.aiJustification && (
                  <div className="flex gap-2 rounded-block bg-primary/10 p-3 text-sm" data-testid="materiel-ia-justification">
                    <Sparkles aria-hidden="true" className="mt-0.5 size-4 shrink-0 text-primary" />
                    <p>
                      {ia.aiJustification} {t("materiel.form.ai.justification.suffix")}
                    </p>
                  </div>
                )}
                <fieldset className="flex flex-col gap-2">
                  <legend className="mb-2 text-sm font-semibold">{t("materiel.form.themes.label")}</legend>
                  <div className="flex flex-wrap gap-2" data-testid="materiel-themes">
                    {themes.map((theme) => (
                      <Pill
                        key={theme.id}
                        pressed={form.themes.has(theme.id)}
                        onClick={() => changer({ themes: basculer(form.themes, theme.id) })}
                        testId={`materiel-theme-${theme.id}`}
                      >
                        <span aria-hidden="true" className="size-2.5 rounded-full" style={{ backgroundColor: theme.color }} />
                        {nomAfficheTheme(theme, t)}
                      </Pill>
                    ))}
                  </div>
                </fieldset>
                <div className="flex flex-col gap-2">
                  <div className="flex items-center justify-between text-sm font-semibold">
                    <span>{t("materiel.form.categories.label")}</span>
                    {form.categories.size > 0 && (
                      <span className="font-normal text-muted-foreground">
                        {t("materiel.form.categories.count", { count: form.categories.size })}
                      </span>
                    )}
                  </div>
                  <CategoriesPicker
                    selected={form.categories}
                    onToggle={(id) => changer({ categories: basculer(form.categories, id) })}
                  />
                </div>
                <div className="flex flex-col gap-2">
                  <span className="text-sm font-semibold">{t("materiel.form.saisons.label")}</span>
                  <SaisonsPicker selected={form.saisons} onToggle={(id) => changer({ saisons: basculer(form.saisons, id) })} />
                </div>
                <div className="grid gap-4 sm:grid-cols-2">
                  <Input
                    type="number"
                    inputMode="numeric"
                    min={6}
                    max={60}
                    label={t("materiel.form.age.label")}
                    placeholder={t("materiel.form.age.placeholder")}
                    value={form.age_min_mois}
                    onChange={(e) => changer({ age_min_mois: e.target.value })}
                    data-testid="materiel-age"
                  />
                  <div className="flex flex-col gap-1.5">
                    <span className="text-sm font-semibold">{t("materiel.form.lieu.label")}</span>
                    <div className="flex flex-wrap gap-2" data-testid="materiel-lieu">
                      {LIEUX.map((lieu) => (
                        <Pill key={lieu} pressed={form.lieu === lieu} onClick={() => changer({ lieu })} testId={`materiel-lieu-${lieu}`}>
                          {t(`common.lieu.${lieu}`)}
                        </Pill>
                      ))}
                    </div>
                  </div>
                </div>
                <Textarea
                  label={t("materiel.form.notes.label")}
                  placeholder={t("materiel.form.notes.placeholder")}
                  value={form.notes}
                  rows={3}
                  onChange={(e) => changer({ notes: e.target.value })}
                  data-testid="materiel-notes"
                />
              </div>
            </ModalBody>
            <ModalFooter>
              {materiel ? (
                <Button
                  variant="secondary"
                  className="mr-auto border-destructive text-destructive hover:bg-destructive/5"
                  icon={<Trash2 aria-hidden="true" className="size-4" />}
                  disabled={saving}
                  onClick={() => setConfirmOpen(true)}
                  data-testid="materiel-supprimer"
                >
                  {t("materiel.form.delete")}
                </Button>
              ) : (
                <Button variant="ghost" className="mr-auto" onClick={() => setStep(1)}>
                  {t("materiel.form.previous")}
                </Button>
              )}
              <Button variant="ghost" disabled={saving} onClick={demanderFermeture}>
                {t("materiel.form.cancel")}
              </Button>
              <Button loading={saving} onClick={() => void enregistrer()} data-testid="materiel-enregistrer">
                {t("materiel.form.save")}
              </Button>
            </ModalFooter>
          </>
        )}
      </Modal>
      {confirmation}
      <CameraCaptureModal open={cameraOpen} onOpenChange={setCameraOpen} onCapture={(f) => void importer(f)} />
      {materiel && (
        <ConfirmDialog
          open={confirmOpen}
          onOpenChange={setConfirmOpen}
          tone="danger"
          title={t("materiel.form.delete.confirm.title", { nom: materiel.nom })}
          description={t("materiel.form.delete.confirm.description")}
          confirmLabel={t("materiel.form.delete.confirm.ok")}
          cancelLabel={t("materiel.form.cancel")}
          loading={saving}
          onConfirm={supprimer}
        />
      )}
    </>
  );
}
