// Pairing on the phone: scanning the code shown by the computer, typing the 6-digit code, and
// what to do when the code has expired or cannot be opened.

export const pwaJumelage = {
  "pwa.pair.etape": "étape {{current}} sur {{total}}",
  "pwa.pair.scan_title": "scanner le qr code",
  "pwa.pair.scan_intro": "visez le qr code affiché sur votre ordinateur, dans réglages → appli mobile.",
  "pwa.pair.scan_btn": "scanner avec l'appareil photo",
  "pwa.pair.scan_en_cours": "recherche du qr code…",
  "pwa.pair.scan_camera_refusee":
    "l'appareil photo n'est pas autorisé. autorisez-le dans le navigateur, ou collez l'adresse affichée sur l'ordinateur.",
  "pwa.pair.scan_invalide": "ce qr code ne vient pas de {{product}}. scannez celui de l'écran « appli mobile ».",
  "pwa.pair.saisir_lien": "je n'arrive pas à scanner",
  "pwa.pair.lien_label": "adresse de connexion",
  "pwa.pair.lien_placeholder": "collez ici l'adresse affichée sur l'ordinateur",
  "pwa.pair.pin_aria": "chiffre {{n}} du code",
  "pwa.pair.pin_aide": "le code est affiché juste à côté du qr code, sur votre ordinateur.",
  "pwa.pair.pin_incomplet": "il manque des chiffres : le code en compte 6.",
  "pwa.pair.expire_a": "ce code reste valable jusqu'à {{heure}}.",
  "pwa.pair.expired_title": "code expiré",
  "pwa.pair.regenerer_hint": "sur l'ordinateur, cliquez sur « générer un nouveau code », puis scannez-le à nouveau.",
  "pwa.pair.error_generic": "la liaison n'a pas abouti. réessayez avec un nouveau code généré sur l'ordinateur.",
  "pwa.pair.error_crypto": "ce navigateur ne sait pas ouvrir le code de liaison. essayez avec un navigateur à jour.",
  "pwa.pair.relier_autre": "relier à un autre ordinateur",
  "pwa.pair.relier_autre_confirm":
    "relier ce téléphone à un autre ordinateur ? les fiches de l'ordinateur actuel ne seront plus synchronisées ici.",
};
