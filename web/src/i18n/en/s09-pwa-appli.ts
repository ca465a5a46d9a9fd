// The phone application's frame: extra navigation, the welcome screen before pairing, the
// offline and installation prompts, the update notice and the generic errors.
import type { pwaAppli as fr } from "../fr/s09-pwa-appli";

export const pwaAppli: Record<keyof typeof fr, string> = {
  "pwa.nav.compte_rendu": "report",
  "pwa.nav.retour": "back",
  "pwa.nav.plus": "more options",
  "pwa.accueil.bienvenue_titre": "welcome to {{product}} mobile",
  "pwa.accueil.bienvenue_texte":
    "your day in your pocket: today's plan, photos of the moment and daily reports, even away from the computer.",
  "pwa.accueil.commencer": "link my phone",
  "pwa.common.erreur_titre": "oops, something got stuck",
  "pwa.common.erreur_inattendue": "something unexpected went wrong. try again in a moment.",
  "pwa.common.recharger": "reload the app",
  "pwa.common.page_introuvable": "this page doesn't exist. go back to the today screen.",
  "pwa.common.confirmer": "confirm",
  "pwa.common.ok": "got it",
  "pwa.common.modifier": "edit",
  "pwa.common.facultatif": "optional",
  "pwa.offline.bandeau": "offline",
  "pwa.offline.retour": "back online: syncing…",
  "pwa.offline.indisponible": "this needs an internet connection. try again once you're back online.",
  "pwa.offline.pret": "the app is ready to work without a connection.",
  "pwa.install.titre": "add {{product}} to your home screen",
  "pwa.install.description": "the app will open like any other, full screen, and keep working without a connection.",
  "pwa.install.bouton": "install",
  "pwa.install.plus_tard": "later",
  "pwa.install.ios_etapes": "on iPhone: tap the share button, then ‘add to home screen’.",
  "pwa.install.installee": "{{product}} is installed on this phone.",
  "pwa.maj.disponible": "a new version of the app is ready.",
  "pwa.maj.recharger": "update",
};
