import { LayoutGrid, Package, Plus, Search, Sparkles, X } from "lucide-react";
import { useCallback, useDeferredValue, useEffect, useMemo, useState } from "react";
import { useSearchParams } from "react-router";
import { isAiConfigured } from "../ai/aiClient";
import { useTranslation } from "../i18n";
import { BigButton, Button } from "../ui/Button";
import { Input } from "../ui/Input";
import { Modal, ModalBody, ModalFooter, ModalHeader, ModalTitle } from "../ui/Modal";
import { Spinner } from "../ui/Spinner";
import { toast } from "../ui/toast";
import { BatchIaDialog } from "./BatchIaDialog";
import { aCompleter, filtrerMateriel, lireCategories, PARAM_CATEGORIES, sansSaison } from "./bibliotheque";
import { CarteMateriel } from "./CarteMateriel";
import { CategoriesPicker } from "./CategoriesPicker";
import { FilterChip } from "./FilterChip";
import { listMateriel } from "./materiel";
import { LIEUX, MaterielFormModal } from "./MaterielFormModal";
import { nomAfficheTheme } from "./nomTheme";
import { runCompletionIa, runSaisonsLot } from "./lots";
import { useThemesMaterielStore } from "./stores";
import { COLONNES, TailleImagesSelector, useTailleImages } from "./tailleImages";
import type { Lieu, Materiel } from "./types";

function basculer<T>(set: ReadonlySet<T>, v: T): Set<T> {
  const out = new Set(set);
  if (out.has(v)) out.delete(v);
  else out.add(v);
  return out;
}

