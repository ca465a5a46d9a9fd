import { selfTestDb } from "../data/db";
import { HostError, isDesktopHost } from "./bridge";

// The start of the page. The host check and the database self-test are the shell's own; the
// subsystems join through registerBootStep (awaited ones run together, each after the steps it
// names in `after`; then the others are started without waiting) and registerStartupTask
// (started by the entry before the first render). Registration happens in app/features.ts,
// whose import order is the order in which failures are reported.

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

export interface BootStepOptions {
  await: boolean;
  /** The steps whose results this one reads (registered before it): it starts once they are done. */
  after?: readonly string[];
}

interface BootStep {
  name: string;
  run: BootStepFn;
  await: boolean;
  after: readonly string[];
}

const steps: BootStep[] = [];
const startupTasks: { name: string; run: () => unknown }[] = [];

export function registerBootStep(name: string, run: BootStepFn, options: BootStepOptions): void {
  if (steps.some((s) => s.name === name)) throw new Error(`boot step ${name} registered twice`);
  const after = options.after ?? [];
  for (const before of after) {
    // Naming only earlier awaited steps keeps the graph free of cycles.
    if (!steps.some((s) => s.name === before && s.await)) {
      throw new Error(`boot step ${name} waits for ${before}, which is not an awaited step registered before it`);
    }
  }
  if (after.length > 0 && !options.await) throw new Error(`boot step ${name} is not awaited and cannot wait for others`);
  steps.push({ name, run, await: options.await, after });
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

/** How long start-up work nobody waits on (the daily copy, the update check) leaves the first screen alone. */
export const NON_URGENT_DELAY_MS = 1500;

/** Resolves once the first screen has had its time to draw: the host round trips and script
 * loads of non-urgent work then no longer compete with it. */
export function afterFirstScreen(): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, NON_URGENT_DELAY_MS));
}

/** Started by the entry, before the first render, without waiting. */
export function runStartupTasks(): void {
  for (const task of startupTasks) startDetached(task.name, task.run);
}

/**
 * Runs the boot: the self-test and the awaited steps together (each round trip to the host costs
 * tens of milliseconds), a step only after those it names. A failure is thrown once all have
 * settled: the self-test's first, then the earliest registered step's, so the same error shows
 * whatever finished first; a step waiting for a failed one never runs, and the steps not awaited are not started.
 */
export async function runBoot(): Promise<BootContext> {
  if (!isDesktopHost()) throw new Error(HOST_MISSING_MESSAGE);
  // The wizard's own step reads its state; without it the application opens directly.
  const context: BootContext = { wizard: { completed: true, currentStep: 1 } };
  const selfTest = selfTestDb();
  const running = new Map<string, Promise<unknown>>();
  for (const step of steps) {
    if (!step.await) continue;
    const before = step.after.map((name) => running.get(name));
    running.set(step.name, Promise.all(before).then(() => step.run(context)));
  }
  const results = await Promise.allSettled([selfTest, ...running.values()]);
  const failure = results.find((result) => result.status === "rejected");
  if (failure) throw failure.reason;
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
