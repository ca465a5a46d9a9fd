import { beforeEach, describe, expect, it, vi } from "vitest";
import { ecrireChecklist, lireChecklist, purgerChecklistsAvant } from "./checklistPreparation";

const cle = (jour: string) => `grelune:prep-materiel:${jour}`;

beforeEach(() => window.localStorage.clear());

describe("the checklist of a day", () => {
  it.each([
    ["an array of ids", "[3, 1]", [1, 3]],
    ["an array with other things", '[2, "4", null, 5.5, {"id": 6}]', [2, 5.5]],
    ["an object", '{"1": true}', []],
    ["unreadable JSON", "[1,", []],
  ])("reads %s", (_cas, texte, ids) => {
    window.localStorage.setItem(cle("2025-03-11"), texte);
    expect([...lireChecklist("2025-03-11")].sort()).toEqual(ids);
  });

  it("writes the whole set", () => {
    ecrireChecklist("2025-03-11", new Set([4, 2]));
    expect(JSON.parse(window.localStorage.getItem(cle("2025-03-11"))!)).toEqual([4, 2]);
    expect(lireChecklist("2025-03-12").size).toBe(0);
  });

  it("survives a storage that refuses", () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("no storage");
    });
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new Error("no storage");
    });
    expect(lireChecklist("2025-03-11").size).toBe(0);
    expect(() => ecrireChecklist("2025-03-11", new Set([1]))).not.toThrow();
    expect(() => purgerChecklistsAvant("2025-03-11")).not.toThrow();
  });

  it("removes the lists of the days before, and only those", () => {
    for (const jour of ["2025-03-08", "2025-03-10", "2025-03-13", "2025-03-20"]) ecrireChecklist(jour, new Set([1]));
    window.localStorage.setItem("grln_meteo_lyon", "{}");
    purgerChecklistsAvant("2025-03-13");
    const restantes = Object.keys(window.localStorage).sort();
    expect(restantes).toEqual([cle("2025-03-13"), cle("2025-03-20"), "grln_meteo_lyon"]);
  });
});
