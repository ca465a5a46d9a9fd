import { describe, expect, it } from "vitest";
import { addDays, toDateKey } from "../data/dates";
import { ensembleActif, idsActifsParDefaut } from "./actifs";
import { resolveurTempsFort, saisonActiveDuJour, themeDuJour } from "./resolution";
import { resolveursDeCle } from "./resolveurs";
import type { ChoixFetes, LangueCalendrier } from "./types";

// The resolvers work each year out once; they must answer exactly as the day-by-day rules.

const CHOIX: [string, ChoixFetes][] = [
  ["the defaults", {}],
  ["some refused, some accepted", { hiver: "non", avent: "non", holi: "oui", journee_du_chat: "oui", printemps: "non" }],
];

describe.each(["fr", "en", "es", "de"] as LangueCalendrier[])("in %s", (langue) => {
  it.each(CHOIX)("answers as the day rules, every day from December 2025 to January 2028, with %s", (_nom, choix) => {
    const actifs = ensembleActif(choix, idsActifsParDefaut());
    const { resolveurFete, resolveurSaison, resolveurTempsFort: tempsFort } = resolveursDeCle(langue, actifs);
    const ecarts: string[] = [];
    for (let date = new Date(2025, 11, 1); date < new Date(2028, 1, 1); date = addDays(date, 1)) {
      const cle = toDateKey(date);
      const attendu = {
        fete: themeDuJour(date, langue, actifs)?.id ?? null,
        saison: saisonActiveDuJour(date, actifs)?.saison.id ?? null,
        tempsFort: resolveurTempsFort(date, langue, actifs),
      };
      // Asked twice: the second answer comes from what the first worked out.
      for (let fois = 0; fois < 2; fois++) {
        const obtenu = { fete: resolveurFete(cle), saison: resolveurSaison(cle), tempsFort: tempsFort(cle) };
        if (JSON.stringify(obtenu) !== JSON.stringify(attendu)) ecarts.push(`${cle}: ${JSON.stringify(obtenu)}`);
      }
    }
    expect(ecarts).toEqual([]);
  });
});

it.each(["2026-02-30", "2026-13-01", "demain", ""])("resolves the impossible key %j to nothing", (cle) => {
  const r = resolveursDeCle("fr", ensembleActif({}, idsActifsParDefaut()));
  expect([r.resolveurFete(cle), r.resolveurSaison(cle), r.resolveurTempsFort(cle)]).toEqual([null, null, null]);
});
