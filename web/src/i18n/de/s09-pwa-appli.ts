// The phone application's frame: extra navigation, the welcome screen before pairing, the
// offline and installation prompts, the update notice and the generic errors.
import type { pwaAppli as fr } from "../fr/s09-pwa-appli";

export const pwaAppli: Record<keyof typeof fr, string> = {
  "pwa.nav.compte_rendu": "Bericht",
  "pwa.nav.retour": "Zurück",
  "pwa.nav.plus": "Weitere Optionen",
  "pwa.accueil.bienvenue_titre": "Willkommen bei {{product}} mobil",
  "pwa.accueil.bienvenue_texte":
    "Ihr Tag in der Hosentasche: das Tagesprogramm, die Fotos des Moments und die Tagesberichte, auch fern vom Computer.",
  "pwa.accueil.commencer": "Mein Handy verbinden",
  "pwa.common.erreur_titre": "Hoppla, da hakt etwas",
  "pwa.common.erreur_inattendue": "Ein unerwarteter Fehler ist aufgetreten. Versuchen Sie es gleich noch einmal.",
  "pwa.common.recharger": "App neu laden",
  "pwa.common.page_introuvable": "Diese Seite gibt es nicht. Kehren Sie zur Heute-Ansicht zurück.",
  "pwa.common.confirmer": "Bestätigen",
  "pwa.common.ok": "Verstanden",
  "pwa.common.modifier": "Bearbeiten",
  "pwa.common.facultatif": "Optional",
  "pwa.offline.bandeau": "Offline",
  "pwa.offline.retour": "Wieder online: Synchronisierung läuft …",
  "pwa.offline.indisponible":
    "Dafür ist eine Internetverbindung nötig. Versuchen Sie es erneut, sobald das Netz wieder da ist.",
  "pwa.offline.pret": "Die App ist bereit, auch ohne Netz zu funktionieren.",
  "pwa.install.titre": "{{product}} zum Startbildschirm hinzufügen",
  "pwa.install.description":
    "Die App öffnet sich dann wie jede andere im Vollbild und bleibt auch ohne Netz nutzbar.",
  "pwa.install.bouton": "Installieren",
  "pwa.install.plus_tard": "Später",
  "pwa.install.ios_etapes": "Auf dem iPhone: Tippen Sie auf „Teilen“ und dann auf „Zum Home-Bildschirm“.",
  "pwa.install.installee": "{{product}} ist auf diesem Handy installiert.",
  "pwa.maj.disponible": "Eine neue Version der App ist bereit.",
  "pwa.maj.recharger": "Aktualisieren",
};
