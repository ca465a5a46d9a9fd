// Section 11: wizard — the seven steps of the first start.
// An age under two years reads "Mon.": the lookup passes a count but the key has no plural
// pair, and the abbreviation is right for one month as well as for twenty.
import type { wizard as fr } from "../fr/s11-wizard";

export const wizard: Record<keyof typeof fr, string> = {
  "wizard.skip": "Später",
  "wizard.progressBar.ariaLabel": "Schritt {{current}} von {{total}}",
  "wizard.footer.prev": "← Zurück",
  "wizard.erreur.enregistrement": "Hm, das Speichern hat nicht geklappt. Noch einmal versuchen?",
  "wizard.footer.next": "Weiter →",
  "wizard.bienvenue.title": "Willkommen bei Grelune",
  "wizard.bienvenue.subtitle":
    "Ich helfe Ihnen, Ihre Tage mit den Kindern zu organisieren. In wenigen Minuten lerne ich Sie kennen. Sie können später alles ändern.",
  "wizard.bienvenue.cta": "Los geht's",
  "wizard.prenom.title": "Wie darf ich Sie nennen?",
  "wizard.prenom.inputLabel": "Ihr Vorname",
  "wizard.prenom.placeholder": "Zum Beispiel: Sophie",
  "wizard.horaires.title": "Wann beginnt und endet Ihr Tag?",
  "wizard.horaires.labelAccueil": "Morgens kommen die ersten Kinder ab",
  "wizard.horaires.labelDepart": "Abends geht das letzte Kind spätestens um",
  "wizard.horaires.erreur.invalide": "Bitte geben Sie zwei vollständige Uhrzeiten an, zum Beispiel 07:30 und 18:30.",
  "wizard.horaires.erreur.accueil_trop_tard":
    "Die Betreuung am Morgen muss vor 9:00 Uhr beginnen: Ihr typischer Tag startet zu dieser Zeit. Jeden Zeitabschnitt können Sie danach unter „Meine Zeiten“ anpassen.",
  "wizard.horaires.erreur.depart_trop_tot":
    "Das letzte Abholen muss nach 17:00 Uhr liegen: Das Ende Ihres typischen Tages beginnt zu dieser Zeit. Jeden Zeitabschnitt können Sie danach unter „Meine Zeiten“ anpassen.",
  "wizard.jours.title": "An welchen Tagen und Halbtagen arbeiten Sie?",
  "wizard.jours.hint":
    "Kreuzen Sie für jeden Tag Vormittag und Nachmittag einzeln an. Ein Tag ohne angekreuzten Halbtag ist kein Arbeitstag.",
  "wizard.jours.morning": "Vormittag",
  "wizard.jours.afternoon": "Nachmittag",
  "wizard.enfants.title": "Welche Kinder betreuen Sie zurzeit?",
  "wizard.enfants.subtitle":
    "Vorname, Geburtsdatum und auf Wunsch die E-Mail eines Elternteils für den Tagesbericht. Ein Foto und weitere Angaben können Sie später ergänzen.",
  "wizard.enfants.presenceHint":
    "Sie kommen an den Tagen, die Sie gerade angegeben haben. Tage und Zeiten können Sie im Profil jedes Kindes genauer festlegen.",
  "wizard.enfants.edit": "Bearbeiten",
  "wizard.enfants.editAriaLabel": "{{prenom}} bearbeiten",
  "wizard.enfants.delete": "Löschen",
  "wizard.enfants.deleteAriaLabel": "{{prenom}} löschen",
  "wizard.enfants.addChild": "Ein Kind hinzufügen",
  "wizard.enfants.ageUnknown": "Alter nicht angegeben",
  "wizard.enfants.ageMonths_one": "{{count}} Mon.",
  "wizard.enfants.ageMonths_other": "{{count}} Mon.",
  "wizard.enfants.ageYears": "{{count}} Jahre",
  "wizard.enfants.ageYearsMonths_one": "{{years}} Jahre, {{count}} Mon.",
  "wizard.enfants.ageYearsMonths_other": "{{years}} Jahre, {{count}} Mon.",
  "wizard.enfants.modalTitleAdd": "Ein Kind hinzufügen",
  "wizard.enfants.modalTitleEdit": "Kind bearbeiten",
  "wizard.enfants.fieldPrenom": "Vorname",
  "wizard.enfants.fieldPrenomPlaceholder": "Zum Beispiel: Leo",
  "wizard.enfants.fieldDateNaissance": "Geburtsdatum",
  "wizard.enfants.modalCancel": "Abbrechen",
  "wizard.enfants.modalAdd": "Hinzufügen",
  "wizard.enfants.modalSave": "Speichern",
  "wizard.enfants.confirmDeleteTitle": "{{prenom}} löschen?",
  "wizard.enfants.confirmDeleteDesc": "Sie können das Kind später bei Bedarf wieder hinzufügen.",
  "wizard.enfants.confirmDeleteYes": "Ja, löschen",
  "wizard.enfants.confirmDeleteCancel": "Abbrechen",
  "wizard.enfants.skipPrev": "Ich füge sie später hinzu",
  "wizard.enfants.donePrev": "Das ist vorerst alles",
  "wizard.enfants.fieldParentEmail": "E-Mail eines Elternteils (optional)",
  "wizard.enfants.fieldParentEmailHint": "Damit Sie ihm den Tagesbericht senden können.",
  "wizard.enfants.fieldParentEmailInvalid": "Diese Adresse scheint unvollständig: Bitte prüfen Sie sie oder lassen Sie das Feld leer.",
  "wizard.themes.title": "Welche Themen liegen Ihnen am Herzen?",
  "wizard.themes.subtitle": "Sie können später Themen hinzufügen oder entfernen.",
  "wizard.pret.illustrationLabel": "Vorschau einer fertig geplanten Woche",
  "wizard.pret.title": "So, jetzt kenne ich Sie schon gut!",
  "wizard.pret.subtitle":
    "Alles ist bereit. Auf dem Bildschirm „Heute“ wählt die Schaltfläche „Meinen Tagesplan erstellen“ im Handumdrehen die Aktivitäten Ihres Tages aus. Sie können danach alles anpassen.",
  "wizard.pret.cta": "Meinen Tag ansehen",
};
