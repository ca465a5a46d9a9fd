import { Search, Star } from "lucide-react";
import { startTransition, useEffect, useMemo, useRef, useState } from "react";
import { quandInactif } from "../app/inactif";
import { ageEnMois } from "../children/ages";
import { useNouveautes } from "../data/nouveautes";
import { useTranslation } from "../i18n";
import type { TailleImages } from "../materials/bibliotheque";
import { FilterChip } from "../materials/FilterChip";
import { useThemesMaterielStore } from "../materials/stores";
import { TailleImagesSelector, useTailleImages } from "../materials/tailleImages";
import { ThemeAvatar } from "../materials/ThemeAvatar";
import type { Materiel } from "../materials/types";
import { cn } from "../ui/cn";
import { toast } from "../ui/toast";
import { PlanningActiviteDetailModal } from "./ActiviteDetailModal";
import { cartesPremierEcran, choixDepuisFiche, filtreAgesActif, filtrerFiches, libelleAge, TRANCHES_AGE } from "./fiches";
import { activityImageUrl } from "./images";
import { fichesPrelues, lireFiches, type DonneesFiches } from "./lectureFiches";
import type { Activite } from "./types";

// "les fiches d'activités": the whole catalogue as cards, searched and filtered, each opening
// its sheet. It only reads.

// Their column counts are those of `cartesPremierEcran`.
const GRILLES: Record<TailleImages, string> = {
  petites: "grid-cols-3 sm:grid-cols-4 lg:grid-cols-6",
  moyennes: "grid-cols-2 sm:grid-cols-3 lg:grid-cols-5",
  grandes: "grid-cols-1 sm:grid-cols-2 lg:grid-cols-3",
};

const AUCUNE: Activite[] = [];
const AUCUN: Materiel[] = [];

const memesDonnees = (a: DonneesFiches, b: DonneesFiches) => JSON.stringify(a) === JSON.stringify(b);

