import { describe, expect, it } from "vitest";
import { CLINS_DOEIL } from "./clinsDoeil";
import { addDays, toDateKey as cle } from "../data/dates";
import { dateLocale, joursEntre, memeJour } from "./dates";
import { datePaques, dimancheDeCareme, evaluerRegleDate, niemeJourDuMois, tableDates } from "./regles";
import { fenetresDuTheme } from "./resolution";
import { SAISONS, THEMES_SAISON } from "./tables";
import type { RegleDate } from "./types";

const estMinuit = (d: Date) =>
  d.getHours() === 0 && d.getMinutes() === 0 && d.getSeconds() === 0 && d.getMilliseconds() === 0;

const theme = (id: string) => THEMES_SAISON.find((t) => t.id === id)!;
const clin = (id: string) => CLINS_DOEIL.find((c) => c.id === id)!;
const saison = (id: string) => SAISONS.find((s) => s.id === id)!;

// Gregorian Easter Sundays 1990-2100, from published tables.
const PAQUES = `
1990-04-15 1991-03-31 1992-04-19 1993-04-11 1994-04-03 1995-04-16 1996-04-07 1997-03-30
1998-04-12 1999-04-04 2000-04-23 2001-04-15 2002-03-31 2003-04-20 2004-04-11 2005-03-27
2006-04-16 2007-04-08 2008-03-23 2009-04-12 2010-04-04 2011-04-24 2012-04-08 2013-03-31
2014-04-20 2015-04-05 2016-03-27 2017-04-16 2018-04-01 2019-04-21 2020-04-12 2021-04-04
2022-04-17 2023-04-09 2024-03-31 2025-04-20 2026-04-05 2027-03-28 2028-04-16 2029-04-01
2030-04-21 2031-04-13 2032-03-28 2033-04-17 2034-04-09 2035-03-25 2036-04-13 2037-04-05
2038-04-25 2039-04-10 2040-04-01 2041-04-21 2042-04-06 2043-03-29 2044-04-17 2045-04-09
2046-03-25 2047-04-14 2048-04-05 2049-04-18 2050-04-10 2051-04-02 2052-04-21 2053-04-06
2054-03-29 2055-04-18 2056-04-02 2057-04-22 2058-04-14 2059-03-30 2060-04-18 2061-04-10
2062-03-26 2063-04-15 2064-04-06 2065-03-29 2066-04-11 2067-04-03 2068-04-22 2069-04-14
2070-03-30 2071-04-19 2072-04-10 2073-03-26 2074-04-15 2075-04-07 2076-04-19 2077-04-11
2078-04-03 2079-04-23 2080-04-07 2081-03-30 2082-04-19 2083-04-04 2084-03-26 2085-04-15
2086-03-31 2087-04-20 2088-04-11 2089-04-03 2090-04-16 2091-04-08 2092-03-30 2093-04-12
2094-04-04 2095-04-24 2096-04-15 2097-03-31 2098-04-20 2099-04-12 2100-03-28`
  .trim()
  .split(/\s+/);

describe("datePaques", () => {
  it("matches every Easter Sunday from 1990 to 2100, at local midnight", () => {
    expect(PAQUES).toHaveLength(111);
    for (const attendu of PAQUES) {
      const d = datePaques(Number(attendu.slice(0, 4)));
      expect(cle(d)).toBe(attendu);
      expect(d.getDay()).toBe(0);
      expect(estMinuit(d)).toBe(true);
    }
  });

  it.each([
    ["1818-03-22"],
    ["2285-03-22"],
    ["1943-04-25"],
    ["2038-04-25"],
    ["2190-04-25"],
  ])("reaches the extreme date %s", (attendu) => {
    expect(cle(datePaques(Number(attendu.slice(0, 4))))).toBe(attendu);
  });

  it("always falls on a Sunday between 22 March and 25 April", () => {
    for (let annee = 1583; annee <= 4099; annee++) {
      const d = datePaques(annee);
      expect(d.getDay()).toBe(0);
      const md = (d.getMonth() + 1) * 100 + d.getDate();
      expect(md >= 322 && md <= 425).toBe(true);
    }
  });
});

