import { invoke } from "../app/bridge";

// The page's one way to the AI commands of the host: every call carries the proxy's access token,
// a deployment setting fixed when the page is built. A failure rejects with the host's French
// text, which callers show inside their own message. The token is never logged or shown.

declare const __GRELUNE_DEPLOYMENT__: Readonly<Record<string, string>> | undefined;

/** What the host answers for a material, as the model gave it. */
export interface MaterialSuggestion {
  themes: string[];
  age_min_mois: number;
  lieu: string;
  justification: string;
  nom: string | null;
  notes: string | null;
  saisons: string[];
}

export interface DayActivityInput {
  id: string;
  titre: string;
  consigne: string;
}

export interface ChildInput {
  prenom: string;
  age_mois: number | null;
}

export interface PersonalizedConsigne {
  id: string;
  consigne: string;
}

export interface AiClient {
  suggestMateriel(nom: string, language: string): Promise<MaterialSuggestion>;
  suggestMaterielFromPhoto(base64: string, mimeType: string, language: string): Promise<MaterialSuggestion>;
  personalizeDay(activites: DayActivityInput[], enfants: ChildInput[], language: string): Promise<PersonalizedConsigne[]>;
}

function accessToken(): string {
  return typeof __GRELUNE_DEPLOYMENT__ === "undefined" ? "" : (__GRELUNE_DEPLOYMENT__.aiToken ?? "");
}

/** Whether this build can reach the AI proxy at all (its access token is set). */
export const isAiConfigured = (): boolean => accessToken() !== "";

let client: AiClient | null = null;

/** The facade, one object for the life of the page. */
export function getAiClient(): AiClient {
  client ??= {
    suggestMateriel: (nom, lang) => invoke("ai_analyze_material", { nom, lang, token: accessToken() }),
    suggestMaterielFromPhoto: (photoBase64, mimeType, lang) =>
      invoke("ai_analyze_material_from_photo", { photoBase64, mimeType, lang, token: accessToken() }),
    personalizeDay: (activites, enfants, lang) =>
      invoke("ai_personalize_day", { activites, enfants, lang, token: accessToken() }),
  };
  return client;
}
