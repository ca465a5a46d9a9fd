import { describe, expect, it } from "vitest";
import { avatarCouleur } from "./EnfantAvatar";
import {
  buildMailtoUrl,
  buildTelUrl,
  formatDateLongue,
  isValidEmail,
  parentEmails,
  parentsDeLEnfant,
} from "./contacts";

const parents = (p: Partial<Record<string, string | null>>) => ({
  parent1_nom: null,
  parent1_tel: null,
  parent1_email: null,
  parent2_nom: null,
  parent2_tel: null,
  parent2_email: null,
  ...p,
});

describe("contact links", () => {
  it.each<[string | null, boolean]>([
    ["marie@example.org", true],
    ["  marie@example.org ", true],
    ["marie @example.org", false],
    ["marie@example", false],
    ["marie@@example.org", false],
    ["@example.org", false],
    ["", false],
    [null, false],
  ])("e-mail %j valid: %s", (email, valide) => {
    expect(isValidEmail(email)).toBe(valide);
  });

  it.each<[string, string | null]>([
    ["06 12 34 56 78", "tel:0612345678"],
    [" +33 6 12 34 56 78", "tel:+33612345678"],
    ["1234", null],
    ["", null],
  ])("call link of %j is %j", (tel, url) => {
    expect(buildTelUrl(tel)).toBe(url);
  });

  it.each<[string, Parameters<typeof buildMailtoUrl>[0], string | null]>([
    ["no valid address", { to: ["pas une adresse"], subject: "x" }, null],
    ["addresses only", { to: [" a@b.fr ", "faux", "c@d.fr"] }, "mailto:a%40b.fr,c%40d.fr"],
    [
      "subject and body encoded",
      { to: ["a@b.fr"], subject: "Le carnet de Zoé", body: "Bonjour,\n\nBelle soirée," },
      "mailto:a%40b.fr?subject=Le%20carnet%20de%20Zo%C3%A9&body=Bonjour%2C%0A%0ABelle%20soir%C3%A9e%2C",
    ],
    // An address cannot add recipients or headers of its own.
    ["hostile address", { to: ["a@b.fr?cc=boss.fr&x=1"], body: "y" }, "mailto:a%40b.fr%3Fcc%3Dboss.fr%26x%3D1?body=y"],
  ])("mailto with %s", (_, input, url) => {
    expect(buildMailtoUrl(input)).toBe(url);
  });

  it("lists the parents with a label, and their valid addresses once", () => {
    const enfant = parents({
      parent1_tel: " 06 12 34 56 78 ",
      parent2_nom: " Paul ",
      parent2_email: "paul@example.org",
    });
    expect(parentsDeLEnfant(enfant)).toEqual([
      { slot: "parent1", label: "parent 1", nom: null, tel: "06 12 34 56 78", email: null },
      { slot: "parent2", label: "Paul", nom: "Paul", tel: null, email: "paul@example.org" },
    ]);
    expect(
      parentEmails(parents({ parent1_email: " a@b.fr ", parent2_email: "a@b.fr" })),
    ).toEqual(["a@b.fr"]);
    expect(parentEmails(parents({ parent1_email: "a @b.fr" }))).toEqual([]);
  });

  it.each([
    ["2026-03-14", "14 mars 2026"],
    ["2026-02-30", "2026-02-30"],
    ["14/03/2026", "14/03/2026"],
  ])("long date of %s", (iso, texte) => {
    expect(formatDateLongue(iso)).toBe(texte);
  });

  it("gives one colour per name whatever its case", () => {
    expect(avatarCouleur("léa")).toBe(avatarCouleur("Léa".toLowerCase()));
    // h = ((0·31 + 97)·31 + 98) = 3105; 3105 mod 8 = 1: amber.
    expect(avatarCouleur("ab").fond).toBe("bg-amber-100");
  });
});
