import { registerBootStep } from "../app/boot";
import { registerReglagesSection } from "../app/registry";
import { HorairesSection } from "./HorairesSection";
import { ProfilSection } from "./ProfilSection";
import { RituelsSection } from "./RituelsSection";
import { seedDefaultProfilJournee } from "./profilsJournee";

// The day-schedule subsystem's place in the shell: its settings sections, and the boot step
// that makes sure a default day profile exists once the first-run wizard is done.

registerReglagesSection("profil", ProfilSection);
registerReglagesSection("horaires", HorairesSection);
registerReglagesSection("rituels", RituelsSection);

registerBootStep(
  "profil-journee-par-defaut",
  async (context) => {
    if (context.wizard.completed) await seedDefaultProfilJournee();
  },
  { await: true },
);
