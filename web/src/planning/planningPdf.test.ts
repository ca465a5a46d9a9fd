import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { describe, expect, it } from "vitest";
import { addDays, toDateKey } from "../data/dates";
import { changeLanguage, translateKey } from "../i18n";
import type { PlagePlanifiee } from "./modele";
import { exportPlanningPdf, groupesDeJours, lignesDuGroupe, nomFichierPlanning } from "./planningPdf";
import type { PlanningEnregistre } from "./planningStore";
import { NOMS_DU_MONDE } from "../reports/testing";

// Writing a document out takes about a second (the typeface's subset is built then): the tests
// that do have room for a busy machine.

const dossierArtefacts = resolve(import.meta.dirname, "../../../artifacts/pdf");

/** The document written under artifacts/pdf/ and read back as text. */
function texteDuPlanning(doc: { output(type: "arraybuffer"): ArrayBuffer }, nom: string): string {
  mkdirSync(dossierArtefacts, { recursive: true });
  const chemin = join(dossierArtefacts, `${nom}.pdf`);
  writeFileSync(chemin, new Uint8Array(doc.output("arraybuffer")));
  return execFileSync("pdftotext", ["-layout", chemin, "-"], { encoding: "utf8" });
}

const plage = (heureDebut: string, type: PlagePlanifiee["type"], titre?: string): PlagePlanifiee => ({
  plageHoraireId: Number(heureDebut.replace(":", "")),
  heureDebut,
  heureFin: heureDebut,
  type,
  nom: "",
  ...(titre
    ? { activite: { activiteId: "A", titre, themes: ["creatif"], enfantsConcernes: [], duree: 30, materielRequis: [], raisonsDuChoix: [] } }
    : {}),
});

const JOURNEE = [plage("12:00", "repas"), plage("09:30", "activite_dirigee", "Pâte à sel"), plage("13:00", "sieste")];

function quinzeJours(): PlanningEnregistre[] {
  const lundi = new Date(2026, 2, 16);
  return Array.from({ length: 15 }, (_, i) => {
    const date = toDateKey(addDays(lundi, i));
    // Wednesday the 18th is a holiday.
    const plages = i === 2 ? [] : JOURNEE;
    return { id: i + 1, date, profil_id: 1, jour: { date, plages }, date_generation: "x" };
  });
}

