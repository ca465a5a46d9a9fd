import { ChampLu, type ChampLuProps, type Lecture } from "./ChampLu";
import { lireDate, montrerDate } from "./date";

const DATE: Lecture = {
  lire: (texte) => lireDate(texte),
  montrer: montrerDate,
  erreur: "common.date.invalide",
  placeholder: "common.date.placeholder",
};

/** A day: "YYYY-MM-DD" or "". */
export function DateField(props: ChampLuProps) {
  return <ChampLu lecture={DATE} {...props} />;
}
