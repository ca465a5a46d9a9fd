import emojiRegex from "emoji-regex-xs";
import { currentLanguage, i18n } from "../i18n";
import { baseLanguage } from "../i18n/languages";
import { mesurer } from "../planning/mesurer";
import type { DailyReportPdfData } from "./documentTypes";
import { imageEmoji } from "./emoji";
import type { DemandeMiseEnPage, ReponseMiseEnPage } from "./miseEnPageDemande";
import { photosDessinables } from "./photosDessinables";

// The daily report laid out in a worker: the layout takes most of a second, during which the
// page's thread would not answer. The worker is started at the first report and kept, with its
// fonts loaded, for the next ones. Where no worker can run, the page lays it out itself. Each
// layout is recorded as a User Timing measure named after where it ran (`MESURES_MISE_EN_PAGE`).

export const MESURES_MISE_EN_PAGE = { tache: "compte-rendu.mise-en-page.tache", page: "compte-rendu.mise-en-page.page" } as const;

/** What the worker needs from the page: drawable photos, the emoji's pictures, the texts. */
export async function preparerDemande(data: DailyReportPdfData): Promise<DemandeMiseEnPage> {
  const photos = await photosDessinables(data.photos);
  const langue = currentLanguage();
  const textes: DemandeMiseEnPage["textes"] = {};
  for (const code of new Set([baseLanguage(langue), "fr"])) {
    const table = (i18n.getResourceBundle(code, "translation") ?? {}) as Record<string, string>;
    textes[code] = Object.fromEntries(Object.entries(table).filter(([cle]) => cle.startsWith("pdf.")));
  }
  // The engine finds the emoji with the same expression, in the texts it sets.
  const emojis: DemandeMiseEnPage["emojis"] = {};
  const ecrit = JSON.stringify({ ...data, photos: photos.map((p) => p.legende) });
  for (const [emoji] of ecrit.matchAll(emojiRegex())) {
    const cle = emoji.replace(/\uFE0F/g, "");
    emojis[cle] = imageEmoji(cle);
  }
  return { data: { ...data, photos }, langue, textes, emojis };
}

class TacheIndisponible extends Error {}

let tache: Worker | null = null;
let indisponible = false;
let numero = 0;
const attente = new Map<number, { ok: (bytes: Uint8Array) => void; ko: (erreur: unknown) => void }>();

function ouvrir(): Worker | null {
  if (tache || indisponible) return tache;
  if (typeof Worker !== "function") {
    indisponible = true;
    return null;
  }
  try {
    tache = new Worker(new URL("./compteRendu.worker.ts", import.meta.url), { type: "module" });
  } catch (erreur) {
    console.warn("[daily-report-pdf] pas de worker, mise en page sur la page :", erreur);
    indisponible = true;
    return null;
  }
  tache.onmessage = ({ data: reponse }: MessageEvent<ReponseMiseEnPage>) => {
    const attendu = attente.get(reponse.id);
    attente.delete(reponse.id);
    if ("bytes" in reponse) attendu?.ok(reponse.bytes);
    else attendu?.ko(new Error(reponse.erreur));
  };
  // It could not start, or stopped: what it had is laid out on the page, and so is what follows.
  tache.onerror = (evenement) => {
    evenement.preventDefault();
    console.warn("[daily-report-pdf] worker arrêté, mise en page sur la page :", evenement.message);
    tache?.terminate();
    tache = null;
    indisponible = true;
    for (const { ko } of attente.values()) ko(new TacheIndisponible());
    attente.clear();
  };
  return tache;
}

/** The report's bytes, laid out off the page's thread when a worker can run. Layout errors propagate. */
export async function renderDailyReportPdfEnTache(data: DailyReportPdfData): Promise<Uint8Array> {
  const travailleur = ouvrir();
  if (travailleur) {
    const demande = await preparerDemande(data);
    try {
      return await mesurer(
        MESURES_MISE_EN_PAGE.tache,
        () =>
          new Promise<Uint8Array>((ok, ko) => {
            const id = (numero += 1);
            attente.set(id, { ok, ko });
            travailleur.postMessage({ id, demande });
          }),
      );
    } catch (erreur) {
      if (!(erreur instanceof TacheIndisponible)) throw erreur;
    }
  }
  const { renderDailyReportPdf } = await import("./documentPdf");
  return mesurer(MESURES_MISE_EN_PAGE.page, () => renderDailyReportPdf(data));
}