// The childminder's photo library of her materials: filters, picture sizes, the form, and the
// two batch runs that complete the phone's bare cards and class materials by season.
export function MaterielPage() {
  const { t } = useTranslation();
  const themes = useThemesMaterielStore((s) => s.themes);
  const [liste, setListe] = useState<Materiel[]>([]);
  const [chargement, setChargement] = useState(true);
  const [recherche, setRecherche] = useState("");
  const [themesChoisis, setThemesChoisis] = useState<ReadonlySet<string>>(new Set());
  const [lieu, setLieu] = useState<Lieu | null>(null);
  const [params, setParams] = useSearchParams();
  const [cible, setCible] = useState<Materiel | null>(null);
  const [formOpen, setFormOpen] = useState(false);
  const [categoriesOpen, setCategoriesOpen] = useState(false);
  const [completionOpen, setCompletionOpen] = useState(false);
  const [saisonsOpen, setSaisonsOpen] = useState(false);
  const [taille, setTaille] = useTailleImages("materiel");

  const categories = useMemo(() => new Set(lireCategories(params.get(PARAM_CATEGORIES))), [params]);
  const changerCategories = (suivantes: ReadonlySet<string>) =>
    setParams(
      (avant) => {
        const p = new URLSearchParams(avant);
        if (suivantes.size === 0) p.delete(PARAM_CATEGORIES);
        else p.set(PARAM_CATEGORIES, [...suivantes].join(","));
        return p;
      },
      { replace: true },
    );

  const charger = useCallback(async () => {
    try {
      setListe(await listMateriel());
    } catch (error) {
      console.error("[MaterielPage] load failed:", error);
      toast.error(t("materiel.page.load.error"));
    } finally {
      setChargement(false);
    }
  }, [t]);

  useEffect(() => {
    void charger();
  }, [charger]);

  useEffect(() => {
    if (!useThemesMaterielStore.getState().loaded) useThemesMaterielStore.getState().refresh().catch(() => {});
  }, []);

  // A keystroke redraws the field at once; the library follows when the page has time, so
  // typing stays quick with hundreds of cards (and while a batch run writes in the background).
  const rechercheDifferee = useDeferredValue(recherche);
  const montres = useMemo(
    () => filtrerMateriel(liste, { recherche: rechercheDifferee, themes: themesChoisis, categories, lieu }),
    [liste, rechercheDifferee, themesChoisis, categories, lieu],
  );
  const visibles = useMemo(() => new Set(montres.map((m) => m.id)), [montres]);
  // The two batch runs need the AI proxy: a build without its access token offers neither.
  const aCompleterListe = useMemo(() => (isAiConfigured() ? liste.filter(aCompleter) : []), [liste]);
  const sansSaisonListe = useMemo(() => (isAiConfigured() ? liste.filter(sansSaison) : []), [liste]);
  const aucunFiltre = themesChoisis.size === 0 && categories.size === 0 && lieu === null;
  const tout = montres.length === liste.length;

  const ouvrir = useCallback((m: Materiel | null) => {
    setCible(m);
    setFormOpen(true);
  }, []);

  return (
    <div className="mx-auto flex w-full max-w-7xl flex-col gap-5" data-testid="materiel-page">
      <header className="flex flex-wrap items-start justify-between gap-3">
        <div>
          <h1 className="text-3xl font-bold text-primary">{t("materiel.page.title")}</h1>
          <p className="text-sm text-muted-foreground" data-testid="materiel-compte">
            {chargement
              ? t("materiel.page.loading")
              : tout
                ? t("materiel.page.count_all", { count: montres.length })
                : t("materiel.page.count_filtered", { count: montres.length })}
          </p>
        </div>
        <Button icon={<Plus aria-hidden="true" className="size-5" />} onClick={() => ouvrir(null)} data-testid="materiel-ajouter">
          {t("materiel.page.add")}
        </Button>
      </header>

      {chargement ? (
        <div className="flex justify-center py-12">
          <Spinner size="lg" />
        </div>
      ) : liste.length === 0 ? (
        <div className="flex flex-col items-center gap-5 rounded-block border-2 border-dashed border-border p-10 text-center" data-testid="materiel-vide">
          <Package aria-hidden="true" className="size-12 text-muted-foreground" />
          <p className="max-w-xl text-muted-foreground">{t("materiel.page.empty.body")}</p>
          <BigButton icon={<Plus aria-hidden="true" className="size-5" />} onClick={() => ouvrir(null)}>
            {t("materiel.page.empty.cta")}
          </BigButton>
        </div>
      ) : (
        <>
          {aCompleterListe.length > 0 ? (
            <div className="flex flex-wrap items-center justify-between gap-3 rounded-block border-2 border-primary/40 bg-primary/10 p-4" data-testid="banniere-completion">
              <p className="flex items-center gap-2 font-semibold">
                <Sparkles aria-hidden="true" className="size-5 text-primary" />
                {t("materiel.completion.banner", { count: aCompleterListe.length })}
              </p>
              <Button size="sm" onClick={() => setCompletionOpen(true)} data-testid="completion-ouvrir">
                {t("materiel.completion.cta")}
              </Button>
            </div>
          ) : (
            sansSaisonListe.length > 0 && (
              <div className="flex flex-wrap items-center justify-between gap-3 rounded-block border-2 border-border bg-muted/50 p-4" data-testid="banniere-saisons">
                <p className="font-semibold">{t("materiel.saisons_lot.banner", { count: sansSaisonListe.length })}</p>
                <Button size="sm" variant="secondary" onClick={() => setSaisonsOpen(true)} data-testid="saisons-ouvrir">
                  {t("materiel.saisons_lot.cta")}
                </Button>
              </div>
            )
          )}

          <div className="flex flex-col gap-3">
            <Input
              icon={<Search aria-hidden="true" className="size-4" />}
              className="pl-10"
              placeholder={t("materiel.filters.search.placeholder")}
              value={recherche}
              onChange={(e) => setRecherche(e.target.value)}
              data-testid="materiel-recherche"
            />
            <div className="flex flex-wrap items-center gap-2" data-testid="materiel-filtres">
              <FilterChip
                active={aucunFiltre}
                onClick={() => {
                  setThemesChoisis(new Set());
                  setLieu(null);
                  changerCategories(new Set());
                }}
                testId="filtre-tous"
              >
                {t("materiel.filters.all")}
              </FilterChip>
              <span className="inline-flex items-center rounded-full border-2 border-border bg-card">
                <button
                  type="button"
                  aria-haspopup="dialog"
                  onClick={() => setCategoriesOpen(true)}
                  className="inline-flex cursor-pointer items-center gap-2 rounded-full px-3 py-1 text-sm font-semibold hover:bg-muted"
                  data-testid="filtre-categories"
                >
                  <LayoutGrid aria-hidden="true" className="size-4" />
                  {t("materiel.filters.categories.button")}
                  {categories.size > 0 && (
                    <span className="rounded-full bg-primary px-2 text-xs text-primary-foreground">{categories.size}</span>
                  )}
                </button>
                {categories.size > 0 && (
                  <button
                    type="button"
                    aria-label={t("materiel.filters.categories.clear.aria")}
                    onClick={() => changerCategories(new Set())}
                    className="mr-1 inline-flex size-6 cursor-pointer items-center justify-center rounded-full hover:bg-muted"
                  >
                    <X aria-hidden="true" className="size-3.5" />
                  </button>
                )}
              </span>
              {themes.map((theme) => (
                <FilterChip
                  key={theme.id}
                  active={themesChoisis.has(theme.id)}
                  swatchColor={theme.color}
                  onClick={() => setThemesChoisis((s) => basculer(s, theme.id))}
                  testId={`filtre-theme-${theme.id}`}
                >
                  {nomAfficheTheme(theme, t)}
                </FilterChip>
              ))}
              {LIEUX.map((l) => (
                <FilterChip key={l} active={lieu === l} onClick={() => setLieu((avant) => (avant === l ? null : l))} testId={`filtre-lieu-${l}`}>
                  {t(`common.lieu.${l}`)}
                </FilterChip>
              ))}
            </div>
          </div>

          <div className="flex justify-end">
            <TailleImagesSelector valeur={taille} onChange={setTaille} />
          </div>

          {montres.length === 0 && (
            <p className="rounded-block border-2 border-border bg-card p-6 text-center text-muted-foreground" data-testid="materiel-aucun">
              {t("materiel.page.no.results")}
            </p>
          )}
          {/* Every card stays built; the filters only show or hide them, which keeps typing quick. */}
          <div className={`grid gap-3 ${COLONNES[taille]}`} hidden={montres.length === 0} data-testid="materiel-grille">
            {liste.map((m) => (
              <CarteMateriel key={m.id} materiel={m} compact={taille === "petites"} onOpen={ouvrir} hidden={!visibles.has(m.id)} />
            ))}
          </div>
        </>
      )}

      <MaterielFormModal open={formOpen} onOpenChange={setFormOpen} materiel={cible} onSaved={charger} />
      <Modal open={categoriesOpen} onOpenChange={setCategoriesOpen} size="md">
        <ModalHeader>
          <ModalTitle>{t("materiel.filters.categories.modal.title")}</ModalTitle>
        </ModalHeader>
        <ModalBody>
          <CategoriesPicker selected={categories} onToggle={(id) => changerCategories(basculer(categories, id))} maxHeight="60vh" />
        </ModalBody>
        <ModalFooter>
          <Button variant="ghost" className="mr-auto" disabled={categories.size === 0} onClick={() => changerCategories(new Set())}>
            {t("materiel.filters.categories.modal.clear")}
          </Button>
          <Button onClick={() => setCategoriesOpen(false)}>{t("materiel.filters.categories.modal.close")}</Button>
        </ModalFooter>
      </Modal>
      <BatchIaDialog
        open={completionOpen}
        onOpenChange={setCompletionOpen}
        fiches={aCompleterListe}
        prefixe="materiel.completion"
        executer={runCompletionIa}
        onTermine={charger}
      />
      <BatchIaDialog
        open={saisonsOpen}
        onOpenChange={setSaisonsOpen}
        fiches={sansSaisonListe}
        prefixe="materiel.saisons_lot"
        executer={runSaisonsLot}
        onTermine={charger}
      />
    </div>
  );
}
