import { describe, expect, it } from "vitest";
import { ensembleActif, idsActifsParDefaut } from "./actifs";
import { lireChoixFetes, lireFetesDemandees } from "./choix";

describe("lireChoixFetes", () => {
  it.each([
    [null, {}],
    [undefined, {}],
    ["", {}],
    ["{pas du json", {}],
    ["null", {}],
    ["[]", {}],
    ['["hiver"]', {}],
    ["42", {}],
    ['"oui"', {}],
    ['{"hiver":"non","holi":"oui"}', { hiver: "non", holi: "oui" }],
    // values other than "oui" and "non" go, the others stay
    ['{"hiver":"peut-etre","holi":"oui","avent":true,"lanternes":null}', { holi: "oui" }],
    // ids this version does not know stay (a newer device wrote them), prototype names as plain entries
    [
      '{"inconnu":"oui","__proto__":"oui","constructor":"non","holi":"non","":"oui"}',
      JSON.parse('{"inconnu":"oui","__proto__":"oui","constructor":"non","holi":"non"}'),
    ],
  ])("%s reads as %j", (texte, attendu) => {
    expect(lireChoixFetes(texte)).toEqual(attendu);
  });

  it("keeps the stored key order", () => {
    const choix = lireChoixFetes('{"holi":"oui","hiver":"non","avent":"oui","journee_du_chat":"oui"}');
    expect(Object.keys(choix)).toEqual(["holi", "hiver", "avent", "journee_du_chat"]);
  });

  it.each([
    ['{"__proto__":{"hiver":"non"}}', "{}"],
    ['{"__proto__":"non","toString":"oui"}', '{"__proto__":"non","toString":"oui"}'],
  ])("leaves no inherited property behind prototype names in %s, and writes back %s", (texte, ecrit) => {
    const choix = lireChoixFetes(texte);
    expect(Object.getPrototypeOf(choix)).toBeNull();
    expect(choix.hiver).toBeUndefined();
    expect(JSON.stringify(choix)).toBe(ecrit);
  });
});

describe("lireFetesDemandees", () => {
  it.each([
    ['{"holi":2026,"hiver":1901,"avent":2999}', { holi: 2026, hiver: 1901, avent: 2999 }],
    ['{"holi":1900,"hiver":3000,"avent":2026.5,"lanternes":"2026","carnaval":-1}', {}],
    ['{"holi":2027,"nimporte":2027}', { holi: 2027, nimporte: 2027 }],
    ["[2026]", {}],
    ["oops", {}],
  ])("%s reads as %j", (texte, attendu) => {
    expect(lireFetesDemandees(texte)).toEqual(attendu);
  });
});

describe("ensembleActif", () => {
  it("keeps the defaults not refused and adds the days accepted", () => {
    const actifs = ensembleActif({ hiver: "non", holi: "oui", journee_des_calins: "non" }, idsActifsParDefaut());
    expect(actifs.has("hiver")).toBe(false);
    expect(actifs.has("journee_des_calins")).toBe(false);
    expect(actifs.has("holi")).toBe(true);
    expect(actifs.has("printemps")).toBe(true);
    expect(actifs.has("journee_du_chat")).toBe(false);
    const ordre = [...actifs];
    expect(ordre.at(-1)).toBe("holi");
    expect(ordre.length).toBe(idsActifsParDefaut().length - 2 + 1);
  });
});
