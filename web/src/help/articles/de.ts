import type { ContenuAide } from "../types";
import { aideFr } from "./fr";

// Until its own set is written, this language reads the French articles.
export const aideDe: ContenuAide = aideFr;
