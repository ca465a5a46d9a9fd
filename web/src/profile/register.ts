import { registerBootStep } from "../app/boot";
import { lazyScreen } from "../app/lazyScreen";
import { registerReglagesSection } from "../app/registry";
import { seedDefaultProfilJournee } from "./profilsJournee";

// The day-schedule subsystem's place in the shell: its settings sections, and the boot step
// that makes sure a default day profile exists once the first-run wizard is done.

// Each section's code loads when it is first shown.
registerReglagesSection("profil", lazyScreen(() => import("./ProfilSection").then((m) => m.ProfilSection)));
registerReglagesSection("horaires", lazyScreen(() => import("./HorairesSection").then((m) => m.HorairesSection)));
registerReglagesSection("rituels", lazyScreen(() => import("./RituelsSection").then((m) => m.RituelsSection)));

registerBootStep(
  "profil-journee-par-defaut",
  async (context) => {
    if (context.wizard.completed) await seedDefaultProfilJournee();
  },
  { await: true, after: ["etat-wizard"] },
);
