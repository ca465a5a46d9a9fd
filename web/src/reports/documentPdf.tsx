import { Circle, Document, Image, Line, Page, pdf, StyleSheet, Svg, Text, View } from "@react-pdf/renderer";
import { currentLanguage, toIntlLocale, translateKey } from "../i18n";
import { baseLanguage } from "../i18n/languages";
import { formatHeure } from "../profile/plages";
import { mixHex } from "../ui/colors";
import { APP_NAME } from "../ui/version";
import type { Appetit } from "./comptesRendus";
import type { ActiviteDuRapport, DailyReportPdfData, PhotoDuRapport, RessentiActivite } from "./documentTypes";
import { COUVERTURE_MANUSCRITE, dessinable } from "./couverturePolices";
import { photosDessinables } from "./photosDessinables";
import { loadReportFonts, POLICES } from "./polices";

const SANS = [...POLICES.sans];
const SERIF = [...POLICES.serif];

/** The hand-written face when it has every letter of the text, else the sans (never a mix in one word). */
export function policeManuscrite(texte: string): { fontFamily: string[] } {
  return { fontFamily: dessinable(texte, COUVERTURE_MANUSCRITE) ? [...POLICES.manuscrite] : SANS };
}

// The daily report handed to the parents: one child, one day, an A4 page with a warm,
// hand-written look, coloured by the season of the day.

export interface AccentsSaison {
  vif: string;
  profond: string;
  doux: string;
  voile: string;
}

export const ACCENTS_PAR_DEFAUT: AccentsSaison = { vif: "#E0705B", profond: "#C9543F", doux: "#F2C9BC", voile: "#FCEDE7" };

const C = {
  page: "#FBF6EF",
  texte: "#4A3A2E",
  attenue: "#9C8475",
  sousTitre: "#FBE4DC",
  soleil: "#FBE4A6",
  message: "#FBF1E8",
  bleu: "#3E78A8",
  vert: "#6FA56F",
  ambre: "#D79A2B",
  rose: "#D27F97",
  blanc: "#FFFFFF",
};

export function accentsDeLaSaison(couleur: string | null | undefined): AccentsSaison {
  if (!couleur) return ACCENTS_PAR_DEFAUT;
  const profond = mixHex(couleur, "noir", 0.18);
  const doux = mixHex(couleur, "blanc", 0.62);
  const voile = mixHex(couleur, "blanc", 0.9);
  if (!profond || !doux || !voile) return ACCENTS_PAR_DEFAUT;
  return { vif: couleur, profond, doux, voile };
}

/** The calendar day written out in full, the same in every time zone. */
export function dateLongueDuJour(dateIso: string, locale: string = toIntlLocale()): string {
  const [a, m, j] = dateIso.split("-").map(Number) as [number, number, number];
  const jour = new Date(Date.UTC(a, m - 1, j, 12));
  if (Number.isNaN(jour.getTime())) return dateIso;
  const texte = jour.toLocaleDateString(locale, {
    weekday: "long",
    day: "numeric",
    month: "long",
    year: "numeric",
    timeZone: "UTC",
  });
  return texte.charAt(0).toLocaleUpperCase(locale) + texte.slice(1);
}

/**
 * How tightly the page is set. An ordinary day is tried at "ample" first, then tighter, and
 * takes the first setting that holds it on one page; a longer day flows on at "serree".
 */
export type Densite = "ample" | "serree" | "compacte";
export const DENSITES: readonly Densite[] = ["ample", "serree", "compacte"];

// Each setting's measures; "ample" is the document's own design.
const MESURES: Record<
  Densite,
  {
    haut: number;
    bas: number;
    entete: number;
    titre: number;
    nomAvant: number;
    humeurMarges: [number, number];
    humeurPadding: number;
    cartePadding: number;
    carteMarge: number;
    photo: number;
    message: number;
    messagePadding: number;
    activite: number;
  }
