import { registerStartupTask } from "../app/boot";
import { registerReglagesSection } from "../app/registry";
import { runAutoBackup } from "./autoBackup";
import { ReinitialisationSection } from "./ReinitialisationSection";
import { SauvegardeSection } from "./SauvegardeSection";

// The daily copy starts before the first render and is never waited for.
registerStartupTask("backup-auto", () => runAutoBackup());

registerReglagesSection("sauvegarde", SauvegardeSection);
registerReglagesSection("reinitialiser", ReinitialisationSection);
