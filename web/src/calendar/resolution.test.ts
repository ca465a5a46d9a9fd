import { describe, expect, it } from "vitest";
import { toDateKey } from "../data/dates";
import { ensembleActif, idsActifsParDefaut } from "./actifs";
import { dateLocale } from "./dates";
import { langueCalendrier } from "./langue";
import {
  clinOeilDuJour,
  dateDeCle,
  estPremierJourDeSaison,
  finDuThemeDuJour,
  paletteDuJour,
  resolveurTempsFort,
  saisonActiveDuJour,
  saisonDuJour,
  themeDuJour,
} from "./resolution";
import type { ChoixFetes, LangueCalendrier } from "./types";

const jour = (cle: string) => dateDeCle(cle)!;
const cle = (d: Date | null | undefined) => (d ? toDateKey(d) : null);
const actifs = (choix: ChoixFetes = {}) => ensembleActif(choix, idsActifsParDefaut());
const DEFAUT = actifs();

describe("langueCalendrier", () => {
  it.each([
    ["fr", "fr"],
    ["en-GB", "en"],
    ["ES", "es"],
    ["de-AT", "de"],
    ["it", "fr"],
    ["", "fr"],
    [undefined, "fr"],
  ])("%s gives %s", (langue, attendu) => {
    expect(langueCalendrier(langue)).toBe(attendu);
  });
});

describe("saisonDuJour", () => {
  it.each([
    ["2026-01-01", "hiver", "2025-12-21", "2026-03-19"],
    ["2026-03-19", "hiver", "2025-12-21", "2026-03-19"],
    ["2026-03-20", "printemps", "2026-03-20", "2026-06-20"],
    ["2026-08-08", "ete", "2026-06-21", "2026-09-22"],
    ["2027-12-22", "hiver", "2027-12-22", "2028-03-19"],
    ["2027-12-21", "automne", "2027-09-23", "2027-12-21"],
    ["2028-06-20", "ete", "2028-06-20", "2028-09-21"],
    ["2031-12-31", "hiver", "2031-12-21", "2032-03-19"], // fallbacks beyond the table
  ])("%s is in %s from %s to %s", (date, id, debut, fin) => {
    const o = saisonDuJour(jour(date));
    expect([o.saison.id, cle(o.debut), cle(o.fin)]).toEqual([id, debut, fin]);
  });

  it("knows first days and ignores the time of day", () => {
    expect(estPremierJourDeSaison(new Date(2026, 2, 20, 18, 30))).toBe(true);
    expect(estPremierJourDeSaison(jour("2026-03-21"))).toBe(false);
    expect(saisonDuJour(new Date(2026, 2, 19, 23, 59)).saison.id).toBe("hiver");
  });

  it('answers none for a season answered "non"', () => {
    const sansHiver = actifs({ hiver: "non" });
    expect(saisonActiveDuJour(jour("2026-01-10"), sansHiver)).toBeNull();
    expect(paletteDuJour(jour("2026-12-28"), "fr", sansHiver)).toBeNull();
    expect(paletteDuJour(jour("2026-12-21"), "fr", sansHiver)?.porteur).toBe("theme");
    expect(resolveurTempsFort(jour("2026-12-21"), "fr", sansHiver)).toBeNull();
    expect(resolveurTempsFort(jour("2026-12-21"), "fr", DEFAUT)).toEqual({ nature: "saison", id: "hiver" });
  });
});

describe("themeDuJour", () => {
  it.each<[string, LangueCalendrier, string | null, string | null]>([
    ["2026-10-25", "fr", "citrouilles", "2026-10-31"], // 7 days beat 35
    ["2026-01-15", "fr", "couronnes_galette", "2026-01-15"], // 14 days beat 32
    ["2026-01-16", "fr", "neige_glacons", "2026-02-15"],
    ["2026-10-12", "fr", "semaine_du_gout", "2026-10-16"],
    ["2026-10-12", "en", "feuilles_marrons", "2026-10-25"],
    ["2026-02-12", "fr", "carnaval", "2026-02-17"],
    ["2026-02-15", "en", "carnaval", "2026-02-17"],
    ["2026-02-17", "fr", "carnaval", "2026-02-17"],
    ["2026-02-17", "en", "jour_des_crepes", "2026-02-17"],
    ["2026-03-15", "en", "merci_ceux_qui_nous_aiment", "2026-03-15"], // 4th Sunday of Lent
    ["2026-03-15", "fr", null, null],
    ["2026-03-01", "fr", "merci_ceux_qui_nous_aiment", "2026-03-01"],
    ["2026-03-19", "es", "merci_ceux_qui_nous_aiment", "2026-03-19"],
    ["2026-05-14", "de", "merci_ceux_qui_nous_aiment", "2026-05-14"], // Easter + 39
    ["2026-05-14", "fr", null, null],
    ["2026-04-02", "fr", "oeufs_lapins", "2026-04-06"],
    ["2026-08-08", "fr", null, null],
  ])("%s (%s) lives %s until %s", (date, langue, id, fin) => {
    expect(themeDuJour(jour(date), langue, DEFAUT)?.id ?? null).toBe(id);
    expect(cle(finDuThemeDuJour(jour(date), langue, DEFAUT))).toBe(fin);
  });

  it("skips themes that are not active", () => {
    const sansCitrouilles = actifs({ citrouilles: "non" });
    expect(themeDuJour(jour("2026-10-25"), "fr", sansCitrouilles)?.id).toBe("feuilles_marrons");
    expect(themeDuJour(jour("2026-10-25"), "fr", new Set())).toBeNull();
  });
});

