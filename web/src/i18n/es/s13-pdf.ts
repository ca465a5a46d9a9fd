// Section 13: pdf — the daily report document and the planning print. The report's title,
// header and footer start with a capital letter, as on a printed page; the report speaks to
// both parents ("vuestra").
import type { pdf as fr } from "../fr/s13-pdf";

export const pdf: Record<keyof typeof fr, string> = {
  "pdf.daily.doc_title": "Informe del día — {{prenom}}",
  "pdf.daily.header_title": "Mi súper día",
  "pdf.daily.chez_am": "en casa de {{prenom}}",
  "pdf.daily.mood_label": "mi humor",
  "pdf.daily.section_accueil": "horario",
  "pdf.daily.arrivee": "llegada {{time}}",
  "pdf.daily.depart": "salida {{time}}",
  "pdf.daily.section_repas": "comida",
  "pdf.daily.section_gouter": "merienda",
  "pdf.daily.section_biberons": "biberones",
  "pdf.daily.section_dodos": "siestas",
  "pdf.daily.section_hygiene": "higiene",
  "pdf.daily.selles_label": "deposiciones: {{count}}",
  "pdf.daily.section_sante": "salud",
  "pdf.daily.appetit_bien": "ha comido bien",
  "pdf.daily.appetit_moyen": "apetito regular",
  "pdf.daily.appetit_peu": "ha comido poco",
  "pdf.daily.section_activites": "mis súper actividades",
  "pdf.daily.ressenti_loved": "le ha encantado",
  "pdf.daily.ressenti_ok": "le ha gustado",
  "pdf.daily.ressenti_passed": "le ha gustado menos",
  "pdf.daily.section_photos": "en imágenes",
  "pdf.daily.mot_am_label": "unas palabras de vuestra cuidadora",
  "pdf.daily.section_a_prevoir": "para traer",
  "pdf.daily.rien_a_signaler": "hoy, nada especial que contar",
  "pdf.daily.footer": "Creado en este ordenador con {{appName}} — los datos no salen de él.",

  "pdf.planning.preparedBy": "preparado por {{name}}",
  "pdf.planning.noPlanningToPrint": "no hay ninguna planificación que imprimir.",
  "pdf.planning.weekRange": "del {{from}} al {{to}}",
  "pdf.planning.columnSlot": "franja",
  "pdf.planning.editedOn": "impreso el {{date}}",
};
