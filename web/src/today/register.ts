import { registerScreen } from "../app/registry";
import { AujourdhuiPage } from "./AujourdhuiPage";

// The today screen is the program's first page, at "/".
registerScreen("aujourdhui", AujourdhuiPage);
