import { afterEach, expect, it, vi } from "vitest";
import { installTestHost, type TestHost } from "../test/hostAdapter";

let host: TestHost | null = null;

afterEach(async () => {
  const { closeDb } = await import("../data/db");
  await closeDb();
  host?.uninstall();
  host = null;
});

it("registers the section, and seeds the default day profile at boot once the wizard is done", async () => {
  vi.resetModules();
  vi.spyOn(console, "info").mockImplementation(() => {});
  // The default day profile's step reads the wizard's state: it cannot be registered without it.
  await expect(import("./register")).rejects.toThrow("waits for etat-wizard");
  vi.resetModules();
  await import("../wizard/register");
  await import("./register");
  const { runBoot } = await import("../app/boot");
  const { sectionFor } = await import("../app/registry");
  const section = sectionFor("profil") as unknown as { load: () => Promise<unknown> };
  const { ProfilSection } = await import("./ProfilSection");
  expect(await section.load()).toBe(ProfilSection);

  host = installTestHost();
  const profils = () => host!.sqlite().prepare("SELECT nom, is_default FROM profils_journee").all();
  await runBoot();
  expect(profils()).toEqual([]);
  const { completeWizard } = await import("../wizard/etat");
  await completeWizard();
  await runBoot();
  await runBoot();
  expect(profils()).toEqual([{ nom: "semaine standard", is_default: 1 }]);
});

it("reads the day profiles with the boot's first reads, not in a round trip after the wizard's state", async () => {
  vi.resetModules();
  vi.spyOn(console, "info").mockImplementation(() => {});
  await import("../wizard/register");
  await import("./register");
  const { runBoot, runStartupTasks } = await import("../app/boot");
  const installe = installTestHost();
  host = installe;
  const { completeWizard } = await import("../wizard/etat");
  await completeWizard();
  const debut = installe.calls.length;
  runStartupTasks();
  await runBoot();
  const depuis = (cmd: string) => installe.calls.slice(debut).filter((c) => c.cmd === cmd);
  const lectures = depuis("plugin:sql|select_many").map((c) => (c.args.statements as { query: string }[]).map((s) => s.query).join("\n"));
  const ensemble = lectures.filter((l) => l.includes("FROM profils_journee") && l.includes("FROM settings WHERE key IN"));
  expect(ensemble).toHaveLength(1);
  expect(depuis("plugin:sql|select").filter((c) => String(c.args.query).includes("FROM profils_journee"))).toHaveLength(1);
  expect(installe.sqlite().prepare("SELECT nom, is_default FROM profils_journee").all()).toEqual([{ nom: "semaine standard", is_default: 1 }]);
});
