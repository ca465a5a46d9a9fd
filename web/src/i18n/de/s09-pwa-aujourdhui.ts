// The today screen on the phone: who is there, the day's slots as they pass, the group's mood
// (chosen on the computer) and where each child's report stands.
import type { pwaAujourdhui as fr } from "../fr/s09-pwa-aujourdhui";

export const pwaAujourdhui: Record<keyof typeof fr, string> = {
  "pwa.aujourdhui.enfants_presents": "Anwesende Kinder",
  "pwa.aujourdhui.enfant_absent": "Heute nicht da",
  "pwa.aujourdhui.enfant_matin": "Vormittags",
  "pwa.aujourdhui.enfant_aprem": "Nachmittags",
  "pwa.aujourdhui.enfant_horaires": "Von {{from}} bis {{to}}",
  "pwa.aujourdhui.enfant_sieste": "Mittagsschlaf gegen {{heure}}",
  "pwa.aujourdhui.enfant_allergies": "Achtung, Allergien: {{label}}",
  "pwa.aujourdhui.voir_fiche_enfant": "Profil von {{prenom}} ansehen",
  "pwa.aujourdhui.plages_titre": "Das Tagesprogramm",
  "pwa.aujourdhui.plage.en_cours": "Gerade jetzt",
  "pwa.aujourdhui.plage.a_venir": "Demnächst",
  "pwa.aujourdhui.plage.terminee": "Vorbei",
  "pwa.aujourdhui.plage.photos_prises": "Aufgenommene Fotos: {{n}}",
  "pwa.aujourdhui.detail.age": "Für Kinder ab {{age}}",
  "pwa.aujourdhui.detail.aucun_materiel": "Kein besonderes Material nötig.",
  "pwa.aujourdhui.humeur.titre": "Stimmung der Gruppe",
  "pwa.aujourdhui.humeur.actuelle": "Heute: {{label}}",
  "pwa.aujourdhui.humeur.sur_ordinateur":
    "Um die Stimmung zu ändern und das Programm neu zu erstellen, nutzen Sie Ihren Computer.",
  "pwa.aujourdhui.hors_ligne": "Programm auf diesem Handy gespeichert: Sie können es auch ohne Netz ansehen.",
  "pwa.aujourdhui.jour_non_travaille": "Heute keine Betreuung: einen schönen Tag!",
  "pwa.aujourdhui.compte_rendu_ouvrir": "Ausfüllen",
  "pwa.aujourdhui.compte_rendu_fait": "Ausgefüllt",
  "pwa.aujourdhui.compte_rendu_a_faire": "Noch auszufüllen",
  "pwa.aujourdhui.erreur_chargement": "Das Tagesprogramm kann nicht angezeigt werden. Noch einmal versuchen?",
};