describe("easter-relative windows", () => {
  it.each([
    // carnival: Easter - 52 to Easter - 47
    ["carnaval", "fr", 2026, ["2026-02-12", "2026-02-17"]],
    ["carnaval", "fr", 2028, ["2028-02-24", "2028-02-29"]], // ends on 29 February
    ["carnaval", "fr", 2025, ["2025-02-27", "2025-03-04"]], // crosses into March
    ["carnaval", "fr", 2038, ["2038-03-04", "2038-03-09"]], // wholly in March (Easter 25 April)
    ["carnaval", "fr", 2008, ["2008-01-31", "2008-02-05"]], // Easter 23 March
    ["carnaval", "fr", 2024, ["2024-02-08", "2024-02-13"]], // leap year, before 29 February
    ["oeufs_lapins", "fr", 2028, ["2028-04-10", "2028-04-17"]],
    ["oeufs_lapins", "fr", 2024, ["2024-03-25", "2024-04-01"]], // across the spring clock change
    ["oeufs_lapins", "fr", 2038, ["2038-04-19", "2038-04-26"]],
  ])("%s (%s) in %i", (id, langue, annee, attendu) => {
    const fenetres = fenetresDuTheme(theme(id), annee, langue as "fr");
    expect(fenetres.map((f) => [cle(f.debut), cle(f.fin)])).toEqual([attendu]);
    for (const f of fenetres) expect(estMinuit(f.debut) && estMinuit(f.fin)).toBe(true);
  });

  it("gives pancake day twice in English (2 February and Easter - 47), once elsewhere", () => {
    const en = fenetresDuTheme(theme("jour_des_crepes"), 2026, "en").map((f) => [cle(f.debut), cle(f.fin)]);
    expect(en).toEqual([
      ["2026-02-02", "2026-02-02"],
      ["2026-02-17", "2026-02-17"],
    ]);
    expect(fenetresDuTheme(theme("jour_des_crepes"), 2028, "en")[1]!.debut).toEqual(dateLocale(2028, 2, 29));
    expect(fenetresDuTheme(theme("jour_des_crepes"), 2026, "fr")).toHaveLength(1);
  });

  it("keeps every Easter-relative day at midnight and a whole number of days from Easter", () => {
    for (let annee = 1990; annee <= 2100; annee++) {
      const p = datePaques(annee);
      for (const decalage of [-52, -47, -46, -6, 1, 39]) {
        const d = evaluerRegleDate({ type: "paques", decalage }, annee);
        expect(estMinuit(d)).toBe(true);
        expect(joursEntre(p, d)).toBe(decalage);
      }
    }
  });
});

describe("Lent Sundays", () => {
  it("puts the 4th Sunday of Lent of 2026 on 15 March", () => {
    expect(cle(dimancheDeCareme(2026, 4))).toBe("2026-03-15");
  });

  it("gives Sundays 42, 35 ... 14 days before Easter for ranks 1 to 5", () => {
    for (let annee = 1990; annee <= 2100; annee++) {
      for (let rang = 1; rang <= 5; rang++) {
        const d = dimancheDeCareme(annee, rang);
        expect(d.getDay()).toBe(0);
        expect(estMinuit(d)).toBe(true);
        expect(joursEntre(d, datePaques(annee))).toBe(42 - (rang - 1) * 7);
      }
    }
  });
});

describe("Mother's Day in France", () => {
  // Years whose last Sunday of May is Whit Sunday: the day moves to the first Sunday of June.
  const deplacees: Record<number, string> = {
    2034: "2034-06-04",
    2039: "2039-06-05",
    2042: "2042-06-01",
    2045: "2045-06-04",
    2050: "2050-06-05",
    2053: "2053-06-01",
  };

  function dernierDimancheDeMai(annee: number): string {
    let jour = 31;
    while (new Date(annee, 4, jour).getDay() !== 0) jour--;
    return `${annee}-05-${jour}`;
  }

  it("is the last Sunday of May, or the first of June when that Sunday is Whit Sunday, 2026-2060", () => {
    const merci = theme("merci_ceux_qui_nous_aiment");
    for (let annee = 2026; annee <= 2060; annee++) {
      const attendu = deplacees[annee] ?? dernierDimancheDeMai(annee);
      const fenetres = fenetresDuTheme(merci, annee, "fr").map((f) => cle(f.debut));
      const finMaiDebutJuin = fenetres.filter((k) => k.slice(5) >= "05-24" && k.slice(5) <= "06-07");
      expect(finMaiDebutJuin, String(annee)).toEqual([attendu]);
      const pentecote = addDays(datePaques(annee), 49);
      expect(cle(pentecote) === attendu, String(annee)).toBe(false);
    }
  });
});

