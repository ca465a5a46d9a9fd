import type { TFunction } from "i18next";

// The AI commands fail with the host's French texts. A French screen shows them as they are;
// the other languages read the known ones in their own words, with the detail the host quoted.

type Traduire = TFunction | ((cle: string, valeurs?: Record<string, string>) => string);

const FIXES: readonly [string, string][] = [
  ["l'assistant ia est très sollicité en ce moment. patientez quelques secondes puis réessayez.", "common.ia.sollicite"],
  ["l'assistant ia n'a pas répondu à temps. réessayez dans un instant.", "common.ia.delai"],
  ["réponse api illisible", "common.ia.reponse_illisible"],
  ["réponse vide", "common.ia.reponse_vide"],
  ["nom vide", "common.ia.nom_vide"],
  ["photo vide", "common.ia.photo_vide"],
  ["photo trop volumineuse : compressez-la (max ~1,5 Mo).", "common.ia.photo_lourde"],
  ["format d'image non supporté (jpeg, png ou webp attendu).", "common.ia.format"],
  ["jeton d'accès invalide : retour à la ligne interdit", "common.ia.jeton"],
  ["photo illisible", "common.ia.photo_illisible"],
];

const AVEC_DETAIL: readonly [RegExp, string][] = [
  [/^réseau indisponible : ([\s\S]*)$/, "common.ia.reseau"],
  [/^suggestion illisible : ([\s\S]*)$/, "common.ia.illisible"],
];

const ERREUR_API = /^erreur api \(([^)]*)\) : ([\s\S]*)$/;

/** An AI command's failure as she reads it in `langue`. */
export function texteErreurIa(texte: string, langue: string, t: Traduire): string {
  if (langue.startsWith("fr")) return texte;
  const tr = t as (cle: string, valeurs?: Record<string, string>) => string;
  const fixe = FIXES.find(([francais]) => francais === texte);
  if (fixe) return tr(fixe[1]);
  for (const [motif, cle] of AVEC_DETAIL) {
    const m = motif.exec(texte);
    if (m) return tr(cle, { detail: m[1]! });
  }
  const api = ERREUR_API.exec(texte);
  if (api) {
    const detail = api[2] === "erreur inconnue" ? tr("common.ia.inconnue") : api[2]!;
    return tr("common.ia.api", { statut: api[1]!, detail });
  }
  return texte;
}
