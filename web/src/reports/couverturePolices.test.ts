import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import * as fontkit from "fontkit";
import { describe, expect, it } from "vitest";
import { definirDessinEmoji } from "./emoji";
import { caracteresNonImprimables, COUVERTURE_MANUSCRITE, COUVERTURE_PLANNING, COUVERTURE_RAPPORT, dessinable } from "./couverturePolices";
import { FAMILLES, POLICES } from "./polices";
import { NOMS_DU_MONDE } from "./testing";

// The tables of drawable characters, read again from the face files. When a typeface package
// is updated, write them anew with
//   GRELUNE_ECRIRE_COUVERTURE=1 npx vitest run src/reports/couverturePolices.test.ts

const WEB = join(import.meta.dirname, "../..");
const DONNEES = join(import.meta.dirname, "couverturePolices.donnees.ts");

function lettresDe(fichier: string): Set<number> {
  const police = fontkit.create(readFileSync(join(WEB, fichier))) as fontkit.Font;
  return new Set(police.characterSet);
}

/** What every face of a family draws. */
function famille(nom: string): Set<number> {
  const [premiere, ...autres] = FAMILLES[nom]!.map((face) => lettresDe(face.fichier));
  return new Set([...premiere!].filter((code) => autres.every((lettres) => lettres.has(code))));
}

/** What a list of families draws, letter by letter from the first family that has it. */
const liste = (noms: readonly string[]) => new Set(noms.flatMap((nom) => [...famille(nom)]));

function plages(codes: Set<number>): number[] {
  const tries = [...codes].filter((code) => code >= 0x20).sort((a, b) => a - b);
  const resultat: number[] = [];
  for (const code of tries) {
    if (resultat.length > 0 && resultat.at(-1) === code - 1) resultat[resultat.length - 1] = code;
    else resultat.push(code, code);
  }
  return resultat;
}

function tables() {
  const sans = liste(POLICES.sans);
  const serif = liste(POLICES.serif);
  // The planning print's three faces, as the installed package ships them.
  const planning = ["400Regular/Inter_400Regular.ttf", "700Bold/Inter_700Bold.ttf", "400Regular_Italic/Inter_400Regular_Italic.ttf"]
    .map((face) => lettresDe(`node_modules/@expo-google-fonts/inter/${face}`));
  return {
    rapport: plages(new Set([...sans].filter((code) => serif.has(code)))),
    manuscrite: plages(liste(POLICES.manuscrite)),
    planning: plages(new Set([...planning[0]!].filter((code) => planning.every((lettres) => lettres.has(code))))),
  };
}

describe("the tables of drawable characters", () => {
  it("are those of the face files", () => {
    const { rapport, manuscrite, planning } = tables();
    if (process.env.GRELUNE_ECRIRE_COUVERTURE) {
      writeFileSync(
        DONNEES,
        "// Written by couverturePolices.test.ts from the report's face files: do not edit by hand.\n\n" +
          `export const COUVERTURE_RAPPORT: readonly number[] = ${JSON.stringify(rapport)};\n\n` +
          `export const COUVERTURE_MANUSCRITE: readonly number[] = ${JSON.stringify(manuscrite)};\n\n` +
          `export const COUVERTURE_PLANNING: readonly number[] = ${JSON.stringify(planning)};\n`,
      );
    }
    expect(readFileSync(DONNEES, "utf8")).toContain(JSON.stringify(rapport));
    expect([...COUVERTURE_RAPPORT]).toEqual(rapport);
    expect([...COUVERTURE_MANUSCRITE]).toEqual(manuscrite);
    expect([...COUVERTURE_PLANNING]).toEqual(planning);
  });

  it("hold every name families write, and tell what will not print", () => {
    expect(caracteresNonImprimables(NOMS_DU_MONDE)).toEqual([]);
    expect(caracteresNonImprimables(["…foulards. 😊", "𝄞 et 😊", "ligne\nsuivante"])).toEqual(["😊", "𝄞"]);
    // The hand-written face lacks Vietnamese and Greek: those names go to the sans.
    expect(dessinable("Ayşe Дмитрий", COUVERTURE_MANUSCRITE)).toBe(true);
    expect(dessinable("Nguyễn", COUVERTURE_MANUSCRITE)).toBe(false);
    expect(dessinable("Ελένη", COUVERTURE_MANUSCRITE)).toBe(false);
  });

  it("count an emoji as printed only when the page can draw it", () => {
    // No canvas here: the emoji is reported; with a way to draw it, it no longer is.
    expect(caracteresNonImprimables(["bisous 👍🏽 et ❤️"])).toEqual(["👍🏽", "❤️"]);
    definirDessinEmoji((emoji) => (emoji === "👍🏽" ? "data:image/png;base64,AAAA" : null));
    try {
      expect(caracteresNonImprimables(["bisous 👍🏽 et ❤️", "𝄞"])).toEqual(["❤️", "𝄞"]);
    } finally {
      definirDessinEmoji(() => null);
    }
  });
});
