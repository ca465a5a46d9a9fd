import { registerReglagesSection } from "../app/registry";
import { ReglesSection } from "./ReglesSection";

// The planning subsystem's place in the shell: the rules section of the settings.

registerReglagesSection("regles", ReglesSection);