> = {
  ample: {
    haut: 26,
    bas: 36,
    entete: 16,
    titre: 34,
    nomAvant: 12,
    humeurMarges: [8, 12],
    humeurPadding: 8,
    cartePadding: 9,
    carteMarge: 9,
    photo: 120,
    message: 12,
    messagePadding: 14,
    activite: 1.4,
  },
  serree: {
    haut: 22,
    bas: 34,
    entete: 12,
    titre: 31,
    nomAvant: 8,
    humeurMarges: [4, 8],
    humeurPadding: 6,
    cartePadding: 7,
    carteMarge: 6,
    photo: 100,
    message: 11.5,
    messagePadding: 11,
    activite: 1.35,
  },
  compacte: {
    haut: 20,
    bas: 32,
    entete: 10,
    titre: 29,
    nomAvant: 6,
    humeurMarges: [3, 6],
    humeurPadding: 5,
    cartePadding: 6,
    carteMarge: 5,
    photo: 84,
    message: 11,
    messagePadding: 10,
    activite: 1.3,
  },
};

function creerStyles(a: AccentsSaison, densite: Densite) {
  const m = MESURES[densite];
  const titreCarte = {
    fontSize: 9,
    fontWeight: 600,
    textTransform: "uppercase" as const,
    letterSpacing: 0.8,
    marginBottom: 4,
  };
  return StyleSheet.create({
    page: {
      backgroundColor: C.page,
      paddingTop: m.haut,
      paddingBottom: m.bas,
      paddingHorizontal: 28,
      fontFamily: SANS,
      fontSize: 10,
      color: C.texte,
    },
    entete: {
      backgroundColor: a.vif,
      borderRadius: 18,
      paddingVertical: m.entete,
      paddingHorizontal: 20,
      flexDirection: "row",
      alignItems: "center",
    },
    enteteTextes: { flexGrow: 1, flexShrink: 1 },
    titre: { fontWeight: 600, fontSize: m.titre, color: C.blanc, lineHeight: 1 },
    date: { fontSize: 11, color: C.sousTitre, marginTop: 4 },
    ligneNom: { flexDirection: "row", alignItems: "flex-end", marginTop: m.nomAvant, marginBottom: 4 },
    prenom: { fontWeight: 600, fontSize: 24, color: a.profond },
    chez: { fontSize: 10, color: C.attenue, marginLeft: 8, marginBottom: 4 },
    humeur: {
      backgroundColor: a.voile,
      borderRadius: 14,
      borderWidth: 1,
      borderColor: a.doux,
      paddingVertical: m.humeurPadding,
      paddingHorizontal: 16,
      marginTop: m.humeurMarges[0],
      marginBottom: m.humeurMarges[1],
      flexDirection: "row",
      alignItems: "center",
      justifyContent: "center",
    },
    humeurLabel: { fontSize: 9, color: a.vif, textTransform: "uppercase", letterSpacing: 1, marginRight: 8 },
    humeurTexte: { fontWeight: 600, fontSize: 20, color: C.texte },
    cartes: { flexDirection: "row", flexWrap: "wrap" },
    carte: {
      backgroundColor: C.blanc,
      borderRadius: 12,
      borderWidth: 1.2,
      borderColor: a.doux,
      paddingVertical: m.cartePadding,
      paddingHorizontal: 12,
      marginBottom: m.carteMarge,
    },
    titreCarte,
    valeur: { fontSize: 10.5, color: C.texte, lineHeight: 1.35 },
    activite: { fontSize: 10.5, lineHeight: m.activite, marginBottom: 2 },
    ressenti: { color: a.vif },
    noteActivite: {
      fontFamily: SERIF,
      fontStyle: "italic",
      fontSize: 10,
      color: C.attenue,
      marginLeft: 12,
      marginBottom: 4,
      lineHeight: 1.35,
    },
    photos: { flexDirection: "row", marginTop: 2 },
    cellule: { flexGrow: 1, flexBasis: 0 },
    image: { width: "100%", height: m.photo, objectFit: "cover", borderRadius: 10 },
    legende: { fontFamily: SERIF, fontStyle: "italic", fontSize: 9, color: C.attenue, marginTop: 3, lineHeight: 1.3 },
    message: {
      backgroundColor: C.message,
      borderRadius: 14,
      borderWidth: 1,
      borderColor: a.doux,
      padding: m.messagePadding,
      marginTop: 2,
      marginBottom: m.carteMarge,
    },
    messageLabel: {
      fontSize: 9,
      color: a.vif,
      textTransform: "uppercase",
      letterSpacing: 0.8,
      marginBottom: 5,
    },
    messageTexte: { fontFamily: SERIF, fontStyle: "italic", fontSize: m.message, color: C.texte, lineHeight: 1.5 },
    pied: { position: "absolute", bottom: 18, left: 28, right: 28, textAlign: "center", fontSize: 7.5, color: C.attenue },
  });
}

