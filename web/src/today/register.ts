import { registerStartupTask } from "../app/boot";
import { registerScreen } from "../app/registry";
import { loadMaterielsTraduits } from "../catalogue/overlay";
import { AujourdhuiPage } from "./AujourdhuiPage";

// The today screen is the program's first page, at "/". The catalogue's translated material
// texts it reads with the catalogue load from the start, while the boot waits on the database.
registerScreen("aujourdhui", AujourdhuiPage);
registerStartupTask("textes-materiel-traduits", loadMaterielsTraduits);
