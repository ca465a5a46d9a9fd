// The phone application's frame: extra navigation, the welcome screen before pairing, the
// offline and installation prompts, the update notice and the generic errors.

export const pwaAppli = {
  "pwa.nav.compte_rendu": "compte-rendu",
  "pwa.nav.retour": "retour",
  "pwa.nav.plus": "plus d'options",
  "pwa.accueil.bienvenue_titre": "bienvenue sur {{product}} mobile",
  "pwa.accueil.bienvenue_texte":
    "votre journée dans la poche : le programme du jour, les photos du moment et les comptes-rendus, même loin de l'ordinateur.",
  "pwa.accueil.commencer": "relier mon téléphone",
  "pwa.common.erreur_titre": "oups, quelque chose a coincé",
  "pwa.common.erreur_inattendue": "une erreur inattendue est survenue. réessayez dans un instant.",
  "pwa.common.recharger": "recharger l'application",
  "pwa.common.page_introuvable": "cette page n'existe pas. revenez à l'écran d'aujourd'hui.",
  "pwa.common.confirmer": "confirmer",
  "pwa.common.ok": "d'accord",
  "pwa.common.modifier": "modifier",
  "pwa.common.facultatif": "facultatif",
  "pwa.offline.bandeau": "hors ligne",
  "pwa.offline.retour": "réseau retrouvé : synchronisation en cours…",
  "pwa.offline.indisponible": "il faut une connexion internet pour cela. réessayez quand le réseau sera revenu.",
  "pwa.offline.pret": "l'application est prête à fonctionner sans réseau.",
  "pwa.install.titre": "ajouter {{product}} à l'écran d'accueil",
  "pwa.install.description":
    "l'application s'ouvrira comme les autres, en plein écran, et restera utilisable sans réseau.",
  "pwa.install.bouton": "installer",
  "pwa.install.plus_tard": "plus tard",
  "pwa.install.ios_etapes": "sur iPhone : touchez le bouton de partage, puis « sur l'écran d'accueil ».",
  "pwa.install.installee": "{{product}} est installé sur ce téléphone.",
  "pwa.maj.disponible": "une nouvelle version de l'application est prête.",
  "pwa.maj.recharger": "mettre à jour",
};
