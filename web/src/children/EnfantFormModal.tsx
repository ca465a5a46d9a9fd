import { ImageIcon } from "lucide-react";
import { useEffect, useRef, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { deletePhoto, importPhoto, resolvePhotoSrc } from "../data/photos";
import type { NomJour } from "../data/dates";
import type { DemiJourneesParJour } from "../profile/semaine";
import { Button } from "../ui/Button";
import { cn } from "../ui/cn";
import { Input, Textarea } from "../ui/Input";
import { Modal, ModalBody, ModalContent, ModalDescription, ModalFooter, ModalHeader, ModalTitle } from "../ui/Modal";
import { dateSaisieValide } from "../ui/date";
import { DateField } from "../ui/DateField";
import { heureSaisieValide } from "../ui/heure";
import { TimeField } from "../ui/TimeField";
import { toast } from "../ui/toast";
import { saisieModifiee, useFermetureGardee } from "../ui/useFermetureGardee";
import { createEnfant, updateEnfant, type Enfant, type EnfantInput, type Genre } from "./enfants";
import { DemiJourneesEditor } from "./Presence";

// The two-step form that creates or edits a child. A photo chosen here is imported at once;
// the one it replaces is deleted only once the record points at the new one.

export const PHOTO_FORMULAIRE_MAX_OCTETS = 5 * 1024 * 1024;

const TEXTES = [
  "prenom",
  "nom",
  "date_naissance",
  "heure_arrivee",
  "heure_depart",
  "allergies",
  "preferences",
  "a_eviter",
  "langue_maison",
  "parent1_nom",
  "parent1_tel",
  "parent1_email",
  "parent2_nom",
  "parent2_tel",
  "parent2_email",
] as const;
type ChampTexte = (typeof TEXTES)[number];

interface Etat {
  textes: Record<ChampTexte, string>;
  genre: Genre | "";
  photo_path: string | null;
  jours: NomJour[];
  demiJournees: DemiJourneesParJour;
}

function etatInitial(enfant: Enfant | null): Etat {
  const textes = Object.fromEntries(TEXTES.map((c) => [c, enfant?.[c] ?? ""])) as Record<ChampTexte, string>;
  if (!enfant) return { textes, genre: "", photo_path: null, jours: ["lundi", "mardi", "mercredi", "jeudi", "vendredi"], demiJournees: {} };
  return { textes, genre: enfant.genre ?? "", photo_path: enfant.photo_path, jours: [...enfant.jours_presence], demiJournees: { ...enfant.demi_journees } };
}

/** The record the form writes: empty texts and an unset gender as null, the first name as typed. */
export function enfantDuFormulaire(etat: Etat): EnfantInput {
  const texte = (c: ChampTexte) => (etat.textes[c] === "" ? null : etat.textes[c]);
  return {
    prenom: etat.textes.prenom,
    nom: texte("nom"),
    date_naissance: texte("date_naissance"),
    genre: etat.genre === "" ? null : etat.genre,
    photo_path: etat.photo_path,
    jours_presence: etat.jours,
    demi_journees: etat.demiJournees,
    heure_arrivee: texte("heure_arrivee"),
    heure_depart: texte("heure_depart"),
    allergies: texte("allergies"),
    preferences: texte("preferences"),
    a_eviter: texte("a_eviter"),
    langue_maison: texte("langue_maison"),
    parent1_nom: texte("parent1_nom"),
    parent1_tel: texte("parent1_tel"),
    parent1_email: texte("parent1_email"),
    parent2_nom: texte("parent2_nom"),
    parent2_tel: texte("parent2_tel"),
    parent2_email: texte("parent2_email"),
  };
}

export interface EnfantFormModalProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  enfant: Enfant | null;
  onSaved: (id: number) => void | Promise<void>;
}