describe("clinOeilDuJour", () => {
  it("takes the first of two festive days of one day, by scope", () => {
    const tout = actifs({ nikolaus: "oui", saint_nicolas: "oui" });
    expect(clinOeilDuJour(jour("2026-12-06"), "de", tout)?.id).toBe("nikolaus");
    expect(clinOeilDuJour(jour("2026-12-06"), "fr", tout)?.id).toBe("saint_nicolas");
    expect(clinOeilDuJour(jour("2026-12-06"), "en", tout)).toBeNull();
  });

  it("needs the day to be active", () => {
    expect(clinOeilDuJour(jour("2026-08-08"), "fr", DEFAUT)).toBeNull();
    expect(clinOeilDuJour(jour("2026-08-08"), "fr", actifs({ journee_du_chat: "oui" }))?.id).toBe(
      "journee_du_chat",
    );
    expect(clinOeilDuJour(jour("2026-01-21"), "fr", actifs({ journee_des_calins: "non" }))).toBeNull();
  });
});

describe("resolveurTempsFort and paletteDuJour", () => {
  const chat = actifs({ journee_du_chat: "oui" });
  it.each<[string, LangueCalendrier, ReadonlySet<string>, object | null, string | null, string | null]>([
    ["2026-01-15", "fr", DEFAUT, { nature: "fete", id: "couronnes_galette" }, "theme", "#C9A227"],
    ["2026-02-17", "fr", DEFAUT, { nature: "fete", id: "carnaval" }, "theme", "#E8467C"],
    ["2026-02-14", "en", DEFAUT, null, "theme", "#6B2D8B"], // carnival's English palette
    ["2026-02-17", "en", DEFAUT, { nature: "fete", id: "jour_des_crepes" }, "theme", "#E3A857"],
    ["2026-03-20", "fr", DEFAUT, { nature: "saison", id: "printemps" }, "saison", "#6BA46F"],
    ["2026-01-21", "fr", DEFAUT, { nature: "fete", id: "journee_des_calins" }, "clin_oeil", "#E8804A"],
    ["2026-11-13", "fr", DEFAUT, { nature: "fete", id: "journee_gentillesse" }, "theme", "#1F3A5F"],
    ["2026-08-08", "fr", chat, { nature: "fete", id: "journee_du_chat" }, "saison", "#2E9BC4"],
    ["2026-08-09", "fr", chat, null, "saison", "#2E9BC4"],
    ["2026-10-02", "fr", DEFAUT, { nature: "fete", id: "journee_du_sourire" }, "clin_oeil", "#FFD93D"],
    ["2026-12-21", "fr", DEFAUT, { nature: "saison", id: "hiver" }, "saison", "#5F92BE"], // during Advent
    ["2026-12-25", "fr", DEFAUT, { nature: "fete", id: "avent" }, "theme", "#2F5D50"],
    ["2026-09-20", "fr", new Set<string>(), null, null, null],
  ])("%s (%s)", (date, langue, set, tempsFort, porteur, accent) => {
    expect(resolveurTempsFort(jour(date), langue, set)).toEqual(tempsFort);
    const choix = paletteDuJour(jour(date), langue, set);
    expect(choix?.porteur ?? null).toBe(porteur);
    expect(choix?.palette.couleurs[0] ?? null).toBe(accent);
  });

  it("lets a festive day without palette leave the colour to the theme", () => {
    expect(clinOeilDuJour(jour("2026-11-13"), "fr", DEFAUT)?.id).toBe("journee_gentillesse");
    expect(paletteDuJour(jour("2026-11-13"), "fr", DEFAUT)?.porteur).toBe("theme");
  });

  it('makes a festive day active once answered "oui" although it is off by default', () => {
    expect(resolveurTempsFort(jour("2026-02-14"), "fr", DEFAUT)).toEqual(null);
    expect(resolveurTempsFort(jour("2026-02-14"), "fr", actifs({ saint_valentin_amitie: "oui" }))).toEqual({
      nature: "fete",
      id: "saint_valentin_amitie",
    });
  });
});

describe("dateDeCle", () => {
  it.each([
    ["2026-04-05", "2026-04-05"],
    ["2028-02-29", "2028-02-29"],
    ["2026-04", null],
    ["2026", null],
    ["", null],
    ["2026-aa-01", null],
    ["2026--01", null],
    ["2027-02-29", null], // not a real day
    ["2026-13-01", null],
    ["2026-04-00", null],
  ])("%s gives %s", (texte, attendu) => {
    expect(cle(dateDeCle(texte))).toBe(attendu);
  });

  it("gives local midnight", () => {
    expect(dateDeCle("2026-03-29")!.getTime()).toBe(dateLocale(2026, 3, 29).getTime());
  });
});
