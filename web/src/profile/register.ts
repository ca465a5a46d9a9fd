import { registerBootStep, registerStartupTask } from "../app/boot";
import { lazyScreen } from "../app/lazyScreen";
import { registerReglagesSection } from "../app/registry";
import type { ProfilJournee } from "./plages";
import { listProfilsJournee, seedDefaultProfilJournee } from "./profilsJournee";

// The day-schedule subsystem's place in the shell: its settings sections, and the boot step
// that makes sure a default day profile exists once the first-run wizard is done.

// Each section's code loads when it is first shown.
registerReglagesSection("profil", lazyScreen(() => import("./ProfilSection").then((m) => m.ProfilSection)));
registerReglagesSection("horaires", lazyScreen(() => import("./HorairesSection").then((m) => m.HorairesSection)));
registerReglagesSection("rituels", lazyScreen(() => import("./RituelsSection").then((m) => m.RituelsSection)));

// The profiles are read from the start, with the boot's first reads, rather than in a round trip
// of their own once the wizard's state is known; a failed read counts only where it is used.
let profilsAuDemarrage: Promise<ProfilJournee[]> | null = null;
registerStartupTask("profils-journee", () => {
  profilsAuDemarrage = listProfilsJournee();
  profilsAuDemarrage.catch(() => {});
});

registerBootStep(
  "profil-journee-par-defaut",
  async (context) => {
    const lus = profilsAuDemarrage ?? undefined;
    profilsAuDemarrage = null;
    if (context.wizard.completed) await seedDefaultProfilJournee(lus);
  },
  { await: true, after: ["etat-wizard"] },
);