export function FichesPage() {
  const { t, i18n } = useTranslation();
  const nouveautes = useNouveautes();
  const themes = useThemesMaterielStore((s) => s.themes);
  // What was read ahead, when nothing was written since, draws with the first frame; the page
  // reads again all the same and keeps what it reads.
  const [donnees, setDonnees] = useState<DonneesFiches | null>(fichesPrelues);
  const [chargement, setChargement] = useState(donnees === null);
  const [recherche, setRecherche] = useState("");
  const [mesLoups, setMesLoups] = useState(true);
  const [tranches, setTranches] = useState<string[]>([]);
  const [themesChoisis, setThemesChoisis] = useState<string[]>([]);
  const [nouvellesSeulement, setNouvellesSeulement] = useState(false);
  const [taille, setTaille] = useTailleImages("fiches");
  const [ouverte, setOuverte] = useState<Activite | null>(null);
  const [dialogueOuvert, setDialogueOuvert] = useState(false);
  const [toutesDessinees, setToutesDessinees] = useState(false);

  useEffect(() => {
    if (chargement || toutesDessinees) return;
    let actuel = true;
    quandInactif(() => actuel && startTransition(() => setToutesDessinees(true)));
    return () => {
      actuel = false;
    };
  }, [chargement, toutesDessinees]);

  // Cards drawn from a reading made ahead are read again once the page is idle, not on the way
  // of their first frame; a page without them, or in another language, reads at once.
  const relireInactif = useRef(donnees !== null);
  useEffect(() => {
    let actuel = true;
    const lire = () => {
      if (!actuel) return;
      lireFiches()
        .then((lues) => {
          if (!actuel) return;
          // The same reading again leaves the cards as they are drawn.
          setDonnees((avant) => (avant && memesDonnees(avant, lues) ? avant : lues));
        })
        .catch((erreur: unknown) => {
          console.error("[FichesPage] chargement impossible :", erreur);
          toast.error(t("fiches.page.erreur"));
          if (actuel) setDonnees(null);
        })
        .finally(() => actuel && setChargement(false));
    };
    if (relireInactif.current) quandInactif(lire);
    else lire();
    relireInactif.current = false;
    return () => {
      actuel = false;
    };
  }, [t, i18n.language]);

  const activites = donnees?.activites ?? AUCUNE;
  const materiel = donnees?.materiel ?? AUCUN;
  const ages = useMemo(() => (donnees?.enfants ?? []).flatMap((e) => ageEnMois(e.date_naissance) ?? []), [donnees]);
  const filtres = { recherche, ages, mesLoups, tranches, themes: themesChoisis, nouvellesSeulement, estNouvelle: nouveautes.estNouvelle };
  // 181 records: filtering on every render costs less than keeping it.
  const resultats = filtrerFiches(activites, filtres);
  // The cards the window can show are drawn with the page; the others follow once the page is
  // idle, so the first opening does not wait for 181 cards.
  const cartes = toutesDessinees ? resultats : resultats.slice(0, cartesPremierEcran(taille, window.innerWidth, window.innerHeight));
  const nbNouvelles = activites.filter((a) => nouveautes.estNouvelle(a.id)).length;
  const nbNouvellesResultats = resultats.filter((a) => nouveautes.estNouvelle(a.id)).length;
  const basculer = (liste: string[], valeur: string) => (liste.includes(valeur) ? liste.filter((v) => v !== valeur) : [...liste, valeur]);
  const compacte = taille === "petites";
  const themeDe = (id: string) => themes.find((th) => th.id === id);
  const libelleTheme = (id: string) => (i18n.exists(`themes.${id}`) ? t(`themes.${id}`) : (themeDe(id)?.label ?? id));
  const ageMin = Math.min(...ages);
  const ageMax = Math.max(...ages);

  return (
    <div className="flex flex-col gap-5" data-testid="fiches-page">
      <header className="flex flex-col gap-1">
        <h1 className="text-3xl text-primary">{t("fiches.page.title")}</h1>
        <p className="text-muted-foreground" data-testid="fiches-compte">
          {chargement
            ? t("fiches.page.chargement")
            : t("fiches.page.compte", { count: activites.length }) +
              (nbNouvelles > 0 ? `, ${t("fiches.page.dont_nouvelles", { count: nbNouvelles })}` : "")}
        </p>
      </header>

      <div className="relative">
        <Search aria-hidden="true" className="pointer-events-none absolute top-1/2 left-3 size-4 -translate-y-1/2 text-muted-foreground" />
        <input
          type="search"
          data-testid="fiches-recherche"
          value={recherche}
          aria-label={t("fiches.filtres.recherche")}
          placeholder={t("fiches.filtres.recherche")}
          onChange={(e) => setRecherche(e.target.value)}
          className="h-11 w-full rounded-input border border-input bg-background pr-3 pl-9 focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring"
        />
      </div>

      <div className="flex flex-wrap gap-2">
        {ages.length > 0 && (
          <FilterChip active={mesLoups} onClick={() => setMesLoups(!mesLoups)} testId="fiches-mes-loups">
            {ageMin === ageMax
              ? t("fiches.filtres.mes_loups_un_age", { age: ageMin })
              : t("fiches.filtres.mes_loups", { min: ageMin, max: ageMax })}
          </FilterChip>
        )}
        {TRANCHES_AGE.map((tranche) => (
          <FilterChip
            key={tranche.cle}
            active={tranches.includes(tranche.cle)}
            testId={`fiches-tranche-${tranche.cle}`}
            onClick={() => setTranches(basculer(tranches, tranche.cle))}
          >
            {t(`fiches.filtres.tranche.${tranche.cle}`)}
          </FilterChip>
        ))}
        {nbNouvelles > 0 && (
          <FilterChip active={nouvellesSeulement} onClick={() => setNouvellesSeulement(!nouvellesSeulement)} testId="fiches-nouvelles">
            <Star aria-hidden="true" className="size-4" />
            {t("fiches.filtres.nouvelles")}
          </FilterChip>
        )}
      </div>
      <div className="flex flex-wrap gap-2">
        {themes.map((theme) => (
          <FilterChip
            key={theme.id}
            active={themesChoisis.includes(theme.id)}
            swatchColor={theme.color}
            testId={`fiches-theme-${theme.id}`}
            onClick={() => setThemesChoisis(basculer(themesChoisis, theme.id))}
          >
            {libelleTheme(theme.id)}
          </FilterChip>
        ))}
      </div>

      <div className="flex flex-wrap items-center justify-between gap-3">
        <p className="font-semibold" data-testid="fiches-resultat">
          {t(filtreAgesActif(filtres) ? "fiches.page.resultat_loups" : "fiches.page.resultat", { count: resultats.length }) +
            (nbNouvellesResultats > 0 ? `, ${t("fiches.page.dont_nouvelles", { count: nbNouvellesResultats })}` : "")}
        </p>
        <TailleImagesSelector valeur={taille} onChange={setTaille} />
      </div>

      {!chargement && resultats.length === 0 ? (
        <p className="rounded-block border-2 border-dashed border-border p-8 text-center text-muted-foreground" data-testid="fiches-aucune">
          {t("fiches.page.aucune")}
        </p>
      ) : (
        <div className={cn("grid gap-3", GRILLES[taille])} data-testid="fiches-grille">
          {cartes.map((activite) => {
            const image = activityImageUrl(activite.id);
            const nouvelle = nouveautes.estNouvelle(activite.id);
            const age = libelleAge(activite.age_min_mois, activite.age_max_mois);
            const theme = themeDe(activite.theme_principal);
            const nomTheme = i18n.exists(`themes.${activite.theme_principal}`) ? t(`themes.${activite.theme_principal}`) : activite.theme_principal;
            return (
              <button
                key={activite.id}
                type="button"
                data-testid="fiche-carte"
                data-id={activite.id}
                onClick={() => {
                  setOuverte(activite);
                  setDialogueOuvert(true);
                }}
                className="group flex cursor-pointer flex-col overflow-hidden rounded-block border border-border bg-card text-left shadow-soft transition hover:shadow-lift focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring"
              >
                <span className="relative block aspect-[3/2] overflow-hidden bg-muted">
                  {image ? (
                    <img src={image} alt="" loading="lazy" decoding="async" className="size-full object-cover transition-transform group-hover:scale-105" />
                  ) : (
                    <ThemeAvatar themeId={activite.theme_principal} className="size-full" rounded="md" />
                  )}
                  {(nouvelle || activite.fete_id) && (
                    <span
                      className={cn(
                        "absolute top-2 left-2 rounded-full px-2 py-0.5 text-xs font-bold",
                        nouvelle ? "bg-accent text-accent-foreground" : "bg-success text-success-foreground",
                      )}
                    >
                      {nouvelle ? t("fiches.carte.nouvelle") : t("fiches.carte.fete")}
                    </span>
                  )}
                </span>
                <span className={cn("flex flex-col gap-1.5", compacte ? "p-2" : "p-3")}>
                  <span className={cn("line-clamp-2 font-bold", compacte ? "text-sm" : "text-base")} data-testid="fiche-titre" title={activite.titre}>
                    {activite.titre}
                  </span>
                  <span className="self-start rounded-full bg-secondary px-2 py-0.5 text-xs">{t(age.cle, { min: age.min, max: age.max })}</span>
                  {!compacte && (
                    <span className="flex items-center gap-1.5 text-xs text-muted-foreground">
                      <span aria-hidden="true" className="size-2 shrink-0 rounded-full" style={{ backgroundColor: theme?.color ?? "#888888" }} />
                      <span className="min-w-0 truncate" title={nomTheme}>
                        {nomTheme}
                      </span>
                    </span>
                  )}
                </span>
              </button>
            );
          })}
        </div>
      )}

      <PlanningActiviteDetailModal
        open={dialogueOuvert && ouverte !== null}
        onOpenChange={setDialogueOuvert}
        choix={ouverte ? choixDepuisFiche(ouverte) : null}
        activiteCatalogue={ouverte}
        materielDispo={materiel}
      />
    </div>
  );
}
