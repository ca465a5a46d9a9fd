import { onDemand, registerReglagesSection } from "../app/registry";

// The planning subsystem's place in the shell: the rules section of the settings.

registerReglagesSection("regles", onDemand(() => import("./ReglesSection").then((m) => m.ReglesSection)));