type Styles = ReturnType<typeof creerStyles>;

const stylesParCouleur = new Map<string, Styles>();

function stylesPour(a: AccentsSaison, densite: Densite): Styles {
  const cle = `${a.vif}|${densite}`;
  let styles = stylesParCouleur.get(cle);
  if (!styles) {
    styles = creerStyles(a, densite);
    stylesParCouleur.set(cle, styles);
  }
  return styles;
}

function Soleil() {
  const rayons = Array.from({ length: 8 }, (_, n) => {
    const angle = (n * Math.PI) / 4;
    return {
      x1: 22 + 12 * Math.cos(angle),
      y1: 22 + 12 * Math.sin(angle),
      x2: 22 + 17 * Math.cos(angle),
      y2: 22 + 17 * Math.sin(angle),
    };
  });
  return (
    <Svg width={44} height={44} viewBox="0 0 44 44">
      {rayons.map((r, n) => (
        <Line key={n} {...r} stroke={C.soleil} strokeWidth={2.2} />
      ))}
      <Circle cx={22} cy={22} r={9} fill={C.soleil} />
    </Svg>
  );
}

const APPETIT_CLE: Record<Appetit, string> = {
  bien: "pdf.daily.appetit_bien",
  moyen: "pdf.daily.appetit_moyen",
  peu: "pdf.daily.appetit_peu",
};

const RESSENTI_CLE: Record<RessentiActivite, string> = {
  LOVED: "pdf.daily.ressenti_loved",
  OK: "pdf.daily.ressenti_ok",
  PASSED: "pdf.daily.ressenti_passed",
};

const libelleAppetit = (v: string | null) =>
  v && v in APPETIT_CLE ? translateKey(APPETIT_CLE[v as Appetit]) : null;

const joindre = (parts: (string | null | undefined)[], separateur: string) =>
  parts.filter((p): p is string => !!p && p.trim() !== "").join(separateur);

interface CarteSoin {
  cle: string;
  titre: string;
  couleur: string;
  valeur: string;
}

/** A time as the screens write it: "8h15" in French, "8:15" in the other languages. */
export function heureDuRapport(heure: string, langue: string = currentLanguage()): string {
  const [h = "", m = ""] = heure.trim().split(":");
  if (!/^\d{1,2}$/.test(h) || !/^\d{2}$/.test(m)) return heure;
  return formatHeure(`${h}:${m}`, baseLanguage(langue));
}

function cartesDeSoin(d: DailyReportPdfData, a: AccentsSaison): CarteSoin[] {
  const t = translateKey;
  // Yes/no are stored in French; the document says them in its own language.
  // The text's placeholder is named "count" but holds a word; a text count makes no plural.
  const selles = d.selles
    ? t("pdf.daily.selles_label", { count: t(`aujourdhui.crj.${d.selles}`) as unknown as number })
    : null;
  const cartes: CarteSoin[] = [
    {
      cle: "accueil",
      titre: t("pdf.daily.section_accueil"),
      couleur: C.bleu,
      valeur: joindre(
        [
          d.arrivee && t("pdf.daily.arrivee", { time: heureDuRapport(d.arrivee) }),
          d.depart && t("pdf.daily.depart", { time: heureDuRapport(d.depart) }),
        ],
        "   ",
      ),
    },
    {
      cle: "repas",
      titre: t("pdf.daily.section_repas"),
      couleur: a.vif,
      valeur: joindre([libelleAppetit(d.repasAppetit), d.repasNote], " — "),
    },
    {
      cle: "gouter",
      titre: t("pdf.daily.section_gouter"),
      couleur: C.ambre,
      valeur: joindre([libelleAppetit(d.gouterAppetit), d.gouterNote], " — "),
    },
    { cle: "biberons", titre: t("pdf.daily.section_biberons"), couleur: C.bleu, valeur: joindre([d.biberons], "") },
    { cle: "dodos", titre: t("pdf.daily.section_dodos"), couleur: C.rose, valeur: joindre([d.sieste], "") },
    { cle: "hygiene", titre: t("pdf.daily.section_hygiene"), couleur: C.vert, valeur: joindre([d.change, selles], "   ") },
    {
      cle: "sante",
      titre: t("pdf.daily.section_sante"),
      couleur: a.vif,
      valeur: joindre([d.temperature, d.sante], " — "),
    },
  ];
  return cartes.filter((c) => c.valeur !== "");
}

