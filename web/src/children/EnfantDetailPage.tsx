import { ArrowLeft, Camera, Mail, Pencil, Phone } from "lucide-react";
import { useCallback, useEffect, useRef, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Link, useNavigate, useParams } from "react-router";
import { deletePhoto, importPhoto } from "../data/photos";
import { Accordion, AccordionContent, AccordionItem, AccordionTrigger } from "../ui/Accordion";
import { Button } from "../ui/Button";
import { Card } from "../ui/Card";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { Input, Textarea } from "../ui/Input";
import { heureSaisieValide } from "../ui/heure";
import { TimeField } from "../ui/TimeField";
import { toast } from "../ui/toast";
import { ageLibelle } from "./ages";
import { buildMailtoUrl, buildTelUrl, openContactUrl } from "./contacts";
import { EnfantAvatar } from "./EnfantAvatar";
import { EnfantFormModal } from "./EnfantFormModal";
import { DUREE_SIESTE_MAX_MINUTES, dureeSiesteSaisie } from "./enfant";
import { archiveEnfant, getEnfant, updateEnfant, type Enfant, type EnfantPatch } from "./enfants";
import { PreferencesEnfantPanel } from "./PreferencesEnfantPanel";
import { DemiJourneesEditor } from "./Presence";
import { presenceTexte } from "./presenceTexte";
import { ReportsHistoryTab } from "./ReportsHistoryTab";

type Sauver = (patch: EnfantPatch) => Promise<void>;

/** A field that keeps its own text and saves it when left, if it differs from the record. */
function ChampFiche({
  valeur,
  onSave,
  multiligne = false,
  type,
  ...props
}: {
  valeur: string | number | null;
  onSave: (texte: string) => void;
  multiligne?: boolean;
  label: ReactNode;
  type?: string;
  placeholder?: string;
  min?: number;
  max?: number;
  className?: string;
  "data-testid"?: string;
}) {
  const enregistre = valeur === null ? "" : String(valeur);
  const [texte, setTexte] = useState(enregistre);
  useEffect(() => setTexte(enregistre), [enregistre]);
  const quitter = () => {
    if (texte !== enregistre) onSave(texte);
  };
  if (type === "time") {
    // An unreadable time stays in the field with its error and is not saved.
    const quitterHeure = () => {
      if (texte !== enregistre && heureSaisieValide(texte)) onSave(texte);
    };
    return <TimeField value={texte} onChange={setTexte} onBlur={quitterHeure} {...props} />;
  }
  return multiligne ? (
    <Textarea value={texte} onChange={(e) => setTexte(e.target.value)} onBlur={quitter} {...props} />
  ) : (
    <Input type={type} value={texte} onChange={(e) => setTexte(e.target.value)} onBlur={quitter} {...props} />
  );
}

function Autorisation({ label, hint, checked, onChange, testId }: { label: string; hint: string; checked: boolean; onChange: (v: boolean) => void; testId: string }) {
  return (
    <label className="flex cursor-pointer items-start gap-3 rounded-block border border-border p-3">
      <input type="checkbox" className="mt-1 size-4 accent-[hsl(var(--primary))]" checked={checked} onChange={(e) => onChange(e.target.checked)} data-testid={testId} />
      <span className="flex flex-col gap-0.5">
        <span className="text-sm font-semibold">{label}</span>
        <span className="text-sm text-muted-foreground">{hint}</span>
      </span>
    </label>
  );
}

