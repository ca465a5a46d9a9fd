// The user's festive-day choices ("saison.fetes", shared with her other device)
// and the years in which she was asked about each entry (this device only).
import { getSettings, setSettings } from "../data/settings";
import { choixInconnus, CLE_CHOIX_FETES, CLE_FETES_DEMANDEES, lireChoixFetes, lireFetesDemandees } from "./choix";
import type { ChoixFete, ChoixFetes, FetesDemandees } from "./types";

let fileDAttente: Promise<unknown> = Promise.resolve();

// Each save reads the whole object and writes it back: two saves started
// together would otherwise both read the old value and the first would be lost.
function tourATour<T>(etape: () => Promise<T>): Promise<T> {
  const resultat = fileDAttente.then(etape, etape);
  fileDAttente = resultat.catch(() => undefined);
  return resultat;
}

// The choices as last read or written on this page, for a screen's first frame.
let dernierLu: ChoixFetes | null = null;

async function ecrireChoixFetes(choix: ChoixFetes): Promise<void> {
  const value = JSON.stringify(choix);
  await setSettings(CLE_CHOIX_FETES, value);
  dernierLu = { ...choix };
  try {
    const { trackWrite } = await import("../sync/trackWrite");
    await trackWrite({
      tableName: "settings",
      rowId: CLE_CHOIX_FETES,
      op: "update",
      payload: { key: CLE_CHOIX_FETES, value },
    });
  } catch (erreur) {
    // The choice is saved; only its journalling failed, which must not undo it.
    console.warn("[saison] journalisation des choix de fêtes impossible :", erreur);
  }
}

export async function loadChoixFetes(): Promise<ChoixFetes> {
  const choix = lireChoixFetes(await getSettings(CLE_CHOIX_FETES));
  dernierLu = { ...choix };
  return choix;
}

/**
 * The choices as last read on this page (a copy), or null before any read: a screen that
 * opens draws with them at once, and reads them again.
 */
export function choixFetesDejaLus(): ChoixFetes | null {
  return dernierLu ? { ...dernierLu } : null;
}

/** For tests: forget the last read, as a new page does. */
export function _resetChoixFetesLus(): void {
  dernierLu = null;
}

/**
 * Writes the whole object (JSON keeps its key order) and journals it for the other device.
 * Stored choices of ids this version does not know stay, ahead of the given ones.
 */
export function saveChoixFetes(choix: ChoixFetes): Promise<void> {
  return tourATour(async () => {
    const inconnus = choixInconnus(await loadChoixFetes());
    await ecrireChoixFetes(Object.assign(inconnus, choix));
  });
}

export function saveChoixFete(id: string, choix: ChoixFete): Promise<void> {
  return tourATour(async () => {
    const actuels = await loadChoixFetes();
    actuels[id] = choix;
    await ecrireChoixFetes(actuels);
  });
}

/** Merges the given choices over the stored ones (the given ones win). */
export function saveChoixFetesEnBloc(choix: ChoixFetes): Promise<void> {
  return tourATour(async () => {
    const actuels = await loadChoixFetes();
    await ecrireChoixFetes(Object.assign(actuels, choix));
  });
}

export async function loadFetesDemandees(): Promise<FetesDemandees> {
  return lireFetesDemandees(await getSettings(CLE_FETES_DEMANDEES));
}

/** Remembers on this device the year in which the user was asked about an entry. */
export function marquerFeteDemandee(id: string, annee: number): Promise<void> {
  return tourATour(async () => {
    const demandees = await loadFetesDemandees();
    demandees[id] = annee;
    await setSettings(CLE_FETES_DEMANDEES, JSON.stringify(demandees));
  });
}
