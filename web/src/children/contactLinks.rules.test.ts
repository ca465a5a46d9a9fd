import { describe, expect, it } from "vitest";
import { avatarCouleur, AVATAR_COULEURS } from "./EnfantAvatar";
import { buildMailtoUrl, buildTelUrl, isValidEmail, parentEmails, parentsDeLEnfant } from "./contacts";

// Contact links built from what parents' details look like in real records, typos included.

const parents = (p: Partial<Record<`parent${1 | 2}_${"nom" | "tel" | "email"}`, string | null>>) => ({
  parent1_nom: null,
  parent1_tel: null,
  parent1_email: null,
  parent2_nom: null,
  parent2_tel: null,
  parent2_email: null,
  ...p,
});

describe("e-mail addresses", () => {
  it.each([
    ["lea.martin@exemple.fr", true],
    ["  lea@exemple.fr  ", true],
    ["a@b.c", true],
    ["lea martin@exemple.fr", false],
    ["lea@exemple", false],
    ["lea@@exemple.fr", false],
    ["lea@ex@emple.fr", false],
    ["@exemple.fr", false],
    ["lea@.", false],
    ["lea@exemple.", false],
    ["", false],
    ["   ", false],
    [null, false],
  ])("%j valid: %s", (adresse, attendu) => {
    expect(isValidEmail(adresse)).toBe(attendu);
  });
});

describe("mailto links", () => {
  it.each([
    [{ to: ["a@b.fr"] }, "mailto:a%40b.fr"],
    [{ to: [" a@b.fr ", "pas une adresse", "c@d.fr"] }, "mailto:a%40b.fr,c%40d.fr"],
    [{ to: ["a@b.fr"], subject: "", body: "" }, "mailto:a%40b.fr"],
    [{ to: ["a@b.fr"], subject: "Léa & Tom ?" }, "mailto:a%40b.fr?subject=L%C3%A9a%20%26%20Tom%20%3F"],
    [{ to: ["a@b.fr"], body: "ligne 1\nligne 2" }, "mailto:a%40b.fr?body=ligne%201%0Aligne%202"],
    [{ to: ["a@b.fr"], subject: "s", body: "b" }, "mailto:a%40b.fr?subject=s&body=b"],
    // An address cannot smuggle in a header or a second recipient.
    [{ to: ["x?cc=z&body=y@b.fr"] }, "mailto:x%3Fcc%3Dz%26body%3Dy%40b.fr"],
    [{ to: ["a,b@c.fr"] }, "mailto:a%2Cb%40c.fr"],
    [{ to: [] }, null],
    [{ to: ["sans arobase", ""], subject: "s" }, null],
  ])("%j → %s", (entree, attendu) => {
    expect(buildMailtoUrl(entree)).toBe(attendu);
  });

  it("keeps every part a single field once decoded", () => {
    const url = buildMailtoUrl({ to: ["a@b.fr"], subject: "x&body=y", body: "fin" })!;
    const query = new URLSearchParams(url.split("?")[1]);
    expect([...query.keys()]).toEqual(["subject", "body"]);
    expect(query.get("subject")).toBe("x&body=y");
  });
});

describe("call links", () => {
  it.each([
    ["06 12 34 56 78", "tel:0612345678"],
    [" +33 6 12 34 56 78", "tel:+33612345678"],
    ["06.12.34", "tel:061234"],
    ["1234", null],
    ["", null],
  ])("%j → %s", (numero, attendu) => {
    expect(buildTelUrl(numero)).toBe(attendu);
  });
});

describe("parents as contacts", () => {
  it.each([
    [parents({}), []],
    [parents({ parent1_nom: "   " }), []],
    [parents({ parent2_tel: "06 12 34 56 78" }), [["parent2", "parent 2", null, "06 12 34 56 78", null]]],
    [
      parents({ parent1_nom: " Anne ", parent1_email: " anne@x.fr ", parent2_email: "bob@x.fr" }),
      [
        ["parent1", "Anne", "Anne", null, "anne@x.fr"],
        ["parent2", "parent 2", null, null, "bob@x.fr"],
      ],
    ],
  ])("%#", (enfant, attendu) => {
    expect(parentsDeLEnfant(enfant).map((c) => [c.slot, c.label, c.nom, c.tel, c.email])).toEqual(attendu);
  });

  it.each([
    [parents({ parent1_email: " a@x.fr ", parent2_email: "a@x.fr" }), ["a@x.fr"]],
    [parents({ parent1_email: "faux", parent2_email: "b@x.fr" }), ["b@x.fr"]],
    [parents({ parent1_email: "a@x.fr", parent2_email: "b@x.fr" }), ["a@x.fr", "b@x.fr"]],
    [parents({ parent1_email: "a @x.fr" }), []],
  ])("parent e-mails %#", (enfant, attendu) => {
    expect(parentEmails(enfant)).toEqual(attendu);
  });
});

describe("avatar colours", () => {
  // The hash over UTF-16 units, worked by hand with big integers.
  const attendu = (nom: string) => {
    let h = 0n;
    for (const c of nom.split("")) h = (h * 31n + BigInt(c.charCodeAt(0))) % 2n ** 32n;
    return AVATAR_COULEURS[Number(h % 8n)];
  };

  it.each(["", "a", "léa", "zoé", "marie-lou", "anne-sophie", "maximilien-alexandre", "👶🏽 bébé", "ñandú"])(
    "%j keeps its colour",
    (nom) => {
      expect(avatarCouleur(nom)).toBe(attendu(nom));
    },
  );

  it("gives the first pair to an empty name and the same pair to a name whatever its case once lowered", () => {
    expect(avatarCouleur("")).toBe(AVATAR_COULEURS[0]);
    expect(avatarCouleur("Léa".toLowerCase())).toBe(avatarCouleur("léa"));
  });
});