function ParentBloc({ enfant, parent, sauver }: { enfant: Enfant; parent: "parent1" | "parent2"; sauver: Sauver }) {
  const { t } = useTranslation();
  const titre = t(`enfants.sections.${parent}`);
  const tel = buildTelUrl(enfant[`${parent}_tel`]);
  const mail = buildMailtoUrl({ to: [enfant[`${parent}_email`] ?? ""] });
  return (
    <div className="flex flex-col gap-2 rounded-block border border-border p-4">
      <span className="text-sm font-semibold text-primary">{titre}</span>
      <ChampFiche
        label={t("enfants.sections.nom_du_parent", { titre })}
        placeholder={t("enfants.sections.nom_parent_placeholder")}
        valeur={enfant[`${parent}_nom`]}
        onSave={(v) => void sauver({ [`${parent}_nom`]: v })}
      />
      <div className="grid gap-2 sm:grid-cols-2">
        <ChampFiche
          type="tel"
          label={t("enfants.sections.telephone")}
          placeholder={t("enfants.sections.telephone_placeholder")}
          valeur={enfant[`${parent}_tel`]}
          onSave={(v) => void sauver({ [`${parent}_tel`]: v })}
          data-testid={`fiche-${parent}-tel`}
        />
        <ChampFiche
          type="email"
          label={t("enfants.sections.email")}
          placeholder={t("enfants.sections.email_placeholder")}
          valeur={enfant[`${parent}_email`]}
          onSave={(v) => void sauver({ [`${parent}_email`]: v })}
          data-testid={`fiche-${parent}-email`}
        />
      </div>
      {(tel || mail) && (
        <div className="flex flex-wrap gap-2">
          {tel && (
            <Button variant="secondary" size="sm" icon={<Phone aria-hidden="true" className="size-4" />} onClick={() => void openContactUrl(tel)}>
              {t("enfants.sections.appeler")}
            </Button>
          )}
          {mail && (
            <Button variant="secondary" size="sm" icon={<Mail aria-hidden="true" className="size-4" />} onClick={() => void openContactUrl(mail)}>
              {t("enfants.sections.ecrire")}
            </Button>
          )}
        </div>
      )}
    </div>
  );
}

