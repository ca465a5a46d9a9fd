import { registerBootStep, registerStartupTask } from "../app/boot";
import { registerScreen } from "../app/registry";
import { AujourdhuiPage } from "./AujourdhuiPage";
import { lectureApresBoot, lireAvantBoot } from "./lectureDuJour";

// The today screen is the program's first page, at "/".
registerScreen("aujourdhui", AujourdhuiPage);
// The day's reads begin with the boot; its end hands them to the today screen about to open.
registerStartupTask("lecture-du-jour", lireAvantBoot);
registerBootStep("lecture-du-jour", (context) => lectureApresBoot(context.wizard.completed), { await: false });
