import { registerBootStep } from "../app/boot";
import { onDemand, registerReglagesSection } from "../app/registry";
import { seedDefaultProfilJournee } from "./profilsJournee";

// The day-schedule subsystem's place in the shell: its settings section, and the boot step
// that makes sure a default day profile exists once the first-run wizard is done.

registerReglagesSection("profil", onDemand(() => import("./ProfilSection").then((m) => m.ProfilSection)));

registerBootStep(
  "profil-journee-par-defaut",
  async (context) => {
    if (context.wizard.completed) await seedDefaultProfilJournee();
  },
  { await: true },
);