function Sections({ enfant, sauver }: { enfant: Enfant; sauver: Sauver }) {
  const { t } = useTranslation();
  const champ = (cle: keyof EnfantPatch) => (v: string) => void sauver({ [cle]: v });
  return (
    <Accordion type="multiple" defaultValue={["presence", "particularites", "preferences"]} className="flex flex-col gap-3">
      <AccordionItem value="presence">
        <AccordionTrigger>{t("enfants.sections.presence_horaires")}</AccordionTrigger>
        <AccordionContent className="flex flex-col gap-4">
          <div className="flex flex-col gap-1.5">
            <span className="text-sm font-semibold">{t("enfants.sections.jours_presence")}</span>
            <p className="text-sm text-muted-foreground">{t("enfants.sections.jours_presence_hint")}</p>
            <DemiJourneesEditor
              jours={enfant.jours_presence}
              demiJournees={enfant.demi_journees}
              onChange={(p) => void sauver({ jours_presence: p.jours, demi_journees: p.demiJournees })}
            />
          </div>
          <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
            <ChampFiche type="time" label={t("enfants.sections.heure_arrivee")} valeur={enfant.heure_arrivee} onSave={champ("heure_arrivee")} />
            <ChampFiche type="time" label={t("enfants.sections.heure_depart")} valeur={enfant.heure_depart} onSave={champ("heure_depart")} />
            <ChampFiche type="time" label={t("enfants.sections.heure_sieste")} valeur={enfant.heure_sieste} onSave={champ("heure_sieste")} />
            <ChampFiche
              type="number"
              min={0}
              max={300}
              label={t("enfants.sections.duree_sieste")}
              valeur={enfant.duree_sieste}
              onSave={(v) => {
                const minutes = dureeSiesteSaisie(v);
                if (minutes === undefined) toast.error(t("enfants.sections.duree_sieste_invalide", { max: DUREE_SIESTE_MAX_MINUTES }));
                else void sauver({ duree_sieste: minutes });
              }}
              data-testid="fiche-duree-sieste"
            />
          </div>
        </AccordionContent>
      </AccordionItem>
      <AccordionItem value="particularites">
        <AccordionTrigger>{t("enfants.sections.particularites")}</AccordionTrigger>
        <AccordionContent className="flex flex-col gap-3">
          <ChampFiche
            multiligne
            label={t("enfants.sections.allergies")}
            placeholder={t("enfants.sections.allergies_placeholder")}
            valeur={enfant.allergies}
            onSave={champ("allergies")}
            data-testid="fiche-allergies"
          />
          <ChampFiche multiligne label={t("enfants.sections.preferences_label")} valeur={enfant.preferences} onSave={champ("preferences")} />
          <ChampFiche multiligne label={t("enfants.sections.a_eviter")} valeur={enfant.a_eviter} onSave={champ("a_eviter")} />
        </AccordionContent>
      </AccordionItem>
      <AccordionItem value="parents">
        <AccordionTrigger>{t("enfants.sections.coordonnees_parents")}</AccordionTrigger>
        <AccordionContent className="flex flex-col gap-3">
          <p className="text-sm text-muted-foreground">{t("enfants.sections.coordonnees_parents_description")}</p>
          <ParentBloc enfant={enfant} parent="parent1" sauver={sauver} />
          <ParentBloc enfant={enfant} parent="parent2" sauver={sauver} />
        </AccordionContent>
      </AccordionItem>
      <AccordionItem value="langue">
        <AccordionTrigger>{t("enfants.sections.langue_maison")}</AccordionTrigger>
        <AccordionContent>
          <ChampFiche
            label={t("enfants.sections.langue_principale")}
            placeholder={t("enfants.sections.langue_placeholder")}
            valeur={enfant.langue_maison}
            onSave={champ("langue_maison")}
          />
        </AccordionContent>
      </AccordionItem>
      <AccordionItem value="autorisations">
        <AccordionTrigger>{t("enfants.sections.autorisations_parentales")}</AccordionTrigger>
        <AccordionContent className="flex flex-col gap-2">
          <Autorisation
            label={t("enfants.autorisations.photos_label")}
            hint={t("enfants.autorisations.photos_hint")}
            checked={enfant.autorisation_photos}
            onChange={(v) => void sauver({ autorisation_photos: v })}
            testId="fiche-autorisation-photos"
          />
          <Autorisation
            label={t("enfants.autorisations.compte_rendu_label")}
            hint={t("enfants.autorisations.compte_rendu_hint")}
            checked={enfant.autorisation_compte_rendu}
            onChange={(v) => void sauver({ autorisation_compte_rendu: v })}
            testId="fiche-autorisation-compte-rendu"
          />
          <Autorisation
            label={t("enfants.autorisations.sortie_label")}
            hint={t("enfants.autorisations.sortie_hint")}
            checked={enfant.autorisation_sortie}
            onChange={(v) => void sauver({ autorisation_sortie: v })}
            testId="fiche-autorisation-sortie"
          />
        </AccordionContent>
      </AccordionItem>
      <AccordionItem value="notes">
        <AccordionTrigger>{t("enfants.sections.notes_libres")}</AccordionTrigger>
        <AccordionContent>
          <ChampFiche multiligne className="min-h-48" label={t("enfants.sections.notes_label")} valeur={enfant.notes_libres} onSave={champ("notes_libres")} />
        </AccordionContent>
      </AccordionItem>
      <AccordionItem value="preferences">
        <AccordionTrigger>{t("enfants.sections.preferences_observees")}</AccordionTrigger>
        <AccordionContent>
          <PreferencesEnfantPanel enfantId={enfant.id} prenom={enfant.prenom} />
        </AccordionContent>
      </AccordionItem>
      <AccordionItem value="rapports">
        <AccordionTrigger>{t("enfants.detail.comptes_rendus_generes")}</AccordionTrigger>
        <AccordionContent>
          <ReportsHistoryTab enfantId={enfant.id} prenom={enfant.prenom} />
        </AccordionContent>
      </AccordionItem>
    </Accordion>
  );
}

