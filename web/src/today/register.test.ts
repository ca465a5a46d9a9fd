import { afterEach, expect, it, vi } from "vitest";
import { installTestHost, type TestHost } from "../test/hostAdapter";

let host: TestHost | null = null;

afterEach(async () => {
  const { closeDb } = await import("../data/db");
  await closeDb();
  host?.uninstall();
  host = null;
  window.history.replaceState(null, "", "/");
});

it.each([
  ["the wizard done, at /", true, "/", true],
  ["the wizard not done", false, "/", false],
  ["another screen first", true, "/enfants", false],
])("begins the day's reading once the boot is done: %s", async (_, termine, chemin, commencee) => {
  vi.resetModules();
  vi.spyOn(console, "info").mockImplementation(() => {});
  const { registerBootStep, runBoot } = await import("../app/boot");
  registerBootStep("etat-wizard", (context) => {
    context.wizard = { completed: termine, currentStep: 1 };
  }, { await: true });
  await import("./register");
  const { prendreLectureDuJour } = await import("./lectureDuJour");
  const { toDateKey } = await import("../data/dates");
  host = installTestHost();
  window.history.replaceState(null, "", chemin);
  await runBoot();
  await new Promise((r) => setTimeout(r, 0));
  const lecture = prendreLectureDuJour(toDateKey(new Date()));
  expect(lecture !== null).toBe(commencee);
  if (lecture) expect(await (await lecture.donnees).catalogue()).toHaveLength(181);
});
