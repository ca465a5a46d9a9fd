import { describe, expect, it } from "vitest";
import { dateAffichee, jourAffiche } from "./datesAffichees";

describe("the dates of the archives and of the reports history", () => {
  it.each([
    ["fr", "3 mars 2026", "mardi 3 mars"],
    ["en", "3 March 2026", "Tuesday 3 March"],
    ["es", "3 de marzo de 2026", "martes, 3 de marzo"],
    ["de", "3. März 2026", "Dienstag, 3. März"],
  ])("are written as %s writes them", (langue, date, jour) => {
    expect(dateAffichee("2026-03-03T10:00:00.000Z", langue)).toBe(date);
    expect(jourAffiche("2026-03-03", langue)).toBe(jour);
  });

  it("give back a text that is no date", () => {
    expect(dateAffichee("hier", "es")).toBe("hier");
    expect(jourAffiche("", "de")).toBe("");
  });
});