export function EnfantDetailPage() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { id: parametre } = useParams();
  const id = /^\d+$/.test(parametre ?? "") ? Number.parseInt(parametre!, 10) : null;
  const [etat, setEtat] = useState<{ enfant: Enfant | null } | null>(null);
  const [formOuvert, setFormOuvert] = useState(false);
  const [archiver, setArchiver] = useState(false);
  const fichier = useRef<HTMLInputElement>(null);

  const charger = useCallback(async () => {
    if (id === null) {
      setEtat({ enfant: null });
      return;
    }
    try {
      setEtat({ enfant: await getEnfant(id) });
    } catch (error) {
      console.error("[EnfantDetailPage] load failed:", error);
      toast.error(t("enfants.detail.chargement_erreur"));
    }
  }, [id, t]);

  useEffect(() => {
    void charger();
  }, [charger]);

  if (etat === null) return <p className="text-muted-foreground">{t("enfants.detail.chargement")}</p>;
  const enfant = etat.enfant;
  if (!enfant) {
    return (
      <div className="flex flex-col items-start gap-3">
        <p className="text-lg">{t("enfants.detail.enfant_introuvable")}</p>
        <Link to="/enfants" className="font-semibold text-primary hover:underline">
          {t("enfants.detail.retour_liste")}
        </Link>
      </div>
    );
  }
  const courant = enfant;

  async function sauver(patch: EnfantPatch) {
    try {
      await updateEnfant(courant.id, patch);
      await charger();
    } catch (error) {
      console.error("[EnfantDetailPage] patch failed:", error);
      toast.error(t("enfants.detail.patch_erreur"));
    }
  }

  async function changerPhoto(file: File | undefined) {
    if (fichier.current) fichier.current.value = "";
    if (!file) return;
    let nouvelle: string | null = null;
    try {
      nouvelle = await importPhoto(file);
      await updateEnfant(courant.id, { photo_path: nouvelle });
      // The old file goes only once the record points at the new one.
      if (courant.photo_path && courant.photo_path !== nouvelle) await deletePhoto(courant.photo_path);
      toast.success(t("enfants.detail.photo_mise_a_jour"));
      await charger();
    } catch (error) {
      console.error("[EnfantDetailPage] photo change failed:", error);
      toast.error(t("enfants.detail.photo_erreur"));
      await deletePhoto(nouvelle);
    }
  }

  async function confirmerArchivage() {
    try {
      await archiveEnfant(courant.id);
      toast.success(t("enfants.detail.archive_succes", { prenom: courant.prenom }));
      void navigate("/enfants");
    } catch (error) {
      console.error("[EnfantDetailPage] archive failed:", error);
      toast.error(t("enfants.detail.archive_erreur"));
    } finally {
      setArchiver(false);
    }
  }

  const nomComplet = enfant.nom ? `${enfant.prenom} ${enfant.nom}` : enfant.prenom;
  return (
    <div className="flex flex-col gap-6" data-testid="enfant-detail">
      <Link to="/enfants" className="inline-flex items-center gap-2 self-start font-semibold text-primary hover:underline">
        <ArrowLeft aria-hidden="true" className="size-4" />
        {t("enfants.detail.mes_ptits_loups")}
      </Link>
      <Card className="flex flex-wrap items-center gap-6">
        <EnfantAvatar photoPath={enfant.photo_path} dateNaissance={enfant.date_naissance} prenom={enfant.prenom} size={120} />
        <div className="flex min-w-0 flex-1 flex-col gap-1">
          <h1 className="text-3xl font-bold text-primary" data-testid="fiche-nom">
            {nomComplet}
          </h1>
          <p className="text-muted-foreground">{ageLibelle(t, enfant.date_naissance)}</p>
          <p className="font-semibold" data-testid="fiche-presence">
            {presenceTexte(t, enfant.jours_presence, enfant.demi_journees)}
          </p>
        </div>
        <div className="flex flex-wrap gap-2">
          <Button variant="secondary" icon={<Camera aria-hidden="true" className="size-4" />} onClick={() => fichier.current?.click()}>
            {t("enfants.detail.modifier_photo")}
          </Button>
          <input
            ref={fichier}
            type="file"
            accept="image/*"
            className="hidden"
            onChange={(e) => void changerPhoto(e.target.files?.[0])}
            data-testid="fiche-photo"
          />
          <Button icon={<Pencil aria-hidden="true" className="size-4" />} onClick={() => setFormOuvert(true)} data-testid="fiche-modifier">
            {t("enfants.detail.modifier_infos")}
          </Button>
        </div>
      </Card>
      <Sections key={enfant.id} enfant={enfant} sauver={sauver} />
      <div className="flex justify-end">
        <Button variant="ghost" className="text-destructive" onClick={() => setArchiver(true)} data-testid="fiche-archiver">
          {t("enfants.detail.archiver", { prenom: enfant.prenom })}
        </Button>
      </div>
      <EnfantFormModal open={formOuvert} onOpenChange={setFormOuvert} enfant={enfant} onSaved={() => charger()} />
      <ConfirmDialog
        open={archiver}
        onOpenChange={setArchiver}
        tone="danger"
        title={t("enfants.detail.archive_titre", { prenom: enfant.prenom })}
        description={t("enfants.detail.archive_description")}
        confirmLabel={t("enfants.detail.archive_confirmer")}
        cancelLabel={t("enfants.commun.annuler")}
        onConfirm={confirmerArchivage}
      />
    </div>
  );
}
