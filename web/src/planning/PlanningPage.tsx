import { Printer, RefreshCw } from "lucide-react";
import { useCallback, useEffect, useId, useMemo, useRef, useState } from "react";
import { isAiConfigured, getAiClient } from "../ai/aiClient";
import { libelleTempsFort } from "../calendar/libelleTempsFort";
import { langueCalendrier } from "../calendar/langue";
import { dateDeCle } from "../calendar/resolution";
import { useCalendrier } from "../calendar/useCalendrier";
import { listActivites, loadActiviteMaterielMapping } from "../catalogue/activites";
import { seedCatalogueActivites } from "../catalogue/seed";
import type { Activite, MappingMateriel } from "../catalogue/types";
import { ageEnMois } from "../children/ages";
import { listEnfants } from "../children/enfants";
import { addDays, toDateKey, type NomJour } from "../data/dates";
import { readsSent } from "../data/db";
import { translateKey, useTranslation } from "../i18n";
import { dateJourMoisAbregee, dateJourMoisLongue, listeConjonctive } from "../i18n/dates";
import { listMateriel } from "../materials/materiel";
import type { Materiel } from "../materials/types";
import { loadProfilComplet } from "../profile/profilAm";
import { listPlages, listProfilsJournee } from "../profile/profilsJournee";
import { nomAffiche } from "../profile/nomsSemes";
import type { ProfilJournee } from "../profile/plages";
import { chargerMeteo } from "../today/chargerMeteo";
import { toMeteoPrevue, type MeteoJournaliere } from "../today/meteo";
import { BigButton, Button } from "../ui/Button";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { DateField } from "../ui/DateField";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../ui/Select";
import { Spinner } from "../ui/Spinner";
import { toast } from "../ui/toast";
import { cn } from "../ui/cn";
import { DayDetailModal, DuplicateDayDialog } from "./DayDetailModal";
import { genererPlanning } from "./generation";
import { JOURS_AFFICHES_PAR_DEFAUT, nomJourFr } from "./grille";
import { joursAvecSuivi, sansJoursGardes } from "./joursSuivis";
import type { ContextePlanning, MeteoPrevue, PlagePlanifiee } from "./modele";
import { listPlanningRange, recentActiviteIds, savePlanningDay, savePlanningRun, type PlanningEnregistre } from "./planningStore";
import { PlanningWeekGrid, ThemeBalance, type MeteoDuJour } from "./PlanningWeekGrid";
import { loadJoursPlanifies, loadPreferencesPlanning } from "./regles";
import { showPlanningAlerts } from "./showPlanningAlerts";
import type { EnfantPresent } from "./types";
import { mesurer } from "./mesurer";
import { prechaufferMoteur } from "./prechauffage";

// "mon planning": the coming 15 or 30 days as weeks, generated, edited day by day, printed.

export const MESURES_PLANNING = { moteur: "planning.moteur", contexte: "planning.contexte", enregistrement: "planning.enregistrement" } as const;

interface Donnees {
  profils: ProfilJournee[];
  nom: string;
  adresse: string;
  catalogue: Activite[];
  materiel: Materiel[];
  mapping: MappingMateriel;
  jours: NomJour[];
}

const debutDuJour = (date: Date) => new Date(date.getFullYear(), date.getMonth(), date.getDate());

const enfantPresent = (e: Awaited<ReturnType<typeof listEnfants>>[number]): EnfantPresent => ({
  id: e.id,
  prenom: e.prenom,
  date_naissance: e.date_naissance,
  jours_presence: e.jours_presence,
  demi_journees: e.demi_journees,
  allergies: e.allergies,
});

