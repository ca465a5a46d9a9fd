import { quandInactif } from "../app/inactif";
import type { Activite, MappingMateriel } from "../catalogue/types";
import type { Materiel } from "../materials/types";
import type { ContextePlanning, DemandePlanning } from "./modele";

// The engine's first run in a page pays for preparing the catalogue's texts (kept for later
// runs on the same catalogue) and for the script engine's first compilation of its code: tens
// of milliseconds the user would wait through on her first click. A plan of one day, made and
// thrown away while the page is idle, pays them before she asks.

const chauffes = new WeakSet<readonly Activite[]>();

const PLAGES: ContextePlanning["profilPlages"] = [
  { id: 1, nom: "matin", type: "activite_dirigee", heure_debut: "09:30", heure_fin: "10:30" },
  { id: 2, nom: "après-midi", type: "activite_dirigee", heure_debut: "15:00", heure_fin: "16:00" },
];

const TOUS_LES_JOURS = ["lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"] as const;

type Calendrier = Pick<ContextePlanning, "saisonActive" | "feteActive" | "tempsFort">;

/**
 * Plans a throw-away day on `catalogue` once the page is idle (`quand`; a caller already idle
 * says so by running the work at once); once per catalogue.
 */
export function prechaufferMoteur(
  catalogue: readonly Activite[],
  materiel: readonly Materiel[],
  mapping: MappingMateriel,
  calendrier: Calendrier = {},
  quand: (travail: () => void) => void = quandInactif,
): void {
  if (catalogue.length === 0 || chauffes.has(catalogue)) return;
  chauffes.add(catalogue);
  // Asked for as a screen opens: the idle wait lets that screen paint first.
  quand(() => {
    void import("./generation")
      .then(({ genererPlanning }) => {
        const demande: DemandePlanning = {
          dateDebut: new Date(),
          nombreJours: 1,
          enfantsPresents: [
            { id: 0, prenom: "", date_naissance: null, jours_presence: [...TOUS_LES_JOURS], demi_journees: {}, allergies: null },
          ],
          preferences: { inclureSamedi: true, inclureDimanche: true },
        };
        genererPlanning(demande, {
          catalogue,
          profilPlages: PLAGES,
          materielDispo: materiel.filter((m) => m.est_disponible),
          mappingMateriel: mapping,
          ...calendrier,
        });
      })
      .catch((erreur: unknown) => console.warn("[planning] préchauffage du moteur :", erreur));
  });
}
