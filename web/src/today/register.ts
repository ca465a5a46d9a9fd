import { registerBootStep, registerStartupTask } from "../app/boot";
import { registerScreen } from "../app/registry";
import { loadMaterielsTraduits } from "../catalogue/overlay";
import { AujourdhuiPage } from "./AujourdhuiPage";
import { commencerLectureDuJour } from "./lectureDuJour";

// The today screen is the program's first page, at "/". The catalogue's translated material
// texts it reads with the catalogue load from the start, while the boot waits on the database.
registerScreen("aujourdhui", AujourdhuiPage);
registerStartupTask("textes-materiel-traduits", loadMaterielsTraduits);
// Once the boot is done, the day's reads begin while the layout draws, when the today screen
// is the one about to open.
registerBootStep(
  "lecture-du-jour",
  (context) => {
    if (context.wizard.completed && window.location.pathname === "/") commencerLectureDuJour();
  },
  { await: false },
);
