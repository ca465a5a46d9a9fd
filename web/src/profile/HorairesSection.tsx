import { useCallback, useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../ui/Button";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../ui/Select";
import { toast } from "../ui/toast";
import { PlageFormModal } from "./PlageFormModal";
import { PlagesLegende, PlageTimeline } from "./PlageTimeline";
import { nomAEnregistrer, nomAffiche } from "./nomsSemes";
import type { PlageHoraire, ProfilJournee } from "./plages";
import { ProfilNameModal } from "./ProfilNameModal";
import {
  createPlage,
  createProfilJourneeCopie,
  deletePlage,
  deleteProfilJournee,
  listPlages,
  listProfilsJournee,
  renameProfilJournee,
  seedDefaultProfilJournee,
  updatePlage,
} from "./profilsJournee";

// "mes horaires": the day profiles and, on a timeline of the day, the slots of the active one.

interface Etat {
  profils: ProfilJournee[];
  actif: ProfilJournee | null;
  plages: PlageHoraire[];
}

/** The preferred profile when listed, else the default-flagged one, else the first. */
function choisirActif(profils: readonly ProfilJournee[], prefere?: number): ProfilJournee | null {
  return profils.find((p) => p.id === prefere) ?? profils.find((p) => p.is_default) ?? profils[0] ?? null;
}

export function HorairesSection() {
  const { t } = useTranslation();
  const [etat, setEtat] = useState<Etat | null>(null);
  const [plageForm, setPlageForm] = useState<{ plage: PlageHoraire | null } | null>(null);
  const [nomForm, setNomForm] = useState<"create" | "rename" | null>(null);
  const [confirmerSuppression, setConfirmerSuppression] = useState(false);

  const charger = useCallback(async (prefere?: number) => {
    const profils = await listProfilsJournee();
    const actif = choisirActif(profils, prefere);
    const plages = actif ? await listPlages(actif.id) : [];
    setEtat({ profils, actif, plages });
  }, []);

  useEffect(() => {
    seedDefaultProfilJournee()
      .then(() => charger())
      .catch((error: unknown) => {
        console.error("[HorairesSection] init failed:", error);
        toast.error(t("reglages.horaires.toast.load.error"));
      });
  }, [charger, t]);

  if (etat === null) return <p className="text-muted-foreground">{t("reglages.horaires.loading")}</p>;
  const { profils, actif, plages } = etat;

  const entete = (
    <div className="flex flex-col gap-1">
      <h2 className="text-2xl font-bold text-foreground">{t("reglages.nav.horaires")}</h2>
      <p className="text-sm text-muted-foreground">{t("reglages.horaires.description")}</p>
    </div>
  );
  if (actif === null) {
    return (
      <div className="flex flex-col gap-6">
        {entete}
        <p className="text-muted-foreground">{t("reglages.horaires.empty")}</p>
      </div>
    );
  }

  async function muterProfil(action: () => Promise<number>, toastKey: string) {
    try {
      const id = await action();
      toast.success(t(toastKey));
      await charger(id);
    } catch (error) {
      console.error("[HorairesSection] profil mutation failed:", error);
      toast.error(t("reglages.horaires.toast.save.error"));
      throw error;
    }
  }

  async function supprimerProfil(profil: ProfilJournee) {
    try {
      await deleteProfilJournee(profil.id);
      toast.success(t("reglages.horaires.toast.profil.deleted"));
      await charger();
    } catch (error) {
      console.error("[HorairesSection] delete profil failed:", error);
      toast.error(t("reglages.horaires.toast.delete.error"));
    } finally {
      setConfirmerSuppression(false);
    }
  }

  async function enregistrerPlage(plage: PlageHoraire | null, champs: Parameters<typeof updatePlage>[1], profilId: number) {
    try {
      if (plage) {
        await updatePlage(plage.id, champs);
        toast.success(t("reglages.horaires.toast.plage.updated"));
      } else {
        await createPlage({ ...champs, profil_id: profilId });
        toast.success(t("reglages.horaires.toast.plage.added"));
      }
      await charger(profilId);
    } catch (error) {
      console.error("[HorairesSection] save plage failed:", error);
      toast.error(t("reglages.horaires.toast.save.error"));
      throw error;
    }
  }

  async function supprimerPlage(plage: PlageHoraire, profilId: number) {
    try {
      await deletePlage(plage.id);
      toast.success(t("reglages.horaires.toast.plage.deleted"));
      await charger(profilId);
    } catch (error) {
      console.error("[HorairesSection] delete plage failed:", error);
      toast.error(t("reglages.horaires.toast.delete.error"));
      throw error;
    }
  }

  const enEdition = plageForm?.plage ?? null;
  return (
    <div className="flex flex-col gap-6" data-testid="horaires-section">
      {entete}
      <div className="flex flex-wrap items-end gap-3 rounded-block border border-border bg-card p-6 shadow-soft">
        <div className="flex min-w-64 flex-1 flex-col gap-1.5">
          <span className="text-sm font-semibold" id="profil-actif-label">
            {t("reglages.horaires.selector.label")}
          </span>
          <Select
            value={String(actif.id)}
            onValueChange={(id) =>
              void charger(Number(id)).catch((error: unknown) => {
                console.error("[HorairesSection] init failed:", error);
                toast.error(t("reglages.horaires.toast.load.error"));
              })
            }
          >
            <SelectTrigger aria-labelledby="profil-actif-label" data-testid="profil-selector">
              <SelectValue />
            </SelectTrigger>
            <SelectContent>
              {profils.map((p) => (
                <SelectItem key={p.id} value={String(p.id)} data-testid={`profil-option-${p.id}`}>
                  {p.is_default ? `${nomAffiche(p.nom, t)} ${t("reglages.horaires.selector.default.suffix")}` : nomAffiche(p.nom, t)}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        </div>
        <Button variant="secondary" onClick={() => setNomForm("create")} data-testid="profil-new">
          {t("reglages.horaires.selector.btn.new")}
        </Button>
        <Button variant="ghost" onClick={() => setNomForm("rename")} data-testid="profil-rename">
          {t("reglages.horaires.selector.btn.rename")}
        </Button>
        <Button
          variant="ghost"
          className="text-destructive"
          disabled={profils.length <= 1}
          onClick={() => setConfirmerSuppression(true)}
          data-testid="profil-delete"
        >
          {t("reglages.horaires.selector.btn.delete")}
        </Button>
      </div>
      <PlageTimeline plages={plages} onPlageClick={(plage) => setPlageForm({ plage })} onAddPlage={() => setPlageForm({ plage: null })} />
      <PlagesLegende />
      <PlageFormModal
        open={plageForm !== null}
        plage={enEdition}
        onOpenChange={(o) => !o && setPlageForm(null)}
        onSave={(champs) => enregistrerPlage(enEdition, champs, actif.id)}
        onDelete={enEdition ? () => supprimerPlage(enEdition, actif.id) : undefined}
        onInvalid={(key) => toast.error(t(key))}
      />
      <ProfilNameModal
        open={nomForm !== null}
        onOpenChange={(o) => !o && setNomForm(null)}
        initialName={nomForm === "rename" ? nomAffiche(actif.nom, t) : ""}
        title={nomForm === "rename" ? t("reglages.horaires.profil.rename.title") : t("reglages.horaires.profil.create.title")}
        confirmLabel={nomForm === "rename" ? t("reglages.horaires.profil.rename.confirm") : t("reglages.horaires.profil.create.confirm")}
        onConfirm={(nom) =>
          nomForm === "rename"
            ? muterProfil(() => renameProfilJournee(actif.id, nomAEnregistrer(nom, actif.nom, t)).then(() => actif.id), "reglages.horaires.toast.profil.renamed")
            : muterProfil(() => createProfilJourneeCopie(nom, actif.id), "reglages.horaires.toast.profil.created")
        }
      />
      <ConfirmDialog
        open={confirmerSuppression}
        onOpenChange={setConfirmerSuppression}
        tone="danger"
        title={t("reglages.horaires.profil.delete.title", { nom: nomAffiche(actif.nom, t) })}
        description={t("reglages.horaires.profil.delete.description")}
        confirmLabel={t("reglages.horaires.profil.delete.confirm")}
        cancelLabel={t("reglages.horaires.profil.delete.cancel")}
        onConfirm={() => supprimerProfil(actif)}
      />
    </div>
  );
}
