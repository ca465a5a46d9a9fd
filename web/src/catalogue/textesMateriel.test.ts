import { expect, it } from "vitest";
import { OVERLAY_MODULES, TEXTES_MATERIEL, type TextesMateriel } from "./overlayModules";

// The material texts made when the page is built are those the translation modules give once
// laid in their order (a later part's record of an id replacing an earlier one), blank ones left out.
it("holds each activity's material text of the translation modules, and nothing else", async () => {
  const attendus: TextesMateriel = {};
  for (const langue of ["en", "es", "de"] as const) {
    const records = new Map<string, { materiel_texte?: string }>();
    for (const partie of ["", "-saison", "-livret"]) {
      const module = await OVERLAY_MODULES[`./traductions/${langue}${partie}.ts`]!();
      for (const [id, record] of Object.entries(module.default)) records.set(id, record);
    }
    for (const [id, { materiel_texte: texte }] of records) {
      if (texte?.trim()) (attendus[id] ??= {})[langue] = texte;
    }
  }
  const { default: textes } = await TEXTES_MATERIEL();
  expect(Object.keys(textes).length).toBeGreaterThan(150);
  expect(textes).toEqual(attendus);
  expect(textes.ACT001).toEqual({
    en: "5 to 8 cushions of various sizes, floor mat",
    es: expect.any(String),
    de: expect.any(String),
  });
});
