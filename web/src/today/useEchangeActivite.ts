import { useCallback, useRef, type RefObject } from "react";
import { ratingRepo, type Notation } from "../children/ratings";
import type { NomJour } from "../data/dates";
import { translateKey } from "../i18n";
import type { PlagePlanifiee } from "../planning/modele";
import { savePlanningRun } from "../planning/planningStore";
import { toast } from "../ui/toast";
import { construireContexte } from "./chargementJour";
import { enfantPourMoteur, enfantsPresentsLe, optionsAutreIdee, plageAvecAutreActivite, runDuJour } from "./journee";
import type { CourantAujourdhui, EtatAujourdhui, EtatPret } from "./useAujourdhui";
import type { Undo } from "./useUndo";

// "Another idea" for one slot of today, and its undo. The day on screen changes at once; the
// stored plan follows, and a failure to store it is only logged. A rating given to the new
// activity replaces the old one's row: the undo puts the old ratings back with the old activity.

interface Parametres {
  courant: RefObject<CourantAujourdhui>;
  setEtat: (etat: EtatAujourdhui) => void;
  undo: Undo;
  cle: string;
  jour: NomJour;
}

const pret = (etat: EtatAujourdhui): EtatPret | null => (etat.kind === "ready" ? etat : null);

export function useEchangeActivite({ courant, setEtat, undo, cle, jour }: Parametres) {
  // The slot's ratings as they were before its last swap, beside the undo entry of the slot.
  const notationsAvant = useRef(new Map<number, Notation[]>());

  /** Shows the day with one slot replaced; null when the day is no longer on screen. */
  const remplacer = useCallback(
    (plageId: number, plage: PlagePlanifiee): EtatPret | null => {
      const actuel = pret(courant.current.etat);
      if (!actuel) return null;
      const suivant: EtatPret = {
        ...actuel,
        plages: actuel.plages.map((p) => (p.plageHoraireId === plageId ? plage : p)),
      };
      setEtat(suivant);
      return suivant;
    },
    [courant, setEtat],
  );

  const enregistrer = useCallback(
    async (etat: EtatPret) => {
      // The day's figures are counted against the whole catalogue, never a missing one.
      const catalogue = (await courant.current.donnees?.catalogue()) ?? [];
      return savePlanningRun(etat.profilId, runDuJour(cle, etat.plages, catalogue), { mood: etat.mood });
    },
    [cle, courant],
  );

  const swap = useCallback(
    async (plageId: number) => {
      const depart = pret(courant.current.etat);
      const donnees = courant.current.donnees;
      if (!depart || !donnees) return;
      let contexte;
      try {
        contexte = await construireContexte(depart.profilId, cle, donnees, courant.current.resolveurs);
      } catch (erreur) {
        console.error("[AujourdhuiPage] swap failed:", erreur);
        return;
      }
      // The day may have been rebuilt meanwhile: work on the one now shown.
      const actuel = pret(courant.current.etat);
      const plage = actuel?.plages.find((p) => p.plageHoraireId === plageId);
      const plageProfil = contexte.profilPlages.find((p) => p.id === plageId);
      if (!actuel || !plage?.activite || !plageProfil) return;

      const concernes = new Set(plage.activite.enfantsConcernes);
      const enfants = enfantsPresentsLe(donnees.enfants, jour)
        .filter((e) => concernes.has(e.id))
        .map((e) => enfantPourMoteur(e, jour));
      const options = optionsAutreIdee({
        plages: actuel.plages,
        plage,
        enfants,
        contexte,
        humeur: actuel.mood,
        condition: courant.current.meteo.condition,
        materiel: donnees.materiel,
        dateDuJour: cle,
        // Undoing another slot's swap must not bring back what this slot is about to take.
        enAttente: [...undo.enAttente()]
          .filter(([id, precedente]) => id !== plageId && precedente.activite)
          .map(([, precedente]) => precedente.activite!.activiteId),
      });
      const { autreIdeePourPlage } = await import("../planning/choix");
      const choix = autreIdeePourPlage(plageProfil, plage.activite.activiteId, contexte.catalogue, options);
      if (!choix) {
        toast.info(translateKey("aujourdhui.page.toast.aucune_alternative"));
        return;
      }
      const copie = structuredClone(plage);
      const ancienne = plage.activite.activiteId;
      const notations = await ratingRepo.listForDay(cle).then(
        (liste) => liste.filter((n) => n.plageId === plageId && n.activiteId === ancienne),
        (erreur: unknown) => {
          console.error("[AujourdhuiPage] reading the slot's ratings failed:", erreur);
          return [];
        },
      );
      const suivant = remplacer(plageId, plageAvecAutreActivite(plage, choix.activite, choix.raisons, choix.materielIds));
      if (!suivant) return;
      try {
        await enregistrer(suivant);
      } catch (erreur) {
        console.error("[AujourdhuiPage] swap persist failed:", erreur);
      }
      undo.registerUndo(plageId, copie);
      notationsAvant.current.set(plageId, notations);
    },
    [cle, courant, enregistrer, jour, remplacer, undo],
  );

  const undoSwap = useCallback(
    async (plageId: number) => {
      if (!pret(courant.current.etat)) return;
      const precedente = undo.consumeUndo(plageId);
      const notations = notationsAvant.current.get(plageId) ?? [];
      notationsAvant.current.delete(plageId);
      if (!precedente) return;
      const suivant = remplacer(plageId, precedente);
      if (!suivant) return;
      try {
        await enregistrer(suivant);
        toast.success(translateKey("aujourdhui.page.toast.changement_annule"));
      } catch (erreur) {
        console.error("[AujourdhuiPage] undo persist failed:", erreur);
      }
      try {
        await remettreNotations(cle, plageId, precedente.activite?.activiteId ?? null, notations);
      } catch (erreur) {
        console.error("[AujourdhuiPage] restoring the slot's ratings failed:", erreur);
      }
    },
    [cle, courant, enregistrer, remplacer, undo],
  );

  return { swap, undo: undoSwap };
}

/** The slot's ratings become those it held before the swap: the swapped-in activity's go. */
async function remettreNotations(date: string, plageId: number, activiteId: string | null, notations: Notation[]) {
  const gardes = new Set(notations.map((n) => n.enfantId));
  for (const n of await ratingRepo.listForDay(date)) {
    if (n.plageId === plageId && n.activiteId !== activiteId && !gardes.has(n.enfantId)) await ratingRepo.delete(n.enfantId, date, plageId);
  }
  for (const n of notations) {
    await ratingRepo.upsert({ enfantId: n.enfantId, planningDate: date, plageId, activiteId: n.activiteId, value: n.value, note: n.note });
  }
}
