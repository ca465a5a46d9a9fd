import { useCallback, useEffect, useMemo, useState } from "react";
import { listActivites } from "../catalogue/activites";
import type { Activite } from "../catalogue/types";
import { useTranslation } from "../i18n";
import { hexToRgba } from "../materials/couleurs";
import { useThemesMaterielStore } from "../materials/stores";
import { Button } from "../ui/Button";
import { cn } from "../ui/cn";
import { Spinner } from "../ui/Spinner";
import {
  coupsDeCoeur,
  debutPeriode,
  domainesACreuser,
  evolutionHebdo,
  NOTATIONS_CONFORTABLES,
  NOTATIONS_MINIMUM,
  PERIODES_JOURS,
  semainesDeLaPeriode,
  statsParDomaine,
  topDomaines,
  type PeriodeJours,
} from "./preferences";
import { ratingRepo, type Notation } from "./ratings";

// What a child seems to enjoy at the moment, from its ratings of the chosen period.

const COULEUR_INCONNUE = "#888888";

type Lecture = { etat: "chargement" } | { etat: "erreur" } | { etat: "pret"; ratings: Notation[]; catalogue: Activite[] };

export function PreferencesEnfantPanel({ enfantId, prenom }: { enfantId: number; prenom: string }) {
  const { t, i18n } = useTranslation();
  const [periode, setPeriode] = useState<PeriodeJours>(30);
  const [lecture, setLecture] = useState<Lecture>({ etat: "chargement" });
  const [essai, setEssai] = useState(0);
  const themes = useThemesMaterielStore((s) => s.themes);
  const themeDe = (id: string) => themes.find((theme) => theme.id === id);

  useEffect(() => {
    let actuel = true;
    setLecture({ etat: "chargement" });
    Promise.all([ratingRepo.list(enfantId, debutPeriode(periode)), listActivites()])
      .then(([ratings, catalogue]) => actuel && setLecture({ etat: "pret", ratings, catalogue }))
      .catch((erreur: unknown) => {
        console.error("[PreferencesEnfantPanel] lecture impossible :", erreur);
        if (actuel) setLecture({ etat: "erreur" });
      });
    return () => {
      actuel = false;
    };
  }, [enfantId, periode, essai, i18n.language]);

  const derive = useMemo(() => {
    if (lecture.etat !== "pret") return null;
    const { ratings, catalogue } = lecture;
    const stats = statsParDomaine(ratings, catalogue);
    return {
      n: ratings.length,
      top: topDomaines(stats, catalogue, ratings),
      favoris: coupsDeCoeur(ratings, catalogue),
      aCreuser: domainesACreuser(stats).slice(0, 3),
      semaines: evolutionHebdo(ratings, semainesDeLaPeriode(periode)),
    };
  }, [lecture, periode]);

  const reessayer = useCallback(() => setEssai((e) => e + 1), []);

  const libelle = (id: string) => {
    const cle = `themes.${id}`;
    return i18n.exists(cle) ? t(cle) : (themeDe(id)?.label ?? id);
  };
  const couleur = (id: string) => themeDe(id)?.color ?? COULEUR_INCONNUE;
  const emoji = (id: string) => themeDe(id)?.emoji || "•";

  const choixPeriode = (
    <div className="flex flex-wrap items-center gap-2" role="radiogroup" aria-label={t("enfants.preferences.periode_aria")}>
      <span className="text-sm text-muted-foreground">{t("enfants.preferences.periode_label")}</span>
      {PERIODES_JOURS.map((jours) => (
        <button
          key={jours}
          type="button"
          role="radio"
          aria-checked={periode === jours}
          data-testid={`periode-${jours}`}
          onClick={() => setPeriode(jours)}
          className={cn(
            "cursor-pointer rounded-full border px-3 py-1 text-sm font-semibold transition focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring",
            periode === jours ? "border-primary bg-primary text-primary-foreground" : "border-border hover:bg-muted",
          )}
        >
          {t("enfants.preferences.n_jours", { n: jours })}
        </button>
      ))}
      {derive && derive.n >= NOTATIONS_MINIMUM && derive.n < NOTATIONS_CONFORTABLES && (
        <span className="text-sm text-muted-foreground">{t("enfants.preferences.peu_de_donnees")}</span>
      )}
    </div>
  );

  if (lecture.etat === "chargement") {
    return (
      <div className="flex items-center gap-2 text-sm text-muted-foreground" data-testid="preferences-chargement">
        <Spinner size="sm" />
        {t("enfants.preferences.chargement")}
      </div>
    );
  }
  if (lecture.etat === "erreur" || !derive) {
    return (
      <div className="flex flex-col items-start gap-2" data-testid="preferences-erreur" role="alert">
        <p className="text-sm text-destructive">{t("enfants.preferences.erreur", { prenom })}</p>
        <Button size="sm" variant="secondary" onClick={reessayer}>
          {t("enfants.preferences.reessayer")}
        </Button>
      </div>
    );
  }
  if (derive.n < NOTATIONS_MINIMUM) {
    // The choice of period stays offered: a longer one may hold enough ratings.
    return (
      <div className="flex flex-col gap-3" data-testid="preferences-peu">
        {choixPeriode}
        <p className="text-sm">{t("enfants.preferences.peu_notations", { prenom, n: derive.n, period: periode })}</p>
        <p className="text-sm text-muted-foreground">{t("enfants.preferences.invitation_pastilles")}</p>
      </div>
    );
  }

  const plusGrand = Math.max(1, ...derive.semaines.map((s) => s.total));
  return (
    <div className="flex flex-col gap-6" data-testid="preferences">
      {choixPeriode}

      <section className="flex flex-col gap-2">
        <h4 className="font-bold">{t("enfants.preferences.ce_que_prefere", { prenom })}</h4>
        {derive.top.length === 0 ? (
          <p className="text-sm text-muted-foreground">{t("enfants.preferences.pas_de_signal")}</p>
        ) : (
          derive.top.map((top) => (
            <div
              key={top.domaine}
              data-testid="preference-top"
              className="flex flex-col gap-1.5 rounded-block border border-border bg-card p-3"
              style={{ borderLeftWidth: 4, borderLeftColor: couleur(top.domaine) }}
            >
              <div className="flex items-center justify-between gap-2">
                <span className="font-semibold">
                  <span aria-hidden="true">{emoji(top.domaine)}</span> {libelle(top.domaine)}
                </span>
                <span className="text-sm text-muted-foreground">#{top.rank}</span>
              </div>
              <div className="h-1.5 overflow-hidden rounded-full bg-muted">
                <div
                  data-testid="preference-barre"
                  className="h-full rounded-full"
                  style={{ width: `${Math.round(top.proportion * 100)}%`, backgroundColor: couleur(top.domaine) }}
                />
              </div>
              {top.exemplesTitresActivites.length > 0 && (
                <p className="text-xs text-muted-foreground">
                  {t("enfants.preferences.par_exemple", { exemples: top.exemplesTitresActivites.join(" · ") })}
                </p>
              )}
            </div>
          ))
        )}
      </section>

      {derive.favoris.length > 0 && (
        <section className="flex flex-col gap-2">
          <h4 className="font-bold">{t("enfants.preferences.coups_de_coeur")}</h4>
          <ul className="flex flex-col gap-1.5">
            {derive.favoris.map((favori) => (
              <li key={favori.activite.id} data-testid="preference-favori" className="flex flex-col rounded-lg bg-muted/60 px-3 py-2">
                <span className="flex justify-between gap-2">
                  <span>{favori.activite.titre}</span>
                  <span className="font-semibold text-emerald-600">{favori.lovedCount} ♥</span>
                </span>
                {favori.firstNote && <span className="text-sm italic text-muted-foreground">« {favori.firstNote} »</span>}
              </li>
            ))}
          </ul>
        </section>
      )}

      {derive.aCreuser.length > 0 && (
        <section className="flex flex-col gap-2">
          <h4 className="font-bold">{t("enfants.preferences.a_creuser")}</h4>
          {derive.aCreuser.map((stat) => (
            <div
              key={stat.domaine}
              data-testid="preference-a-creuser"
              className="rounded-lg px-3 py-2"
              style={{ backgroundColor: hexToRgba(couleur(stat.domaine), 0.1) }}
            >
              <span className="font-semibold">
                <span aria-hidden="true">{emoji(stat.domaine)}</span> {libelle(stat.domaine)}
              </span>
              <p className="text-xs text-muted-foreground">{t("enfants.preferences.a_creuser_hint")}</p>
            </div>
          ))}
        </section>
      )}

      <section className="flex flex-col gap-2">
        <h4 className="font-bold">{t("enfants.preferences.evolution")}</h4>
        <ul className="flex flex-col gap-1">
          {derive.semaines.map((semaine) => (
            <li key={semaine.weekStart} data-testid="preference-semaine" className="flex items-center gap-2 text-xs">
              <span className="w-12 text-muted-foreground">{semaine.weekStart.slice(5)}</span>
              <span className="flex h-2.5 flex-1 overflow-hidden rounded-full bg-muted">
                <span className="flex h-full" style={{ width: `${(semaine.total / plusGrand) * 100}%` }}>
                  {semaine.total > 0 && (
                    <>
                      <span className="h-full bg-emerald-500" style={{ width: `${(semaine.loved / semaine.total) * 100}%` }} />
                      <span className="h-full bg-slate-300" style={{ width: `${(semaine.ok / semaine.total) * 100}%` }} />
                      <span className="h-full bg-slate-600" style={{ width: `${(semaine.passed / semaine.total) * 100}%` }} />
                    </>
                  )}
                </span>
              </span>
              <span className="w-6 text-right">{semaine.total}</span>
            </li>
          ))}
        </ul>
        <div className="flex gap-4 text-xs text-muted-foreground">
          <span className="flex items-center gap-1">
            <span className="size-2.5 rounded-full bg-emerald-500" /> {t("enfants.preferences.legende_adore")}
          </span>
          <span className="flex items-center gap-1">
            <span className="size-2.5 rounded-full bg-slate-300" /> {t("enfants.preferences.legende_ok")}
          </span>
          <span className="flex items-center gap-1">
            <span className="size-2.5 rounded-full bg-slate-600" /> {t("enfants.preferences.legende_pas_accroche")}
          </span>
        </div>
      </section>
    </div>
  );
}
