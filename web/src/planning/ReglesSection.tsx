import { useEffect, useId, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { translateKey } from "../i18n";
import { ActionBar } from "../ui/ActionBar";
import { Button } from "../ui/Button";
import { Card, CardContent, CardHeader, CardTitle } from "../ui/Card";
import { Input } from "../ui/Input";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../ui/Select";
import { toast } from "../ui/toast";
import type { VarieteParJour } from "./modele";
import { loadReglesPlanning, REGLES_PAR_DEFAUT, saveReglesPlanning, VARIETES_PAR_JOUR, type ReglesPlanning } from "./regles";

// The planning rules section: a saved copy and an edited copy, unsaved while their JSON
// texts differ. Nothing is stored until the user saves.

type ChampNombre = "activites_min" | "activites_max" | "delai_theme_jours" | "delai_materiel_jours";
type Drapeau = { [K in keyof ReglesPlanning]: ReglesPlanning[K] extends boolean ? K : never }[keyof ReglesPlanning];

export const BORNES: Record<ChampNombre, [number, number]> = {
  activites_min: [1, 5],
  activites_max: [1, 5],
  delai_theme_jours: [1, 7],
  delai_materiel_jours: [1, 14],
};

/** A typed value that reads as a number, brought into its bounds; anything else changes nothing. */
export function borner(champ: ChampNombre, texte: string, actuel: number): number {
  const valeur = Number(texte);
  if (!Number.isFinite(valeur)) return actuel;
  const [min, max] = BORNES[champ];
  return Math.min(max, Math.max(min, Math.trunc(valeur)));
}

interface EditionProps {
  regles: ReglesPlanning;
  changer: (patch: Partial<ReglesPlanning>) => void;
}

type ChampProps<C> = EditionProps & { champ: C; label: string; hint?: string };

function Nombre({ regles, changer, champ, label, hint }: ChampProps<ChampNombre>) {
  const [min, max] = BORNES[champ];
  return (
    <Input
      type="number"
      inputMode="numeric"
      min={min}
      max={max}
      step={1}
      label={label}
      hint={hint}
      value={regles[champ]}
      onChange={(e) => changer({ [champ]: borner(champ, e.target.value, regles[champ]) })}
      data-testid={`regles-${champ}`}
    />
  );
}

function Case({ regles, changer, champ, label, hint }: ChampProps<Drapeau>) {
  const id = useId();
  return (
    <div className="flex items-start gap-3">
      <input
        id={id}
        type="checkbox"
        className="mt-1 size-5 accent-primary"
        checked={regles[champ]}
        onChange={(e) => changer({ [champ]: e.target.checked })}
        aria-describedby={hint ? `${id}-hint` : undefined}
        data-testid={`regles-${champ}`}
      />
      <div className="flex flex-col gap-0.5">
        <label htmlFor={id} className="text-sm font-semibold text-foreground">
          {label}
        </label>
        {hint && (
          <p id={`${id}-hint`} className="text-sm text-muted-foreground">
            {hint}
          </p>
        )}
      </div>
    </div>
  );
}

function Bloc({ titre, children }: { titre: string; children: ReactNode }) {
  return (
    <Card>
      <CardHeader>
        <CardTitle>{titre}</CardTitle>
      </CardHeader>
      <CardContent className="gap-5">{children}</CardContent>
    </Card>
  );
}

function Variete({ regles, changer }: EditionProps) {
  const { t } = useTranslation();
  const id = useId();
  return (
    <div className="flex flex-col gap-1.5">
      <span id={id} className="text-sm font-semibold text-foreground">
        {t("reglages.regles.variete_label")}
      </span>
      <Select value={regles.variete_par_jour} onValueChange={(v) => changer({ variete_par_jour: v as VarieteParJour })}>
        <SelectTrigger aria-labelledby={id} aria-describedby={`${id}-hint`} data-testid="regles-variete_par_jour">
          <SelectValue />
        </SelectTrigger>
        <SelectContent>
          {VARIETES_PAR_JOUR.map((variete) => (
            <SelectItem key={variete} value={variete}>
              {t(`reglages.regles.variete.${variete}`)}
            </SelectItem>
          ))}
        </SelectContent>
      </Select>
      <p id={`${id}-hint`} className="text-sm text-muted-foreground">
        {t("reglages.regles.variete_hint")}
      </p>
    </div>
  );
}

function Formulaire(p: EditionProps) {
  const { t } = useTranslation();
  const l = (cle: string) => t(`reglages.regles.${cle}`);
  return (
    <>
      <Bloc titre={l("block_journees")}>
        <Nombre {...p} champ="activites_min" label={l("activites_min_label")} hint={l("activites_min_hint")} />
        <Nombre {...p} champ="activites_max" label={l("activites_max_label")} hint={l("activites_max_hint")} />
      </Bloc>
      <Bloc titre={l("block_variete")}>
        <Nombre {...p} champ="delai_theme_jours" label={l("delai_theme_label")} hint={l("delai_theme_hint")} />
        <Nombre {...p} champ="delai_materiel_jours" label={l("delai_materiel_label")} hint={l("delai_materiel_hint")} />
        <Variete {...p} />
        <Case {...p} champ="equilibre_sur_periode" label={l("equilibre_label")} hint={l("equilibre_hint")} />
        <Case {...p} champ="exclure_categories_recentes" label={l("exclure_recentes_label")} hint={l("exclure_recentes_hint")} />
      </Bloc>
      <Bloc titre={l("block_meteo")}>
        <Case {...p} champ="adaptation_meteo" label={l("adaptation_meteo_label")} hint={l("adaptation_meteo_hint")} />
        <Case {...p} champ="inclure_weekend" label={l("inclure_weekend_label")} hint={l("inclure_weekend_hint")} />
        <Case {...p} champ="interieur_si_pluie" label={l("interieur_si_pluie_label")} />
        <Case {...p} champ="exterieur_si_beau" label={l("exterieur_si_beau_label")} />
      </Bloc>
    </>
  );
}

export function ReglesSection() {
  const { t } = useTranslation();
  const [saved, setSaved] = useState<ReglesPlanning | null>(null);
  const [edited, setEdited] = useState<ReglesPlanning | null>(null);
  const [saving, setSaving] = useState(false);

  useEffect(() => {
    let alive = true;
    loadReglesPlanning().then(
      (regles) => {
        if (!alive) return;
        setSaved(regles);
        setEdited(regles);
      },
      (error: unknown) => {
        console.error("[ReglesSection] load failed:", error);
        if (alive) toast.error(translateKey("reglages.regles.load_error"));
      },
    );
    return () => {
      alive = false;
    };
  }, []);

  if (!edited) return <p className="text-muted-foreground">{t("reglages.regles.loading")}</p>;

  const unsaved = JSON.stringify(saved) !== JSON.stringify(edited);
  const changer = (patch: Partial<ReglesPlanning>) => setEdited((current) => (current ? { ...current, ...patch } : current));

  function valeursParDefaut() {
    setEdited({ ...REGLES_PAR_DEFAUT });
    toast.info(t("reglages.regles.reset_defaults_toast"));
  }

  async function enregistrer(regles: ReglesPlanning) {
    if (regles.activites_min > regles.activites_max) {
      toast.error(t("reglages.regles.save.min_max_error"));
      return;
    }
    setSaving(true);
    try {
      await saveReglesPlanning(regles);
      setSaved(regles);
      toast.success(t("reglages.regles.save.success"));
    } catch (error) {
      console.error("[ReglesSection] save failed:", error);
      toast.error(t("reglages.regles.save.error"));
    } finally {
      setSaving(false);
    }
  }

  return (
    <div className="flex flex-col gap-6">
      <h2 className="text-2xl font-bold text-foreground">{t("reglages.nav.regles")}</h2>
      <Formulaire regles={edited} changer={changer} />
      <ActionBar>
        <p role="status" aria-live="polite" className="mr-auto text-sm font-semibold text-accent" data-testid="regles-unsaved">
          {unsaved ? t("reglages.regles.unsaved_changes") : ""}
        </p>
        <Button variant="ghost" disabled={saving} onClick={valeursParDefaut} data-testid="regles-defaults">
          {t("reglages.regles.reset_defaults_btn")}
        </Button>
        <Button disabled={!unsaved} loading={saving} onClick={() => void enregistrer(edited)} data-testid="regles-save">
          {t("reglages.common.save")}
        </Button>
      </ActionBar>
    </div>
  );
}
