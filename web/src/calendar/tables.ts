// The four seasons and the fourteen themed periods. Table order matters:
// it is the tie-break order of the day's theme.
import { fixe, niemeJour, paques, caremeDimanche, feteDesMeresFrance, tableDates } from "./regles";
import type {
  FenetreTheme,
  LangueCalendrier,
  Palette,
  Portee,
  RegleDate,
  Saison,
  ThemeSaison,
} from "./types";

const clair = (...couleurs: string[]): Palette => ({ couleurs, texte: "clair" });

const PRINTEMPS = clair("#6BA46F", "#E9A6C0", "#DFD25C");
const ETE = clair("#2E9BC4", "#F2C94C", "#E0C79A");
const AUTOMNE = clair("#B9622C", "#D9A441", "#6B4A2F");
const HIVER = clair("#5F92BE", "#C7DCEA", "#93A9BC");

export const SAISONS: readonly Saison[] = [
  {
    id: "printemps",
    actifParDefaut: true,
    debut: tableDates(
      { "2026": "03-20", "2027": "03-20", "2028": "03-20", "2029": "03-20", "2030": "03-20" },
      { mois: 3, jour: 20 },
    ),
    palette: PRINTEMPS,
  },
  {
    id: "ete",
    actifParDefaut: true,
    debut: tableDates(
      { "2026": "06-21", "2027": "06-21", "2028": "06-20", "2029": "06-21", "2030": "06-21" },
      { mois: 6, jour: 21 },
    ),
    palette: ETE,
  },
  {
    id: "automne",
    actifParDefaut: true,
    debut: tableDates(
      { "2026": "09-23", "2027": "09-23", "2028": "09-22", "2029": "09-22", "2030": "09-23" },
      { mois: 9, jour: 22 },
    ),
    palette: AUTOMNE,
  },
  {
    id: "hiver",
    actifParDefaut: true,
    debut: tableDates(
      { "2026": "12-21", "2027": "12-22", "2028": "12-21", "2029": "12-21", "2030": "12-21" },
      { mois: 12, jour: 21 },
    ),
    palette: HIVER,
  },
];

const du = (debut: RegleDate, fin: RegleDate): FenetreTheme => ({ debut, fin });
const le = (jour: RegleDate, portee?: Portee): FenetreTheme =>
  portee ? { portee, debut: jour, fin: jour } : { debut: jour, fin: jour };

const VENDREDI = 5;
const DIMANCHE = 0;

function theme(
  id: string,
  portee: Portee,
  fenetres: FenetreTheme[],
  defaut: Palette,
  autres: Partial<Record<LangueCalendrier, Palette>> = {},
): ThemeSaison {
  return { id, portee, actifParDefaut: true, fenetres, palettes: { defaut, ...autres } };
}

export const THEMES_SAISON: readonly ThemeSaison[] = [
  theme("retrouvailles", "socle", [du(fixe(9, 1), fixe(9, 20))], clair("#5E9463", "#E8C79A", "#C98A5E")),
  theme("feuilles_marrons", "socle", [du(fixe(9, 21), fixe(10, 25))], AUTOMNE),
  theme(
    "semaine_du_gout",
    "fr",
    [du(niemeJour(10, VENDREDI, 2), niemeJour(10, VENDREDI, 3))],
    clair("#C2571C", "#E9A13B", "#EFD3A0"),
  ),
  theme("citrouilles", "socle", [du(fixe(10, 25), fixe(10, 31))], clair("#E07B39", "#6B4E8C", "#3B3242")),
  theme("lanternes", "socle", [du(fixe(11, 5), fixe(11, 15))], clair("#1F3A5F", "#F5C242", "#3E5F86")),
  theme("avent", "socle", [du(fixe(12, 1), fixe(12, 25))], clair("#2F5D50", "#C0392B", "#D4AF37")),
  theme("couronnes_galette", "socle", [du(fixe(1, 2), fixe(1, 15))], clair("#C9A227", "#2E5C8A", "#EBD79C")),
  theme("neige_glacons", "socle", [du(fixe(1, 15), fixe(2, 15))], HIVER),
  theme("jour_des_crepes", "socle", [le(fixe(2, 2)), le(paques(-47), "en")], clair("#E3A857", "#EFD9B4", "#8A5A2B")),
  theme("carnaval", "socle", [du(paques(-52), paques(-47))], clair("#E8467C", "#21A0A0", "#F5B700"), {
    en: clair("#6B2D8B", "#00873E", "#F0B323"),
  }),
  theme("semis_pousses", "socle", [du(fixe(3, 20), fixe(4, 30))], PRINTEMPS),
  theme("oeufs_lapins", "socle", [du(paques(-6), paques(1))], clair("#8FCCB2", "#F0B6C4", "#EAD778")),
  theme(
    "merci_ceux_qui_nous_aiment",
    "socle",
    [
      le(niemeJour(5, DIMANCHE, 1), "es"),
      le(niemeJour(5, DIMANCHE, 2), "de"),
      le(feteDesMeresFrance(), "fr"),
      le(caremeDimanche(4), "en"),
      le(niemeJour(6, DIMANCHE, 3), "fr"),
      le(niemeJour(6, DIMANCHE, 3), "en"),
      le(paques(39), "de"),
      le(fixe(3, 19), "es"),
      le(niemeJour(3, DIMANCHE, 1), "fr"),
      le(niemeJour(10, DIMANCHE, 1), "fr"),
    ],
    clair("#D98BA0", "#5B7C99", "#EAD3D9"),
  ),
  theme("eau_sable_pieds_nus", "socle", [du(fixe(6, 15), fixe(7, 31))], ETE),
];