describe("the planning print", () => {
  it("cuts the stored days in fives, whatever the calendar weeks", () => {
    const groupes = groupesDeJours(quinzeJours());
    expect(groupes.map((g) => [g[0]!.date, g.at(-1)!.date])).toEqual([
      ["2026-03-16", "2026-03-20"],
      ["2026-03-21", "2026-03-25"],
      ["2026-03-26", "2026-03-30"],
    ]);
  });

  it.each<[string, PlagePlanifiee[][], string[][]]>([
    [
      "a holiday gives a column of dashes; an empty slot its type",
      [JOURNEE, []],
      [
        ["9h30 · activité dirigée", "Pâte à sel", "—"],
        ["12h00 · repas", "repas", "—"],
        ["13h00 · sieste", "sieste", "—"],
      ],
    ],
    [
      "a slot only one day has gets its row, with a dash for the other",
      [[plage("09:00", "accueil")], [plage("09:00", "accueil"), plage("14:00", "activite_dirigee", "Ballon")]],
      [
        ["9h00 · accueil", "accueil", "accueil"],
        ["14h00 · activité dirigée", "—", "Ballon"],
      ],
    ],
    [
      "two types at one time keep their first-seen order",
      [[plage("10:00", "rituel"), plage("10:00", "jeu_libre")]],
      [
        ["10h00 · rituel", "rituel"],
        ["10h00 · jeu libre", "jeu libre"],
      ],
    ],
  ])("rows: %s", (_nom, jours, attendu) => {
    expect(lignesDuGroupe(jours)).toEqual(attendu);
  });

  it("names the slot types in the interface's language", async () => {
    const t = (cle: string, v?: Record<string, unknown>) => translateKey(cle, v);
    await changeLanguage("es");
    try {
      const texte = texteDuPlanning((await exportPlanningPdf(quinzeJours().slice(0, 2), "", t, new Date(2026, 2, 14))).doc, "planning-es");
      for (const libelle of ["actividad dirigida", "comida", "siesta"]) expect(texte).toContain(libelle);
      for (const libelle of ["activité dirigée", "repas", "sieste"]) expect(texte).not.toContain(libelle);
    } finally {
      await changeLanguage("fr");
    }
  });

  it("names the file after the day of printing", () => {
    expect(nomFichierPlanning(new Date(2026, 2, 5), false)).toBe("planning-2026-03-05.pdf");
    expect(nomFichierPlanning(new Date(2026, 2, 5), true)).toBe("planning.pdf");
  });

  it("draws 15 stored days from a Monday on three pages, and nothing to print on one", async () => {
    const t = (cle: string, v?: Record<string, unknown>) => translateKey(cle, v);
    const { doc, fichier } = await exportPlanningPdf(quinzeJours(), "Sophie Martin", t, new Date(2026, 2, 14));
    expect(doc.getNumberOfPages()).toBe(3);
    expect(fichier).toBe("planning-2026-03-14.pdf");
    expect(texteDuPlanning(doc, "planning-15-jours-texte")).toContain("Sophie Martin");
    const vide = await exportPlanningPdf([], "", t, new Date(2026, 2, 14));
    expect(vide.doc.getNumberOfPages()).toBe(1);
    expect(vide.fichier).toBe("planning.pdf");

    // Kept for a look: turned into pictures when the converter is there.
    const dossier = resolve(__dirname, "../../../artifacts/pdf");
    mkdirSync(dossier, { recursive: true });
    const chemin = join(dossier, "planning-15-jours.pdf");
    writeFileSync(chemin, new Uint8Array(doc.output("arraybuffer")));
    try {
      execFileSync("pdftoppm", ["-png", "-r", "60", chemin, join(dossier, "planning-15-jours")]);
    } catch {
      // no converter on this machine
    }
  }, 60_000);

  it("prints every name exactly, as who prepared it and in the cells", async () => {
    const t = (cle: string, v?: Record<string, unknown>) => translateKey(cle, v);
    const date = "2026-03-16";
    // One slot per name, an hour apart, so one document holds them all.
    const jour = NOMS_DU_MONDE.map((nom, i) => plage(`${String(8 + i).padStart(2, "0")}:00`, "activite_dirigee", `Danse avec ${nom}`));
    const { doc, nonImprimables } = await exportPlanningPdf(
      [{ id: 1, date, profil_id: 1, jour: { date, plages: jour }, date_generation: "x" }],
      "Ayşe, Nguyễn, Ελένη",
      t,
      new Date(2026, 2, 14),
    );
    const texte = texteDuPlanning(doc, "planning-noms");
    expect(texte).toContain(translateKey("pdf.planning.preparedBy", { name: "Ayşe, Nguyễn, Ελένη" }));
    for (const nom of NOMS_DU_MONDE) {
      expect(texte).toContain(nom);
      expect(texte).toContain(`Danse avec ${nom}`);
    }
    expect(nonImprimables).toEqual([]);
  }, 60_000);

  it("says which typed characters its typeface cannot draw, an emoji among them", async () => {
    const t = (cle: string, v?: Record<string, unknown>) => translateKey(cle, v);
    const date = "2026-03-16";
    const jour = [plage("09:00", "activite_dirigee", "Danse des foulards 😊"), plage("10:00", "activite_dirigee", "Chant 𝄞")];
    const { nonImprimables } = await exportPlanningPdf(
      [{ id: 1, date, profil_id: 1, jour: { date, plages: jour }, date_generation: "x" }],
      "Zoé 😊",
      t,
      new Date(2026, 2, 14),
    );
    expect(nonImprimables).toEqual(["😊", "𝄞"]);
  }, 60_000);
});