// The gap between small cards side by side, in per cent of the row.
const ECART_CARTES = 3;

function CartesDeSoin({ cartes, s, densite }: { cartes: CarteSoin[]; s: Styles; densite: Densite }) {
  // Tight pages set many small cards three to a row; otherwise two.
  const parLigne = densite === "compacte" && cartes.length >= 5 ? 3 : 2;
  const largeur = (100 - (parLigne - 1) * ECART_CARTES) / parLigne;
  return (
    <View style={s.cartes}>
      {cartes.map((c, i) => (
        <View
          key={c.cle}
          style={[s.carte, { width: `${largeur}%`, marginRight: i % parLigne === parLigne - 1 ? 0 : `${ECART_CARTES}%` }]}
          wrap={false}
        >
          <Text style={[s.titreCarte, { color: c.couleur }]}>{c.titre}</Text>
          <Text style={s.valeur}>{c.valeur}</Text>
        </View>
      ))}
    </View>
  );
}

// Quotation marks as each language prints them; French sets its guillemets off with no-break spaces.
const GUILLEMETS: Record<string, [string, string]> = {
  fr: ["«\u00A0", "\u00A0»"],
  en: ["\u201C", "\u201D"],
  es: ["«", "»"],
  de: ["\u201E", "\u201C"],
};

export function entreGuillemets(texte: string, langue: string = currentLanguage()): string {
  const [ouvrant, fermant] = GUILLEMETS[baseLanguage(langue)] ?? GUILLEMETS.fr!;
  return `${ouvrant}${texte}${fermant}`;
}

// Room asked below a card's title before the card may start at the foot of a page.
const PLACE_SOUS_TITRE = 36;

function Activites({ activites, s, flux }: { activites: ActiviteDuRapport[]; s: Styles; flux: boolean }) {
  return (
    <View style={s.carte} wrap={flux}>
      <Text style={[s.titreCarte, { color: s.ressenti.color }]} minPresenceAhead={PLACE_SOUS_TITRE}>
        {translateKey("pdf.daily.section_activites")}
      </Text>
      {activites.map((act, i) => (
        <View key={i} wrap={false}>
          <Text style={s.activite}>
            {`•  ${act.titre}`}
            {act.ressenti && RESSENTI_CLE[act.ressenti] ? (
              <Text style={s.ressenti}>{`   ${translateKey(RESSENTI_CLE[act.ressenti])}`}</Text>
            ) : null}
          </Text>
          {act.note?.trim() ? <Text style={s.noteActivite}>{entreGuillemets(act.note.trim())}</Text> : null}
        </View>
      ))}
    </View>
  );
}

function Photos({ photos, s }: { photos: PhotoDuRapport[]; s: Styles }) {
  return (
    <View style={s.carte} wrap={false}>
      <Text style={[s.titreCarte, { color: s.ressenti.color }]}>{translateKey("pdf.daily.section_photos")}</Text>
      <View style={s.photos}>
        {photos.map((p, i) => (
          <View key={i} style={[s.cellule, i > 0 ? { marginLeft: 8 } : {}]}>
            <Image src={p.dataUrl} style={s.image} />
            {p.legende?.trim() ? <Text style={s.legende}>{p.legende.trim()}</Text> : null}
          </View>
        ))}
      </View>
    </View>
  );
}

function APrevoir({ texte, s }: { texte: string; s: Styles }) {
  return (
    <View style={s.carte} wrap={false}>
      <Text style={[s.titreCarte, { color: C.bleu }]}>{translateKey("pdf.daily.section_a_prevoir")}</Text>
      <Text style={s.valeur}>{texte}</Text>
    </View>
  );
}

export interface MiseEnPage {
  densite: Densite;
  /**
   * A day longer than a page: what the parents must bring comes right after the care cards, so
   * it is read on the first page, then the photos, which cannot break; the activities and the
   * message, which can, follow and fill the pages without leaving a blank behind a card.
   */
  flux: boolean;
}

const MISE_EN_PAGE_AMPLE: MiseEnPage = { densite: "ample", flux: false };