export function EnfantFormModal({ open, onOpenChange, enfant, onSaved }: EnfantFormModalProps) {
  const { t } = useTranslation();
  const [step, setStep] = useState<1 | 2>(1);
  const [etat, setEtat] = useState<Etat>(() => etatInitial(null));
  const [apercu, setApercu] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  // The picture imported in this dialog and not saved yet: removed if the dialog is left.
  const importee = useRef<string | null>(null);
  const fichier = useRef<HTMLInputElement>(null);

  useEffect(() => {
    if (!open) return;
    setStep(1);
    setEtat(etatInitial(enfant));
    setApercu(null);
    importee.current = null;
    let alive = true;
    resolvePhotoSrc(enfant?.photo_path).then(
      (src) => alive && setApercu(src),
      () => undefined,
    );
    return () => {
      alive = false;
    };
  }, [open, enfant]);

  const setTexte = (champ: ChampTexte) => (e: { target: { value: string } }) =>
    setEtat((s) => ({ ...s, textes: { ...s.textes, [champ]: e.target.value } }));

  function fermer() {
    void deletePhoto(importee.current);
    importee.current = null;
    onOpenChange(false);
  }

  const { demanderFermeture, confirmation } = useFermetureGardee(saisieModifiee(etatInitial(enfant), etat), fermer);
  const quitter = () => {
    if (!saving) demanderFermeture();
  };

  async function choisirPhoto(file: File | undefined) {
    if (fichier.current) fichier.current.value = "";
    if (!file) return;
    if (file.size > PHOTO_FORMULAIRE_MAX_OCTETS) {
      toast.error(t("enfants.form.photo_trop_lourde"));
      return;
    }
    try {
      const ref = await importPhoto(file);
      void deletePhoto(importee.current);
      importee.current = ref;
      setEtat((s) => ({ ...s, photo_path: ref }));
      setApercu(await resolvePhotoSrc(ref));
    } catch (error) {
      console.error("[EnfantFormModal] photo import failed:", error);
      toast.error(t("enfants.detail.photo_erreur"));
    }
  }

  async function enregistrer() {
    if (!etat.textes.prenom.trim()) {
      toast.error(t("enfants.form.prenom_manquant"));
      setStep(1);
      return;
    }
    if (!dateSaisieValide(etat.textes.date_naissance)) {
      toast.error(t("common.date.invalide"));
      setStep(1);
      return;
    }
    if (!heureSaisieValide(etat.textes.heure_arrivee) || !heureSaisieValide(etat.textes.heure_depart)) {
      toast.error(t("common.heure.invalide"));
      setStep(2);
      return;
    }
    setSaving(true);
    try {
      const input = enfantDuFormulaire(etat);
      let id: number;
      if (enfant) {
        id = enfant.id;
        await updateEnfant(id, input);
        if (importee.current && enfant.photo_path && enfant.photo_path !== importee.current) await deletePhoto(enfant.photo_path);
        toast.success(t("enfants.form.modifie_succes", { prenom: input.prenom.trim() }));
      } else {
        id = await createEnfant(input);
        toast.success(t("enfants.form.ajoute_succes", { prenom: input.prenom.trim() }));
      }
      importee.current = null;
      await onSaved(id);
      onOpenChange(false);
    } catch (error) {
      console.error("[EnfantFormModal] save failed:", error);
      toast.error(t("enfants.detail.patch_erreur"));
    } finally {
      setSaving(false);
    }
  }

  const titre = enfant ? t("enfants.form.titre_modifier", { prenom: enfant.prenom }) : t("enfants.form.titre_ajouter");
  const optionnel = (label: string) => (
    <>
      {label} <span className="font-normal text-muted-foreground">{t("enfants.form.optionnel")}</span>
    </>
  );

  return (
    <>
      <Modal open={open} onOpenChange={(o) => (o ? onOpenChange(true) : quitter())} size="md">
        <ModalHeader>
          <ModalTitle data-testid="enfant-form-titre">
            {titre} <span className="text-base font-normal text-muted-foreground">{t("enfants.form.etape", { step })}</span>
          </ModalTitle>
        </ModalHeader>
        <ModalBody>
          {step === 1 ? (
            <ModalContent>
              <Input
                label={t("enfants.form.prenom")}
                placeholder={t("enfants.form.prenom_placeholder")}
                value={etat.textes.prenom}
                onChange={setTexte("prenom")}
                autoFocus
                data-testid="enfant-prenom"
              />
              <Input label={optionnel(t("enfants.form.nom"))} value={etat.textes.nom} onChange={setTexte("nom")} data-testid="enfant-nom" />
              <DateField
                label={t("enfants.form.date_naissance")}
                value={etat.textes.date_naissance}
                onChange={(value) => setTexte("date_naissance")({ target: { value } })}
                data-testid="enfant-naissance"
              />
              <fieldset className="flex flex-col gap-1.5">
                <legend className="text-sm font-semibold">{optionnel(t("enfants.form.genre"))}</legend>
                <ModalDescription className="mb-1">{t("enfants.form.genre_description")}</ModalDescription>
                <div className="flex flex-wrap gap-2">
                  {(
                    [
                      ["fille", "enfants.form.genre_fille"],
                      ["garcon", "enfants.form.genre_garcon"],
                      ["", "enfants.form.genre_non_precise"],
                    ] as const
                  ).map(([valeur, cle]) => (
                    <Toggle key={cle} actif={etat.genre === valeur} onClick={() => setEtat((s) => ({ ...s, genre: valeur }))}>
                      {t(cle)}
                    </Toggle>
                  ))}
                </div>
              </fieldset>
              <div className="flex flex-col gap-1.5">
                <span className="text-sm font-semibold">{optionnel(t("enfants.form.photo"))}</span>
                <div className="flex items-center gap-4">
                  {apercu ? (
                    <img src={apercu} alt="" className="size-20 rounded-xl object-cover" />
                  ) : (
                    <span className="inline-flex size-20 items-center justify-center rounded-xl bg-secondary text-muted-foreground">
                      <ImageIcon aria-hidden="true" className="size-8" />
                    </span>
                  )}
                  <Button variant="secondary" size="sm" onClick={() => fichier.current?.click()}>
                    {apercu ? t("enfants.form.changer_photo") : t("enfants.form.choisir_photo")}
                  </Button>
                  <input
                    ref={fichier}
                    type="file"
                    accept="image/*"
                    className="hidden"
                    onChange={(e) => void choisirPhoto(e.target.files?.[0])}
                    data-testid="enfant-photo"
                  />
                </div>
              </div>
            </ModalContent>
          ) : (
            <ModalContent>
              <div className="flex flex-col gap-1.5">
                <span className="text-sm font-semibold">{t("enfants.sections.jours_presence")}</span>
                <p className="text-sm text-muted-foreground">{t("enfants.sections.jours_presence_hint")}</p>
                <DemiJourneesEditor
                  className="sm:grid-cols-4 lg:grid-cols-4"
                  jours={etat.jours}
                  demiJournees={etat.demiJournees}
                  onChange={(p) => setEtat((s) => ({ ...s, jours: p.jours, demiJournees: p.demiJournees }))}
                />
              </div>
              <div className="grid grid-cols-2 gap-3">
                <TimeField label={t("enfants.sections.heure_arrivee")} value={etat.textes.heure_arrivee} onChange={(value) => setTexte("heure_arrivee")({ target: { value } })} data-testid="enfant-heure-arrivee" />
                <TimeField label={t("enfants.sections.heure_depart")} value={etat.textes.heure_depart} onChange={(value) => setTexte("heure_depart")({ target: { value } })} data-testid="enfant-heure-depart" />
              </div>
              <Textarea
                label={t("enfants.sections.allergies")}
                placeholder={t("enfants.sections.allergies_placeholder")}
                value={etat.textes.allergies}
                onChange={setTexte("allergies")}
                data-testid="enfant-allergies"
              />
              <Textarea label={t("enfants.sections.preferences_label")} value={etat.textes.preferences} onChange={setTexte("preferences")} />
              <Textarea label={t("enfants.sections.a_eviter")} value={etat.textes.a_eviter} onChange={setTexte("a_eviter")} />
              <Input
                label={optionnel(t("enfants.sections.langue_maison"))}
                placeholder={t("enfants.sections.langue_placeholder")}
                value={etat.textes.langue_maison}
                onChange={setTexte("langue_maison")}
              />
              <fieldset className="flex flex-col gap-3 rounded-block border border-border p-4">
                <legend className="px-1 text-sm font-semibold">{optionnel(t("enfants.sections.coordonnees_parents"))}</legend>
                <p className="text-sm text-muted-foreground">{t("enfants.form.coordonnees_description")}</p>
                {(["parent1", "parent2"] as const).map((parent) => (
                  <div key={parent} className="flex flex-col gap-2">
                    <span className="text-sm font-semibold text-primary">{t(`enfants.sections.${parent}`)}</span>
                    <Input
                      label={t("enfants.sections.nom_du_parent", { titre: t(`enfants.sections.${parent}`) })}
                      placeholder={t("enfants.sections.nom_parent_placeholder")}
                      value={etat.textes[`${parent}_nom`]}
                      onChange={setTexte(`${parent}_nom`)}
                    />
                    <div className="grid gap-2 sm:grid-cols-2">
                      <Input
                        type="tel"
                        label={t("enfants.sections.telephone")}
                        placeholder={t("enfants.sections.telephone_placeholder")}
                        value={etat.textes[`${parent}_tel`]}
                        onChange={setTexte(`${parent}_tel`)}
                      />
                      <Input
                        type="email"
                        label={t("enfants.sections.email")}
                        placeholder={t("enfants.sections.email_placeholder")}
                        value={etat.textes[`${parent}_email`]}
                        onChange={setTexte(`${parent}_email`)}
                        data-testid={`enfant-${parent}-email`}
                      />
                    </div>
                  </div>
                ))}
              </fieldset>
            </ModalContent>
          )}
        </ModalBody>
        <ModalFooter>
          {step === 1 ? (
            <>
              <Button variant="ghost" onClick={quitter}>
                {t("enfants.commun.annuler")}
              </Button>
              <Button onClick={() => setStep(2)} data-testid="enfant-form-suivant">
                {t("enfants.form.suivant")}
              </Button>
            </>
          ) : (
            <>
              <Button variant="ghost" disabled={saving} onClick={() => setStep(1)} data-testid="enfant-form-precedent">
                {t("enfants.form.precedent")}
              </Button>
              <Button loading={saving} onClick={() => void enregistrer()} data-testid="enfant-form-enregistrer">
                {t("enfants.form.enregistrer")}
              </Button>
            </>
          )}
        </ModalFooter>
      </Modal>
      {confirmation}
    </>
  );
}

function Toggle({ actif, onClick, children }: { actif: boolean; onClick: () => void; children: ReactNode }) {
  return (
    <button
      type="button"
      aria-pressed={actif}
      onClick={onClick}
      className={cn(
        "h-10 cursor-pointer rounded-button border px-4 text-sm transition-colors focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring",
        actif ? "border-primary bg-primary text-primary-foreground" : "border-border bg-card text-muted-foreground hover:bg-muted",
      )}
    >
      {children}
    </button>
  );
}
