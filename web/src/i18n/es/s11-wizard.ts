// Section 11: wizard — the seven steps of the first start. The age texts take "mes(es)" because
// they are looked up with a count but have no singular form of their own.
import type { wizard as fr } from "../fr/s11-wizard";

export const wizard: Record<keyof typeof fr, string> = {
  "wizard.skip": "más tarde",
  "wizard.progressBar.ariaLabel": "paso {{current}} de {{total}}",
  "wizard.footer.prev": "← anterior",
  "wizard.erreur.enregistrement": "vaya, no se ha podido guardar. ¿lo intentas de nuevo?",
  "wizard.footer.next": "siguiente →",
  "wizard.bienvenue.title": "te damos la bienvenida a grelune",
  "wizard.bienvenue.subtitle":
    "voy a ayudarte a organizar tus días con los niños. en unos minutos te conoceré un poco. podrás cambiarlo todo más tarde.",
  "wizard.bienvenue.cta": "¡vamos allá!",
  "wizard.prenom.title": "¿cómo quieres que te llame?",
  "wizard.prenom.inputLabel": "tu nombre",
  "wizard.prenom.placeholder": "por ejemplo: Sofía",
  "wizard.horaires.title": "¿cuál es tu horario del día?",
  "wizard.horaires.labelAccueil": "por la mañana, recibes a los niños a partir de las",
  "wizard.horaires.labelDepart": "por la tarde, el último niño se va como muy tarde a las",
  "wizard.horaires.erreur.invalide": "indica dos horas completas, por ejemplo 07:30 y 18:30.",
  "wizard.horaires.erreur.accueil_trop_tard":
    "la acogida de la mañana tiene que empezar antes de las 9:00: tu jornada tipo empieza a esa hora. después podrás ajustar cada franja en «mis horarios».",
  "wizard.horaires.erreur.depart_trop_tot":
    "la última salida tiene que ser después de las 17:00: el final de tu jornada tipo empieza a esa hora. después podrás ajustar cada franja en «mis horarios».",
  "wizard.jours.title": "¿qué días y medias jornadas trabajas?",
  "wizard.jours.hint":
    "marca por separado la mañana y la tarde de cada día. un día sin ninguna media jornada marcada no se trabaja.",
  "wizard.jours.morning": "mañana",
  "wizard.jours.afternoon": "tarde",
  "wizard.enfants.title": "¿qué niños cuidas ahora mismo?",
  "wizard.enfants.subtitle":
    "su nombre, su fecha de nacimiento y, si quieres, el email de un padre o madre para enviarle el informe del día. después podrás añadir una foto y más detalles.",
  "wizard.enfants.presenceHint":
    "vendrán los días que acabas de indicar. podrás ajustar días y horarios en la ficha de cada niño.",
  "wizard.enfants.edit": "editar",
  "wizard.enfants.editAriaLabel": "editar a {{prenom}}",
  "wizard.enfants.delete": "eliminar",
  "wizard.enfants.deleteAriaLabel": "eliminar a {{prenom}}",
  "wizard.enfants.addChild": "añadir un niño",
  "wizard.enfants.ageUnknown": "edad sin indicar",
  "wizard.enfants.ageMonths": "{{count}} mes(es)",
  "wizard.enfants.ageYears": "{{count}} años",
  "wizard.enfants.ageYearsMonths": "{{years}} años y {{months}} mes(es)",
  "wizard.enfants.modalTitleAdd": "añadir un niño",
  "wizard.enfants.modalTitleEdit": "editar los datos del niño",
  "wizard.enfants.fieldPrenom": "nombre",
  "wizard.enfants.fieldPrenomPlaceholder": "por ejemplo: Leo",
  "wizard.enfants.fieldDateNaissance": "fecha de nacimiento",
  "wizard.enfants.modalCancel": "cancelar",
  "wizard.enfants.modalAdd": "añadir",
  "wizard.enfants.modalSave": "guardar",
  "wizard.enfants.confirmDeleteTitle": "¿eliminar a {{prenom}}?",
  "wizard.enfants.confirmDeleteDesc": "si hace falta, podrás volver a añadirlo más tarde.",
  "wizard.enfants.confirmDeleteYes": "sí, eliminar",
  "wizard.enfants.confirmDeleteCancel": "cancelar",
  "wizard.enfants.skipPrev": "los añadiré después",
  "wizard.enfants.donePrev": "eso es todo por ahora",
  "wizard.enfants.fieldParentEmail": "email de un padre o madre (opcional)",
  "wizard.enfants.fieldParentEmailHint": "para enviarle el informe del día.",
  "wizard.enfants.fieldParentEmailInvalid": "esta dirección no parece completa: revísala o deja el campo vacío.",
  "wizard.themes.title": "¿qué temas te importan más?",
  "wizard.themes.subtitle": "podrás añadir o quitar temas más tarde.",
  "wizard.pret.illustrationLabel": "vista previa de una semana de planificación, validada",
  "wizard.pret.title": "¡listo, ya te conozco bastante bien!",
  "wizard.pret.subtitle":
    "todo está listo. en la pantalla «hoy», el botón «generar mi planificación del día» elige en un momento las actividades de tu jornada. después podrás ajustarlo todo.",
  "wizard.pret.cta": "ver mi jornada",
};
