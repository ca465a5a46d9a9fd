import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { Link } from "react-router";
import { ActionBar } from "../ui/ActionBar";
import { Button } from "../ui/Button";
import { Card, CardContent, CardHeader, CardTitle } from "../ui/Card";
import { dateSaisieValide } from "../ui/date";
import { toast } from "../ui/toast";
import { loadProfilComplet, saveProfilComplet, type ProfilComplet } from "./profilAm";
import { ProfilActiviteCard } from "./ProfilActiviteCard";
import { ProfilIdentiteCard } from "./ProfilIdentiteCard";
import { ProfilJoursCard } from "./ProfilJoursCard";
import { ProfilPreferencesCard } from "./ProfilPreferencesCard";
import { UnsavedChangesGuard } from "./UnsavedChangesGuard";

// The profile settings section: a saved copy and a working copy; they differ when their
// JSON texts differ, and only a save or "annuler" makes them equal again.

function HorairesCard({ profil }: { profil: ProfilComplet }) {
  const { t } = useTranslation();
  return (
    <Card>
      <CardHeader>
        <CardTitle>{t("reglages.profil.horaires.title")}</CardTitle>
      </CardHeader>
      <CardContent>
        <p className="text-base">
          {t("reglages.profil.horaires.matin_from")} <strong data-testid="profil-heure-accueil">{profil.heure_accueil}</strong>{" "}
          {t("reglages.profil.horaires.soir_until")}{" "}
          <strong data-testid="profil-heure-depart">{profil.heure_dernier_depart}</strong>
        </p>
        <Link to="/reglages/horaires" className="text-sm font-semibold text-primary underline-offset-4 hover:underline" data-testid="profil-horaires-link">
          {t("reglages.profil.horaires.edit_link")}
        </Link>
      </CardContent>
    </Card>
  );
}

export function ProfilSection() {
  const { t } = useTranslation();
  const [saved, setSaved] = useState<ProfilComplet | null>(null);
  const [working, setWorking] = useState<ProfilComplet | null>(null);
  const [saving, setSaving] = useState(false);

  useEffect(() => {
    let alive = true;
    loadProfilComplet().then(
      (profil) => {
        if (!alive) return;
        setSaved(profil);
        setWorking(profil);
      },
      (error: unknown) => console.error("[ProfilSection] load failed:", error),
    );
    return () => {
      alive = false;
    };
  }, []);

  const unsaved = saved !== null && working !== null && JSON.stringify(saved) !== JSON.stringify(working);

  if (!working || !saved) {
    return <p className="text-muted-foreground">{t("reglages.profil.loading")}</p>;
  }

  const change = (patch: Partial<ProfilComplet>) => setWorking((current) => (current ? { ...current, ...patch } : current));

  async function save(profil: ProfilComplet) {
    if (!profil.prenom.trim()) {
      toast.error(t("reglages.profil.toast.save.prenom_required"));
      return;
    }
    if (!dateSaisieValide(profil.date_premier_agrement ?? "")) {
      toast.error(t("common.date.invalide"));
      return;
    }
    setSaving(true);
    try {
      await saveProfilComplet(profil);
      setSaved(profil);
      toast.success(t("reglages.profil.toast.save.success"));
    } catch (error) {
      console.error("[ProfilSection] save failed:", error);
      toast.error(t("reglages.profil.toast.save.error"));
    } finally {
      setSaving(false);
    }
  }

  return (
    <div className="flex flex-col gap-6">
      <UnsavedChangesGuard active={unsaved} />
      <div className="flex flex-col gap-1">
        <h2 className="text-2xl font-bold text-foreground">{t("reglages.nav.profil")}</h2>
        <p className="text-sm text-muted-foreground">{t("reglages.profil.description")}</p>
      </div>
      <ProfilIdentiteCard profil={working} onChange={change} />
      <ProfilActiviteCard profil={working} onChange={change} />
      <ProfilJoursCard profil={working} onChange={change} />
      <ProfilPreferencesCard profil={working} onChange={change} />
      <HorairesCard profil={working} />
      <ActionBar>
        <p role="status" aria-live="polite" className="mr-auto text-sm font-semibold text-accent" data-testid="profil-unsaved">
          {unsaved ? t("reglages.profil.unsaved") : ""}
        </p>
        <Button variant="ghost" disabled={!unsaved || saving} onClick={() => setWorking(saved)} data-testid="profil-cancel">
          {t("reglages.profil.btn.cancel")}
        </Button>
        <Button disabled={!unsaved} loading={saving} onClick={() => void save(working)} data-testid="profil-save">
          {t("reglages.profil.btn.save")}
        </Button>
      </ActionBar>
    </div>
  );
}