describe("niemeJourDuMois", () => {
  it.each([
    [2026, 6, 5, -1, "2026-06-26"], // last Friday of June
    [2027, 6, 5, -1, "2027-06-25"],
    [2026, 10, 5, 1, "2026-10-02"], // 1st Friday of October
    [2026, 10, 5, 2, "2026-10-09"],
    [2026, 10, 5, 3, "2026-10-16"],
    [2026, 11, 4, 4, "2026-11-26"], // 4th Thursday of November
    [2026, 5, 0, -1, "2026-05-31"], // last Sunday of May, itself the last day
    [2026, 3, 0, 1, "2026-03-01"], // the 1st of the month is the weekday
    [2026, 10, 1, 2, "2026-10-12"], // 2nd Monday of October
    [2028, 2, 2, -1, "2028-02-29"], // last Tuesday of a leap February
    [2026, 3, 0, -1, "2026-03-29"], // last Sunday of March, the clock change
  ])("%i-%i weekday %i rank %i is %s", (annee, mois, jourSemaine, rang, attendu) => {
    const d = niemeJourDuMois(annee, mois, jourSemaine, rang);
    expect(cle(d)).toBe(attendu);
    expect(d.getDay()).toBe(jourSemaine);
    expect(estMinuit(d)).toBe(true);
  });

  it("gives the right weekday inside the month for ranks 1 to 4 and -1, every month of 1990-2100", () => {
    const fautes: string[] = [];
    for (let annee = 1990; annee <= 2100; annee++) {
      for (let mois = 1; mois <= 12; mois++) {
        for (let jourSemaine = 0; jourSemaine < 7; jourSemaine++) {
          const premier = niemeJourDuMois(annee, mois, jourSemaine, 1);
          const quatrieme = niemeJourDuMois(annee, mois, jourSemaine, 4);
          const dernier = niemeJourDuMois(annee, mois, jourSemaine, -1);
          const bon =
            [premier, quatrieme, dernier].every((d) => d.getDay() === jourSemaine && d.getMonth() === mois - 1) &&
            premier.getDate() <= 7 &&
            joursEntre(premier, quatrieme) === 21 &&
            addDays(dernier, 7).getMonth() !== mois - 1;
          if (!bon) fautes.push(`${annee}-${mois} ${jourSemaine}`);
        }
      }
    }
    expect(fautes).toEqual([]);
  });
});

describe("table rules", () => {
  const regle = tableDates({ "2026": "03-04", "2027": "x-22", "2028": "03", "2029": "-05", "2030": "11-1" }, {
    mois: 3,
    jour: 10,
  });
  it.each([
    [2026, "2026-03-04"],
    [2025, "2025-03-10"], // year absent
    [2031, "2031-03-10"],
    [2027, "2027-03-10"], // not a number
    [2028, "2028-03-10"], // no day part
    [2029, "2029-03-10"], // empty month
    [2030, "2030-11-01"],
  ])("in %i gives %s", (annee, attendu) => {
    expect(cle(evaluerRegleDate(regle, annee))).toBe(attendu);
  });

  it("does not read inherited keys as years", () => {
    const r: RegleDate = { type: "table", dates: {}, repli: { mois: 2, jour: 5 } };
    expect(cle(evaluerRegleDate(r, 2026))).toBe("2026-02-05");
  });

  it.each([
    ["automne", 2031, "2031-09-22"],
    ["hiver", 2031, "2031-12-21"],
    ["hiver", 2025, "2025-12-21"],
    ["hiver", 2027, "2027-12-22"],
    ["ete", 2028, "2028-06-20"],
  ])("season %s starts in %i on %s", (id, annee, attendu) => {
    expect(cle(evaluerRegleDate(saison(id).debut, annee))).toBe(attendu);
  });

  it.each([
    ["holi", 2031, "2031-03-10"],
    ["holi", 2027, "2027-03-22"],
    ["nouvel_an_chinois", 2028, "2028-01-26"],
    ["hanoucca", 2025, "2025-12-10"],
  ])("festive day %s in %i is %s", (id, annee, attendu) => {
    expect(cle(evaluerRegleDate(clin(id).date, annee))).toBe(attendu);
  });
});

describe("date arithmetic", () => {
  it.each([
    ["2026-03-28", "2026-03-30", 2], // spring change in between
    ["2026-03-29", "2026-03-30", 1], // from the 23-hour day
    ["2026-10-24", "2026-10-26", 2], // autumn change
    ["2026-10-25", "2026-10-24", -1],
    ["2026-01-01", "2027-01-01", 365],
    ["2028-01-01", "2029-01-01", 366],
  ])("joursEntre %s and %s is %i", (a, b, n) => {
    const lire = (k: string) => dateLocale(Number(k.slice(0, 4)), Number(k.slice(5, 7)), Number(k.slice(8)));
    expect(joursEntre(lire(a), lire(b))).toBe(n);
  });

  it("ignores the time of day", () => {
    expect(joursEntre(new Date(2026, 2, 28, 23, 59), new Date(2026, 2, 30, 0, 1))).toBe(2);
    expect(memeJour(new Date(2026, 2, 29, 0, 0), new Date(2026, 2, 29, 23, 59))).toBe(true);
  });

  it("keeps every evaluated rule of the tables at midnight in every year", () => {
    const regles: RegleDate[] = [
      ...SAISONS.map((s) => s.debut),
      ...CLINS_DOEIL.map((c) => c.date),
      ...THEMES_SAISON.flatMap((t) => t.fenetres.flatMap((f) => [f.debut, f.fin])),
    ];
    for (let annee = 1990; annee <= 2100; annee++) {
      for (const r of regles) expect(estMinuit(evaluerRegleDate(r, annee))).toBe(true);
    }
  });
});
