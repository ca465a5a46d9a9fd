import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import type { ResolveursDeCle } from "../calendar/jour";
import { toDateKey, type NomJour } from "../data/dates";
import { readsSent } from "../data/db";
import { translateKey, useTranslation } from "../i18n";
import { listMateriel } from "../materials/materiel";
import type { DemandePlanning, PlagePlanifiee } from "../planning/modele";
import { savePlanningRun, type PlanningEnregistre } from "../planning/planningStore";
import { showPlanningAlerts } from "../planning/showPlanningAlerts";
import type { HumeurGroupe } from "../planning/types";
import { toast } from "../ui/toast";
import { construireContexte, type DonneesDuJour } from "./chargementJour";
import { lireJour, prendreLectureDuJour } from "./lectureDuJour";
import { enfantPourMoteur, enfantsPresentsLe, nomDuJour } from "./journee";
import { adresseSansMeteo, chargerMeteo } from "./chargerMeteo";
import { METEO_INDISPONIBLE, toMeteoPrevue, type BulletinMeteo, type MeteoActuelle, type RaisonSansMeteo } from "./meteo";
import type { EnfantDuJour } from "./types";
import { useUndo } from "./useUndo";
import { useEchangeActivite } from "./useEchangeActivite";
import { mesurer } from "../planning/mesurer";
import { prechaufferMoteur } from "../planning/prechauffage";
import { quandInactif } from "../app/inactif";

// The planning engine is fetched when a day is first planned, not with the today screen.
const moteur = () => import("../planning/generation");

// The today screen's states and operations: open the day, plan it, rebuild it for the group's
// mood, plan a coming day, and (through useEchangeActivite) swap and undo one slot.

export type EtatAujourdhui =
  | { kind: "loading" }
  | { kind: "no-children" }
  | { kind: "no-planning"; profilId: number }
  | { kind: "generating" }
  | { kind: "error"; message: string }
  | { kind: "ready"; profilId: number; plages: PlagePlanifiee[]; mood: HumeurGroupe };

export type EtatPret = Extract<EtatAujourdhui, { kind: "ready" }>;

const texteErreur = (erreur: unknown) => (typeof erreur === "string" ? erreur : String(erreur));

/** The state the day's data gives by itself (no child expected, no day profile), or the day profile its plan is shown with. */
function ouvrirJour(lues: DonneesDuJour, jour: NomJour): { etat: EtatAujourdhui } | { profilId: number } {
  // The ratings of the day are read again here once they join the screen.
  if (enfantsPresentsLe(lues.enfants, jour).length === 0) return { etat: { kind: "no-children" } };
  if (lues.profilId === null) {
    return { etat: { kind: "error", message: translateKey("aujourdhui.page.error.no_profil") } };
  }
  return { profilId: lues.profilId };
}

function etatAvecPlan(profilId: number, plan: PlanningEnregistre | null): EtatAujourdhui {
  return plan
    ? { kind: "ready", profilId, plages: plan.jour.plages, mood: "normal" }
    : { kind: "no-planning", profilId };
}

/** User Timing names of the steps of planning today, read by the performance measurement. */
export const MESURES = {
  contexte: "aujourdhui.contexte",
  moteur: "aujourdhui.moteur",
  enregistrement: "aujourdhui.enregistrement",
} as const;

