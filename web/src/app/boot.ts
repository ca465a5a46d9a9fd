import { selfTestDb } from "../data/db";
import { HostError, isDesktopHost } from "./bridge";

// The start of the page. The two first steps are the shell's own; the subsystems that come
// later join through registerBootStep (awaited ones in registration order, then the others
// started without waiting) and registerStartupTask (started by the entry before the first
// render). Registration happens in app/features.ts, whose import order is the boot order.

export const HOST_MISSING_MESSAGE =
  "hôte de bureau absent : cette page (index.html) est l'entrée de l'application de bureau Grelune " +
  "et doit être ouverte par l'application elle-même.";

export interface WizardState {
  completed: boolean;
  currentStep: number;
}

/** What the steps share: a step of the wizard subsystem fills in the wizard's state. */
export interface BootContext {
  wizard: WizardState;
}

export type BootStepFn = (context: BootContext) => unknown;

interface BootStep {
  name: string;
  run: BootStepFn;
  await: boolean;
}

const steps: BootStep[] = [];
const startupTasks: { name: string; run: () => unknown }[] = [];

export function registerBootStep(name: string, run: BootStepFn, options: { await: boolean }): void {
  if (steps.some((s) => s.name === name)) throw new Error(`boot step ${name} registered twice`);
  steps.push({ name, run, await: options.await });
}

export function registerStartupTask(name: string, run: () => unknown): void {
  startupTasks.push({ name, run });
}

/** For tests: forget every registration. */
export function resetBootRegistry(): void {
  steps.length = 0;
  startupTasks.length = 0;
}

function startDetached(name: string, run: () => unknown): void {
  // Their failures are their own: logged here at most, never the boot's.
  Promise.resolve()
    .then(run)
    .catch((error: unknown) => console.warn(`[boot] ${name} failed (ignored):`, error));
}

/** Started by the entry, before the first render, without waiting. */
export function runStartupTasks(): void {
  for (const task of startupTasks) startDetached(task.name, task.run);
}

/** Runs the boot sequence; the first failure of an awaited step stops it and is thrown. */
export async function runBoot(): Promise<BootContext> {
  if (!isDesktopHost()) throw new Error(HOST_MISSING_MESSAGE);
  await selfTestDb();
  // The wizard's own step reads its state; without it the application opens directly.
  const context: BootContext = { wizard: { completed: true, currentStep: 1 } };
  for (const step of steps) {
    if (step.await) await step.run(context);
  }
  for (const step of steps) {
    if (!step.await) startDetached(step.name, () => step.run(context));
  }
  return context;
}

/** The text of the boot-error screen: "Name: message" for an error object, the value otherwise. */
export function formatBootError(error: unknown): string {
  if (error instanceof Error) {
    // Host errors carry the service's own text, shown unchanged.
    return error instanceof HostError ? error.message : `${error.name}: ${error.message}`;
  }
  return String(error);
}