export function PlanningPage() {
  const { t, i18n } = useTranslation();
  const calendrier = useCalendrier();
  const [nombreJours, setNombreJours] = useState<15 | 30>(15);
  const [debut, setDebut] = useState(() => debutDuJour(new Date()));
  const [donnees, setDonnees] = useState<Donnees | null>(null);
  const [profilId, setProfilId] = useState<number | null>(null);
  const profilLabelId = useId();
  const [meteoParDate, setMeteoParDate] = useState<Map<string, MeteoJournaliere>>(new Map());
  const [plannings, setPlannings] = useState<PlanningEnregistre[]>([]);
  const [chargement, setChargement] = useState(true);
  const [generation, setGeneration] = useState(false);
  const [detailDate, setDetailDate] = useState<string | null>(null);
  const [sourceDuplication, setSourceDuplication] = useState<string | null>(null);
  const [ferieDate, setFerieDate] = useState<string | null>(null);
  const [confirmerRegen, setConfirmerRegen] = useState(false);
  // The days of the period that a new plan leaves alone, read when the question opens.
  const [joursGardes, setJoursGardes] = useState<ReadonlySet<string>>(new Set());
  const calendrierCourant = useRef(calendrier);
  calendrierCourant.current = calendrier;

  const cleDebut = toDateKey(debut);
  const cleFin = toDateKey(addDays(debut, nombreJours - 1));
  const aujourdhuiCle = toDateKey(new Date());

  useEffect(() => {
    let actuel = true;
    (async () => {
      try {
        await seedCatalogueActivites();
        const [profils, profil, catalogue, materiel, mapping, jours] = await Promise.all([
          listProfilsJournee(),
          loadProfilComplet(),
          listActivites(),
          listMateriel(),
          loadActiviteMaterielMapping(),
          loadJoursPlanifies(),
        ]);
        if (!actuel) return;
        const nom = profil.nom.trim() ? `${profil.prenom} ${profil.nom.trim()}`.trim() : profil.prenom;
        setDonnees({ profils, nom, adresse: profil.adresse, catalogue, materiel, mapping, jours });
        const c = calendrierCourant.current;
        prechaufferMoteur(catalogue, materiel, mapping, {
          feteActive: c.resolveurFete,
          saisonActive: c.resolveurSaison,
          tempsFort: c.resolveurTempsFort,
        });
        setProfilId((profils.find((p) => p.is_default) ?? profils[0])?.id ?? null);
        void chargerMeteo(profil.adresse).then((resultat) => {
          if (!actuel || !resultat.ok) return;
          setMeteoParDate(new Map(resultat.bundle.daily.map((d) => [d.dateIso, d])));
        });
      } catch (erreur) {
        console.error("[PlanningPage] bootstrap failed:", erreur);
        toast.error(t("planning.page.load_error"));
      } finally {
        if (actuel) setChargement(false);
      }
    })();
    return () => {
      actuel = false;
    };
    // The catalogue follows the interface language.
  }, [t, i18n.language]);

  const relire = useCallback(async () => {
    try {
      setPlannings(await listPlanningRange(cleDebut, cleFin));
    } catch (erreur) {
      console.error("[PlanningPage] refresh failed:", erreur);
    }
  }, [cleDebut, cleFin]);

  useEffect(() => {
    void relire();
  }, [relire]);

  const parDate = useMemo(() => new Map(plannings.map((p) => [p.date, p.jour.plages])), [plannings]);

  const contexte = async (profil: number, cle: string, lus: Donnees): Promise<ContextePlanning> => {
    const [profilPlages, materiel, mapping, preferences, idsRecemmentUsees] = await Promise.all([
      listPlages(profil),
      listMateriel(),
      loadActiviteMaterielMapping(),
      loadPreferencesPlanning(),
      recentActiviteIds(cle),
    ]);
    const c = calendrierCourant.current;
    return {
      catalogue: lus.catalogue,
      profilPlages,
      materielDispo: materiel.filter((m) => m.est_disponible),
      mappingMateriel: mapping,
      preferences,
      idsRecemmentUsees,
      feteActive: c.resolveurFete,
      saisonActive: c.resolveurSaison,
      tempsFort: c.resolveurTempsFort,
    };
  };

  const meteoDe = (depart: Date, n: number): MeteoPrevue[] => {
    const liste: MeteoPrevue[] = [];
    for (let i = 0; i < n; i += 1) {
      const date = addDays(depart, i);
      const entree = meteoParDate.get(toDateKey(date));
      const condition = entree ? toMeteoPrevue(entree.condition) : null;
      if (condition) liste.push({ date, condition });
    }
    return liste;
  };

  const genererPeriode = async () => {
    if (profilId === null || !donnees) return;
    try {
      // Begun together, the reads go to the host in one round trip; the page shows the wait
      // once they have left, and the host answers them while it is redrawn.
      const lectures = Promise.all([
        mesurer(MESURES_PLANNING.contexte, () => contexte(profilId, cleDebut, donnees)),
        listEnfants(),
        joursAvecSuivi(cleDebut, cleFin),
      ]);
      await readsSent();
      setGeneration(true);
      const [ctx, lus, gardes] = await lectures;
      const enfants = lus.map(enfantPresent);
      const meteo = meteoDe(debut, nombreJours);
      const resultat = await mesurer(MESURES_PLANNING.moteur, () =>
        genererPlanning({ dateDebut: debut, nombreJours, enfantsPresents: enfants, meteoPrevue: meteo }, ctx),
      );
      await mesurer(MESURES_PLANNING.enregistrement, () =>
        savePlanningRun(profilId, sansJoursGardes(resultat, gardes), { source: "planning-page" }),
      );
      await relire();
      toast.success(t(meteo.length > 0 ? "planning.page.generated_with_weather" : "planning.page.generated", { n: nombreJours }));
      showPlanningAlerts(resultat.alertes, translateKey);
    } catch (erreur) {
      console.error("[PlanningPage] generate failed:", erreur);
      toast.error(t("planning.page.generate_error"));
    } finally {
      setGeneration(false);
      setConfirmerRegen(false);
    }
  };

  const demanderRegeneration = async () => {
    try {
      setJoursGardes(await joursAvecSuivi(cleDebut, cleFin));
    } catch (erreur) {
      console.error("[PlanningPage] reading the days to keep failed:", erreur);
      toast.error(t("planning.page.generic_error"));
      return;
    }
    setConfirmerRegen(true);
  };

  // A material edited or deleted from a thumbnail of the day dialog shows at once.
  const relireMateriel = async () => {
    try {
      const [materiel, mapping] = await Promise.all([listMateriel(), loadActiviteMaterielMapping()]);
      setDonnees((d) => (d ? { ...d, materiel, mapping } : d));
    } catch (erreur) {
      console.error("[PlanningPage] reading the materials failed:", erreur);
    }
  };

  const regenererJour = async (cle: string) => {
    const date = dateDeCle(cle);
    if (profilId === null || !donnees || !date) return;
    try {
      const ctx = await contexte(profilId, cle, donnees);
      const jour = nomJourFr(date);
      const enfants = (await listEnfants()).filter((e) => e.jours_presence.includes(jour)).map(enfantPresent);
      if (enfants.length === 0) {
        await savePlanningDay(profilId, cle, []);
        await relire();
        toast.info(t("planning.page.no_children_day"));
        return;
      }
      const resultat = genererPlanning(
        {
          dateDebut: date,
          nombreJours: 1,
          enfantsPresents: enfants,
          contextes: [{ date, type: "normal" }],
          meteoPrevue: meteoDe(date, 1),
          preferences: { inclureSamedi: true, inclureDimanche: true },
        },
        ctx,
      );
      await savePlanningDay(profilId, cle, resultat.joursPlanifies[0]?.plages ?? []);
      await relire();
      toast.success(t("planning.page.day_regenerated"));
      showPlanningAlerts(resultat.alertes, translateKey);
    } catch (erreur) {
      console.error("[PlanningPage] regen day failed:", erreur);
      toast.error(t("planning.page.regen_error"));
    }
  };

  const marquerFerie = async () => {
    const cle = ferieDate;
    if (profilId === null || !cle) return;
    try {
      await savePlanningDay(profilId, cle, []);
      await relire();
      toast.success(t("planning.page.holiday_marked"));
    } catch (erreur) {
      console.error("[PlanningPage] mark holiday failed:", erreur);
      toast.error(t("planning.page.generic_error"));
    } finally {
      setFerieDate(null);
    }
  };

  const enregistrerJour = async (plages: PlagePlanifiee[]): Promise<boolean> => {
    if (profilId === null || !detailDate) return false;
    try {
      await savePlanningDay(profilId, detailDate, plages);
      await relire();
      toast.success(t("planning.page.edits_saved"));
      return true;
    } catch (erreur) {
      console.error("[PlanningPage] save manual edits failed:", erreur);
      toast.error(t("planning.page.save_error"));
      return false;
    }
  };

  const dupliquer = async (source: string, cible: string) => {
    if (profilId === null) return;
    const plages = parDate.get(source);
    if (!plages) {
      toast.error(t("planning.page.duplicate_source_empty"));
      return;
    }
    try {
      await savePlanningDay(profilId, cible, plages);
      await relire();
      toast.success(t("planning.page.day_duplicated", { date: cible }));
    } catch (erreur) {
      console.error("[PlanningPage] duplicate failed:", erreur);
      toast.error(t("planning.page.duplicate_error"));
    }
  };

  const personnaliser = async (cle: string, plages: PlagePlanifiee[]): Promise<PlagePlanifiee[]> => {
    const parId = new Map((donnees?.catalogue ?? []).map((a) => [a.id, a]));
    const activites = plages.flatMap((p) =>
      p.activite ? [{ id: p.activite.activiteId, titre: p.activite.titre, consigne: parId.get(p.activite.activiteId)?.deroule ?? "" }] : [],
    );
    if (activites.length === 0) {
      toast.info(t("planning.page.no_activities_to_personalize"));
      return plages;
    }
    const date = dateDeCle(cle);
    const jour = date ? nomJourFr(date) : null;
    const enfants = (await listEnfants())
      .filter((e) => jour !== null && e.jours_presence.includes(jour))
      .map((e) => ({ prenom: e.prenom, age_mois: ageEnMois(e.date_naissance) }));
    const reponses = await getAiClient().personalizeDay(activites, enfants, i18n.language);
    const consignes = new Map(reponses.map((r) => [r.id, r.consigne]));
    return plages.map((p) => {
      const consigne = p.activite ? consignes.get(p.activite.activiteId) : undefined;
      return consigne && p.activite ? { ...p, activite: { ...p.activite, consignePersonnalisee: consigne } } : p;
    });
  };

  const imprimer = async () => {
    const { imprimerPlanning } = await import("./planningPdf");
    await imprimerPlanning(t, plannings, donnees?.nom ?? "");
  };

  const meteoParCle = useMemo(() => {
    const m = new Map<string, MeteoDuJour>();
    for (const [cle, d] of meteoParDate) m.set(cle, { icon: d.icon, label: d.label, tempMaxC: d.tempMaxC });
    return m;
  }, [meteoParDate]);

  const langue = langueCalendrier(i18n.language);
  const tempsFortDe = useCallback(
    (cle: string) => {
      const libelle = libelleTempsFort(calendrier.resolveurTempsFort(cle), langue);
      return libelle ? { nom: t(libelle.cle), couleur: libelle.couleur } : null;
    },
    [calendrier, langue, t],
  );

  if (chargement) {
    return (
      <div className="flex items-center gap-3 text-muted-foreground" data-testid="planning-chargement">
        <Spinner /> {t("planning.page.loading")}
      </div>
    );
  }
  if (!donnees || donnees.profils.length === 0) {
    return <p data-testid="planning-sans-profil">{t("planning.page.no_profile")}</p>;
  }

  // The formats are made once per language: the question's text is drawn with every render.
  const dateCourte = (cle: string) => dateJourMoisLongue(dateDeCle(cle) ?? new Date(), i18n.language);
  const listeJours = (cles: string[]) =>
    listeConjonctive(cles.map((cle) => dateJourMoisAbregee(dateDeCle(cle) ?? new Date(), i18n.language)), i18n.language);
  const remplaces = plannings.map((p) => p.date).filter((cle) => !joursGardes.has(cle));
  const gardes = [...joursGardes].sort();

  return (
    <div className="flex flex-col gap-6" data-testid="planning-page">
      <header className="flex flex-wrap items-end justify-between gap-4">
        <div className="flex flex-col gap-1">
          <h1 className="text-3xl text-primary">{t("planning.page.title")}</h1>
          <p className="text-muted-foreground">{t("planning.page.subtitle", { n: nombreJours })}</p>
        </div>
        <div className="flex flex-wrap items-end gap-3">
          <div role="radiogroup" aria-label={t("planning.page.n_days_aria")} className="flex rounded-full border border-border p-1">
            {([15, 30] as const).map((n) => (
              <button
                key={n}
                type="button"
                role="radio"
                aria-checked={nombreJours === n}
                data-testid={`planning-duree-${n}`}
                onClick={() => setNombreJours(n)}
                className={cn(
                  "cursor-pointer rounded-full px-4 py-1.5 text-sm font-semibold focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring",
                  nombreJours === n ? "bg-primary text-primary-foreground" : "hover:bg-muted",
                )}
              >
                {t("planning.page.n_days", { n })}
              </button>
            ))}
          </div>
          <div className="flex flex-col gap-1 text-sm font-semibold">
            <span id={profilLabelId}>{t("planning.page.profile_label")}</span>
            {/* The application's own choice list, not the system's: it looks like the fields beside it. */}
            <Select value={profilId === null ? undefined : String(profilId)} onValueChange={(value) => setProfilId(Number(value))}>
              <SelectTrigger aria-labelledby={profilLabelId} data-testid="planning-profil" className="h-10 min-w-44 rounded-input px-3 text-base font-normal">
                <SelectValue />
              </SelectTrigger>
              <SelectContent>
                {donnees.profils.map((p) => (
                  <SelectItem key={p.id} value={String(p.id)}>
                    {nomAffiche(p.nom, t)}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          </div>
          <div className="w-44">
            <DateField
              label={t("planning.page.from_label")}
              data-testid="planning-debut"
              value={cleDebut}
              onChange={(cle) => {
                // Only a whole day moves the plan; an emptied field or a day half typed waits.
                const jour = dateDeCle(cle);
                if (jour) setDebut(jour);
              }}
              className="h-10 px-3"
            />
          </div>
        </div>
      </header>

      {generation ? (
        <div className="flex items-center gap-3 text-muted-foreground" data-testid="planning-preparation">
          <Spinner /> {t("planning.page.preparing", { n: nombreJours })}
        </div>
      ) : plannings.length === 0 ? (
        <div className="flex flex-col items-center gap-4 rounded-block border-2 border-dashed border-border p-10 text-center" data-testid="planning-vide-etat">
          <p className="max-w-xl text-muted-foreground">{t("planning.page.empty_description")}</p>
          <BigButton data-testid="planning-generer" disabled={profilId === null} onClick={() => void genererPeriode()}>
            {t("planning.page.generate_first")}
          </BigButton>
        </div>
      ) : (
        <>
          <PlanningWeekGrid
            dateDebut={debut}
            nombreJours={nombreJours}
            joursAffiches={donnees.jours.length > 0 ? donnees.jours : JOURS_AFFICHES_PAR_DEFAUT}
            plannings={parDate}
            meteoByDate={meteoParCle}
            tempsFortDe={tempsFortDe}
            aujourdhuiCle={aujourdhuiCle}
            onOpenDay={setDetailDate}
            onRegenerateDay={(cle) => void regenererJour(cle)}
            onMarkHoliday={setFerieDate}
            onDuplicateDay={setSourceDuplication}
          />
          <ThemeBalance plannings={plannings.map((p) => p.jour.plages)} />
        </>
      )}

      <footer className="flex flex-wrap justify-end gap-2">
        <Button
          variant="ghost"
          data-testid="planning-regenerer"
          disabled={generation}
          icon={<RefreshCw aria-hidden="true" className="size-4" />}
          onClick={() => void demanderRegeneration()}
        >
          {t("planning.page.regenerate_planning")}
        </Button>
        <Button
          data-testid="planning-imprimer"
          disabled={plannings.length === 0}
          icon={<Printer aria-hidden="true" className="size-4" />}
          onClick={() => void imprimer()}
        >
          {t("planning.page.print_full")}
        </Button>
      </footer>

      {/* The new plan replaces the page behind the open question: blurring it again held the
          window's frames for up to a second after the plan was in the page. */}
      <ConfirmDialog
        open={confirmerRegen}
        onOpenChange={setConfirmerRegen}
        tone="danger"
        loading={generation}
        plainOverlay
        title={t("planning.confirm.regenerate_title")}
        description={
          <span className="flex flex-col gap-2" data-testid="planning-regenerer-jours">
            <span>{t("planning.confirm.regenerate_description", { debut: dateCourte(cleDebut), fin: dateCourte(cleFin) })}</span>
            {remplaces.length > 0 && <span>{t("planning.confirm.regenerate_replaced", { jours: listeJours(remplaces) })}</span>}
            {gardes.length > 0 && <span className="font-semibold">{t("planning.confirm.regenerate_kept", { jours: listeJours(gardes) })}</span>}
          </span>
        }
        confirmLabel={t("planning.confirm.regenerate_confirm")}
        cancelLabel={t("planning.cancel")}
        onConfirm={() => genererPeriode()}
      />
      <ConfirmDialog
        open={ferieDate !== null}
        onOpenChange={(ouvert) => !ouvert && setFerieDate(null)}
        tone="danger"
        title={t("planning.confirm.holiday_title")}
        description={t("planning.confirm.holiday_description")}
        confirmLabel={t("planning.confirm.holiday_confirm")}
        cancelLabel={t("planning.cancel")}
        onConfirm={() => marquerFerie()}
      />
      <DayDetailModal
        open={detailDate !== null}
        onOpenChange={(ouvert) => !ouvert && setDetailDate(null)}
        dateIso={detailDate}
        plages={detailDate ? parDate.get(detailDate) : undefined}
        catalogue={donnees.catalogue}
        materielDispo={donnees.materiel}
        mappingMateriel={donnees.mapping}
        onMaterielChanged={() => void relireMateriel()}
        onSave={enregistrerJour}
        aiAvailable={isAiConfigured()}
        onPersonalize={(plages) => personnaliser(detailDate ?? "", plages)}
      />
      <DuplicateDayDialog
        open={sourceDuplication !== null}
        onOpenChange={(ouvert) => !ouvert && setSourceDuplication(null)}
        sourceDateIso={sourceDuplication}
        onConfirm={(cible) => sourceDuplication && void dupliquer(sourceDuplication, cible)}
      />
    </div>
  );
}