export function DocumentCompteRendu({ data, mise = MISE_EN_PAGE_AMPLE }: { data: DailyReportPdfData; mise?: MiseEnPage }) {
  const t = translateKey;
  const { densite, flux } = mise;
  const a = accentsDeLaSaison(data.couleurSaison);
  const s = stylesPour(a, densite);
  const soins = cartesDeSoin(data, a);
  const am = data.amPrenom.trim();
  const activites = data.inclureActivites ? data.activites : [];
  const photos = data.photos.slice(0, 2);
  const humeur = data.humeur?.trim() ?? "";
  const mot = data.motLibre?.trim() ?? "";
  const affaires = data.affaires?.trim() ?? "";
  const rienANoter = !humeur && soins.length === 0 && activites.length === 0 && photos.length === 0 && !mot && !affaires;
  return (
    <Document
      title={t("pdf.daily.doc_title", { prenom: data.enfantPrenom })}
      author={am || APP_NAME}
      creator={APP_NAME}
      producer={APP_NAME}
      language={toIntlLocale()}
    >
      <Page size="A4" style={s.page}>
        <View style={s.entete}>
          <View style={s.enteteTextes}>
            <Text style={[s.titre, policeManuscrite(t("pdf.daily.header_title"))]}>{t("pdf.daily.header_title")}</Text>
            <Text style={s.date}>{dateLongueDuJour(data.dateIso)}</Text>
          </View>
          <Soleil />
        </View>
        <View style={s.ligneNom}>
          <Text style={[s.prenom, policeManuscrite(data.enfantPrenom)]}>{data.enfantPrenom}</Text>
          {am ? <Text style={s.chez}>{t("pdf.daily.chez_am", { prenom: am })}</Text> : null}
        </View>
        {humeur ? (
          <View style={s.humeur}>
            <Text style={s.humeurLabel}>{t("pdf.daily.mood_label")}</Text>
            <Text style={[s.humeurTexte, policeManuscrite(humeur)]}>{humeur}</Text>
          </View>
        ) : null}
        {rienANoter ? (
          <View style={s.humeur}>
            <Text style={[s.humeurTexte, policeManuscrite(t("pdf.daily.rien_a_signaler"))]}>{t("pdf.daily.rien_a_signaler")}</Text>
          </View>
        ) : null}
        {soins.length > 0 ? <CartesDeSoin cartes={soins} s={s} densite={densite} /> : null}
        {flux && affaires ? <APrevoir texte={affaires} s={s} /> : null}
        {flux && photos.length > 0 ? <Photos photos={photos} s={s} /> : null}
        {activites.length > 0 ? <Activites activites={activites} s={s} flux={flux} /> : null}
        {!flux && photos.length > 0 ? <Photos photos={photos} s={s} /> : null}
        {mot ? (
          <View style={s.message} wrap={flux}>
            <Text style={s.messageLabel} minPresenceAhead={PLACE_SOUS_TITRE}>
              {t("pdf.daily.mot_am_label")}
            </Text>
            <Text style={s.messageTexte} orphans={2} widows={2}>
              {mot}
            </Text>
          </View>
        ) : null}
        {!flux && affaires ? <APrevoir texte={affaires} s={s} /> : null}
        <Text style={s.pied} fixed>
          {t("pdf.daily.footer", { appName: APP_NAME })}
        </Text>
      </Page>
    </Document>
  );
}

/** The page count that the PDF's page tree declares. */
export function nombreDePages(bytes: Uint8Array): number {
  const texte = new TextDecoder("latin1").decode(bytes);
  const compte = /\/Type \/Pages\s*\/Count (\d+)/.exec(texte);
  return compte ? Number(compte[1]) : 0;
}

async function rendre(data: DailyReportPdfData, mise: MiseEnPage): Promise<Uint8Array> {
  const blob = await pdf(<DocumentCompteRendu data={data} mise={mise} />).toBlob();
  return new Uint8Array(await blob.arrayBuffer());
}

/**
 * An ordinary day is kept on one page: the document is laid out at each density in turn and
 * the first that holds on one page is kept; a longer day flows on over several pages. The
 * photos must be ones the engine draws (`photosDessinables`).
 */
export async function mettreEnPage(data: DailyReportPdfData): Promise<Uint8Array> {
  loadReportFonts();
  for (const densite of DENSITES) {
    const bytes = await rendre(data, { densite, flux: false });
    if (nombreDePages(bytes) <= 1) return bytes;
  }
  return rendre(data, { densite: "serree", flux: true });
}

export async function renderDailyReportPdf(data: DailyReportPdfData): Promise<Uint8Array> {
  return mettreEnPage({ ...data, photos: await photosDessinables(data.photos) });
}