export function useAujourdhui(resolveurs: ResolveursDeCle) {
  const { i18n } = useTranslation();
  // The screen keeps the day it was opened on, even past midnight.
  const [aujourdhui] = useState(() => new Date());
  const cle = toDateKey(aujourdhui);
  const jour = nomDuJour(aujourdhui);

  // At start the boot began the day's reading; already ended, it gives the screen's first frame.
  const [premiere] = useState(() => prendreLectureDuJour(cle));
  const lueAuDepart = premiere?.lue ?? null;
  const [etat, setEtatState] = useState<EtatAujourdhui>(() => {
    if (!lueAuDepart) return { kind: "loading" };
    const ouvert = ouvrirJour(lueAuDepart.donnees, jour);
    return "etat" in ouvert ? ouvert.etat : etatAvecPlan(ouvert.profilId, lueAuDepart.plan);
  });
  const [donnees, setDonnees] = useState<DonneesDuJour | null>(lueAuDepart?.donnees ?? null);
  const lecturePremiere = useRef(premiere);
  const montreeAuDepart = useRef(lueAuDepart !== null);
  const [meteo, setMeteo] = useState<MeteoActuelle>(METEO_INDISPONIBLE);
  const [bulletin, setBulletin] = useState<BulletinMeteo | null>(null);
  // Without an address the first frame already says why there is no weather, as the read would.
  const [raisonSansMeteo, setRaisonSansMeteo] = useState<RaisonSansMeteo | null>(() =>
    lueAuDepart && adresseSansMeteo(lueAuDepart.donnees.adresse) ? "no-address" : null,
  );
  const undo = useUndo();

  // Operations read the latest values through this, whatever render created them.
  const courant = useRef({ etat, donnees, meteo, bulletin, resolveurs });
  courant.current.resolveurs = resolveurs;
  const setEtat = useCallback((suivant: EtatAujourdhui) => {
    courant.current.etat = suivant;
    setEtatState(suivant);
  }, []);
  const chargement = useRef(0);

  const presents: EnfantDuJour[] = useMemo(
    () => (donnees ? enfantsPresentsLe(donnees.enfants, jour) : []),
    [donnees, jour],
  );

  const bootstrap = useCallback(async () => {
    const numero = ++chargement.current;
    const prise = lecturePremiere.current;
    lecturePremiere.current = null;
    const dejaMontree = montreeAuDepart.current;
    montreeAuDepart.current = false;
    if (!dejaMontree) setEtat({ kind: "loading" });
    try {
      // The day's plan is read alongside the day's data; at start both were begun by the boot.
      const { donnees, plan: planLu } = prise ?? lireJour(cle);
      const lues = await donnees;
      if (numero !== chargement.current) return;
      courant.current.donnees = lues;
      setDonnees(lues);
      void chargerMeteo(lues.adresse).then((resultat) => {
        if (numero !== chargement.current) return;
        setRaisonSansMeteo(resultat.ok ? null : resultat.reason);
        if (!resultat.ok) return;
        courant.current.meteo = resultat.bundle.today;
        courant.current.bulletin = resultat.bundle;
        setMeteo(resultat.bundle.today);
        setBulletin(resultat.bundle);
      });
      // Shown from the first frame when the state already comes from these reads.
      if (!dejaMontree) {
        const ouvert = ouvrirJour(lues, jour);
        if ("etat" in ouvert) setEtat(ouvert.etat);
        else {
          const lu = await planLu;
          if (numero !== chargement.current) return;
          if ("erreur" in lu) throw lu.erreur;
          setEtat(etatAvecPlan(ouvert.profilId, lu.plan));
        }
      }
      // The catalogue once the day is on the screen (its read, its rows and the engine's warm-up
      // would hold that frame on its way there); planning and the sheets ask for the same read
      // themselves when they come first.
      await new Promise<void>((fait) => quandInactif(fait));
      if (numero !== chargement.current) return;
      const activites = await lues.catalogue();
      if (numero !== chargement.current) return;
      const calendrier = courant.current.resolveurs;
      // Warmed at once: the page was idle when this began, and a first "générer" soon after the
      // day shows would otherwise meet the engine cold.
      prechaufferMoteur(
        activites,
        lues.materiel,
        lues.mapping,
        { feteActive: calendrier.resolveurFete, saisonActive: calendrier.resolveurSaison, tempsFort: calendrier.resolveurTempsFort },
        (travail) => travail(),
      );
    } catch (erreur) {
      console.error("[AujourdhuiPage] bootstrap failed:", erreur);
      if (numero === chargement.current) setEtat({ kind: "error", message: texteErreur(erreur) });
    }
  }, [cle, jour, setEtat]);

  useEffect(() => {
    void bootstrap();
    // A day left behind (another screen, day or language) reads nothing more.
    const chargements = chargement;
    return () => void chargements.current++;
  }, [bootstrap, i18n.language]);

  /** Plans today; true when the new day is shown. */
  const generate = useCallback(
    async (mood: HumeurGroupe, profilId: number): Promise<boolean> => {
      const { donnees: lues, meteo: meteoDuMoment, resolveurs: calendrier } = courant.current;
      if (!lues) return false;
      try {
        // The page shows the wait once the context's reads have left: the host answers them
        // while the page is redrawn.
        const contexteLu = mesurer(MESURES.contexte, () => construireContexte(profilId, cle, lues, calendrier));
        await readsSent();
        setEtat({ kind: "generating" });
        const contexte = await contexteLu;
        const condition = toMeteoPrevue(meteoDuMoment.condition);
        const demande: DemandePlanning = {
          dateDebut: aujourdhui,
          nombreJours: 1,
          enfantsPresents: enfantsPresentsLe(lues.enfants, jour).map((e) => enfantPourMoteur(e, jour)),
          contextes: [{ date: aujourdhui, type: mood }],
          ...(condition ? { meteoPrevue: [{ date: aujourdhui, condition }] } : {}),
        };
        const { genererPlanning } = await moteur();
        const resultat = await mesurer(MESURES.moteur, () => genererPlanning(demande, contexte));
        await mesurer(MESURES.enregistrement, () => savePlanningRun(profilId, resultat, { mood }));
        setEtat({ kind: "ready", profilId, plages: resultat.joursPlanifies[0]?.plages ?? [], mood });
        undo.resetAll();
        showPlanningAlerts(resultat.alertes, translateKey);
        return true;
      } catch (erreur) {
        console.error("[AujourdhuiPage] generate failed:", erreur);
        setEtat({ kind: "error", message: texteErreur(erreur) });
        return false;
      }
    },
    [aujourdhui, cle, jour, setEtat, undo],
  );

  /** Plans a coming day for the prepare-next-day panel; failures reach the caller. */
  const composeDay = useCallback(
    async (date: Date, enfants: EnfantDuJour[], profilId: number): Promise<PlagePlanifiee[]> => {
      const { donnees: lues, bulletin: bulletinDuJour, resolveurs: calendrier } = courant.current;
      if (!lues) throw new Error("données du jour absentes");
      const cleDate = toDateKey(date);
      const contexte = await construireContexte(profilId, cleDate, lues, calendrier);
      const prevue = bulletinDuJour?.daily.find((d) => d.dateIso === cleDate);
      const condition = prevue ? toMeteoPrevue(prevue.condition) : null;
      const demande: DemandePlanning = {
        dateDebut: date,
        nombreJours: 1,
        enfantsPresents: enfants.map((e) => enfantPourMoteur(e, nomDuJour(date))),
        contextes: [{ date, type: "normal" }],
        ...(condition ? { meteoPrevue: [{ date, condition }] } : {}),
      };
      const { genererPlanning } = await moteur();
      const resultat = genererPlanning(demande, contexte);
      await savePlanningRun(profilId, resultat, { mood: "normal" });
      return resultat.joursPlanifies[0]?.plages ?? [];
    },
    [],
  );

  const relireMateriel = useCallback(async () => {
    const materiel = await listMateriel();
    const lues = courant.current.donnees;
    if (!lues) return;
    const suivantes = { ...lues, materiel };
    courant.current.donnees = suivantes;
    setDonnees(suivantes);
  }, []);

  const regenerate = useCallback(async () => {
    const actuel = courant.current.etat;
    if (actuel.kind !== "ready") return;
    if (await generate(actuel.mood, actuel.profilId)) {
      toast.success(translateKey("aujourdhui.page.toast.journee_regeneree"));
    }
  }, [generate]);

  const { swap, undo: annuler } = useEchangeActivite({ courant, setEtat, undo, cle, jour });

  return {
    aujourdhui,
    cle,
    etat,
    donnees,
    presents,
    meteo,
    bulletin,
    raisonSansMeteo,
    canUndo: undo.canUndo,
    bootstrap,
    generate,
    regenerate,
    composeDay,
    relireMateriel,
    swap,
    undo: annuler,
  };
}

export type CourantAujourdhui = {
  etat: EtatAujourdhui;
  donnees: DonneesDuJour | null;
  meteo: MeteoActuelle;
  bulletin: BulletinMeteo | null;
  resolveurs: ResolveursDeCle;
};
