import { getDb, UPSERT_SETTING } from "../data/db";
import { create } from "zustand";

// Where the first-run wizard stands: completed or not, and the step to reopen at after a
// restart. Both live in the settings table; the step is written at every move.

export const WIZARD_STEPS = 7;
const KEY_COMPLETED = "wizard_completed";
const KEY_STEP = "wizard_current_step";

export interface WizardState {
  completed: boolean;
  currentStep: number;
}

/** A stored step outside 1..7, or no number at all, reopens the first step. */
export function lireEtape(value: string | null | undefined): number {
  if (value === null || value === undefined || !/^\s*\d+\s*$/.test(value)) return 1;
  const n = Number.parseInt(value, 10);
  return n >= 1 && n <= WIZARD_STEPS ? n : 1;
}

export async function getWizardState(): Promise<WizardState> {
  const db = await getDb();
  const rows = await db.select<{ key: string; value: string | null }>(
    "SELECT key, value FROM settings WHERE key IN ($1, $2)",
    [KEY_COMPLETED, KEY_STEP],
  );
  const value = (key: string) => rows.find((r) => r.key === key)?.value ?? null;
  return { completed: value(KEY_COMPLETED) === "true", currentStep: lireEtape(value(KEY_STEP)) };
}

export async function setWizardStep(n: number): Promise<void> {
  const db = await getDb();
  await db.execute(UPSERT_SETTING, [KEY_STEP, String(n)]);
}

export async function completeWizard(): Promise<void> {
  const db = await getDb();
  await db.execute(UPSERT_SETTING, [KEY_COMPLETED, "true"]);
}

export type Direction = "forward" | "backward";

interface WizardStore {
  currentStep: number;
  direction: Direction;
  goTo: (step: number, direction: Direction) => void;
}

export const useWizardStore = create<WizardStore>((set) => ({
  currentStep: 1,
  direction: "forward",
  goTo: (currentStep, direction) => set({ currentStep, direction }),
}));
