import { describe, expect, it } from "vitest";
import { toDateKey } from "../data/dates";
import { ensembleActif, idsActifsParDefaut } from "./actifs";
import { prochainRepere } from "./annee";
import { CALENDRIER_EN_ATTENTE, calendrierDuJour, type Traduire } from "./jour";
import { dateDeCle } from "./resolution";
import type { ChoixFetes, LangueCalendrier } from "./types";

// The few French texts these scenarios show; other keys read as themselves.
const FR: Record<string, string> = {
  "calendrier.saison.ete": "été",
  "calendrier.saison.hiver": "hiver",
  "calendrier.saison.premier_jour.printemps": "premier jour du printemps",
  "calendrier.theme.semis_pousses": "semis et premières pousses",
  "calendrier.theme.lanternes": "lanternes",
  "calendrier.theme.carnaval": "carnaval",
  "calendrier.clin_oeil.journee_des_calins": "journée des câlins",
  "calendrier.clin_oeil.journee_gentillesse": "journée de la gentillesse",
  "calendrier.clin_oeil.journee_du_chat": "journée internationale du chat",
  "calendrier.bandeau.aussi_aujourdhui": "c'est aussi {{fete}}",
};
const fr: Traduire = (c, v) =>
  (FR[c] ?? c).replace(/\{\{(\w+)\}\}/g, (_, nom: string) => v?.[nom] ?? `{{${nom}}}`);
const cles: Traduire = (c, v) => (v ? `${c}(${Object.values(v).join(",")})` : c);

const cle = (d: Date | null) => (d ? toDateKey(d) : null);

function jour(date: string, langue: LangueCalendrier, choix: ChoixFetes = {}, t: Traduire = fr) {
  const c = calendrierDuJour(dateDeCle(date)!, langue, ensembleActif(choix, idsActifsParDefaut()), t);
  return {
    saison: c.saison?.saison.id ?? null,
    theme: c.theme?.id ?? null,
    clinOeil: c.clinOeil?.id ?? null,
    accent: c.palette?.couleurs[0] ?? null,
    porteBandeau: c.clinOeilPorteLeBandeau,
    titre: c.titreBandeau,
    fin: cle(c.finBandeau),
    mention: c.mentionBandeau,
    tempsFort: c.resolveurTempsFort(date),
  };
}

describe("the day, in French", () => {
  it("on the first day of spring, spring carries the banner until the theme ends", () => {
    expect(jour("2026-03-20", "fr")).toEqual({
      saison: "printemps",
      theme: "semis_pousses",
      clinOeil: null,
      accent: "#6BA46F",
      porteBandeau: false,
      titre: "premier jour du printemps",
      fin: "2026-04-30",
      mention: "semis et premières pousses",
      tempsFort: { nature: "saison", id: "printemps" },
    });
  });

  it("on the day of hugs, the festive day carries the banner without mention", () => {
    expect(jour("2026-01-21", "fr")).toMatchObject({
      theme: "neige_glacons",
      clinOeil: "journee_des_calins",
      accent: "#E8804A",
      porteBandeau: true,
      titre: "journée des câlins",
      fin: "2026-02-15",
      mention: null,
      tempsFort: { nature: "fete", id: "journee_des_calins" },
    });
  });

  it("on the day of kindness, lanterns carry and mention the day", () => {
    expect(jour("2026-11-13", "fr")).toMatchObject({
      clinOeil: "journee_gentillesse",
      accent: "#1F3A5F",
      porteBandeau: false,
      titre: "lanternes",
      fin: "2026-11-15",
      mention: "c'est aussi journée de la gentillesse",
    });
  });

  it('on the cat day, answered "oui", summer carries until the eve of autumn', () => {
    expect(jour("2026-08-08", "fr", { journee_du_chat: "oui" })).toMatchObject({
      saison: "ete",
      theme: null,
      accent: "#2E9BC4",
      titre: "été",
      fin: "2026-09-22",
      mention: "c'est aussi journée internationale du chat",
      tempsFort: { nature: "fete", id: "journee_du_chat" },
    });
  });

  it("with winter refused and no theme, nothing carries", () => {
    expect(jour("2026-12-28", "fr", { hiver: "non" })).toMatchObject({
      saison: null,
      theme: null,
      accent: null,
      titre: null,
      fin: null,
      mention: null,
      tempsFort: null,
    });
  });
});

describe("the day, where languages differ", () => {
  it.each<[string, LangueCalendrier, string | null, string | null, object | null]>([
    ["2026-10-12", "fr", "semaine_du_gout", "#C2571C", null],
    ["2026-10-12", "en", "feuilles_marrons", "#B9622C", null],
    ["2026-02-14", "fr", "carnaval", "#E8467C", null],
    ["2026-02-14", "en", "carnaval", "#6B2D8B", null],
    ["2026-02-17", "fr", "carnaval", "#E8467C", { nature: "fete", id: "carnaval" }],
    ["2026-02-17", "en", "jour_des_crepes", "#E3A857", { nature: "fete", id: "jour_des_crepes" }],
    ["2026-03-15", "en", "merci_ceux_qui_nous_aiment", "#D98BA0", { nature: "fete", id: "merci_ceux_qui_nous_aiment" }],
    ["2026-03-15", "de", null, "#5F92BE", null],
  ])("%s in %s lives %s", (date, langue, theme, accent, tempsFort) => {
    expect(jour(date, langue, {}, cles)).toMatchObject({ theme, accent, tempsFort });
  });

  it("names entries through their keys and fills the mention placeholder", () => {
    const c = jour("2026-11-13", "de", {}, cles);
    expect(c.titre).toBe("calendrier.theme.lanternes");
    expect(c.mention).toBe("calendrier.bandeau.aussi_aujourdhui(calendrier.clin_oeil.journee_gentillesse)");
  });

  it.each<[string, LangueCalendrier, string | null]>([
    ["2026-03-10", "en", "saint_patrick"],
    ["2026-03-10", "fr", null],
    ["2026-01-25", "es", "dia_de_la_paz"],
    ["2026-01-25", "fr", null],
    ["2026-11-20", "en", "thanksgiving_americain"],
  ])("next landmark from %s in %s is %s", (date, langue, id) => {
    expect(prochainRepere(dateDeCle(date)!, langue, new Set())?.repere.id ?? null).toBe(id);
  });
});

describe("resolvers of the day", () => {
  const c = calendrierDuJour(dateDeCle("2026-06-01")!, "fr", ensembleActif({}, idsActifsParDefaut()), fr);
  it.each([
    ["2026-10-25", "citrouilles", "automne", null],
    ["2026-03-20", "semis_pousses", "printemps", { nature: "saison", id: "printemps" }],
    ["2026-08-08", null, "ete", null],
    ["2026-04", null, null, null],
    ["n-importe-quoi", null, null, null],
  ])("%s gives theme %s, season %s, highlight %j", (k, fete, saison, tempsFort) => {
    expect(c.resolveurFete(k)).toBe(fete);
    expect(c.resolveurSaison(k)).toBe(saison);
    expect(c.resolveurTempsFort(k)).toEqual(tempsFort);
  });

  it("answer none for every key until the choices are read", () => {
    expect(CALENDRIER_EN_ATTENTE.pret).toBe(false);
    expect(CALENDRIER_EN_ATTENTE.palette).toBeNull();
    expect(CALENDRIER_EN_ATTENTE.actives.size).toBe(0);
    expect(CALENDRIER_EN_ATTENTE.resolveurFete("2026-10-25")).toBeNull();
    expect(CALENDRIER_EN_ATTENTE.resolveurTempsFort("2026-03-20")).toBeNull();
  });
});
