import { describe, expect, it, vi } from "vitest";
import { nouveauMemoFiltres, retenuePour } from "./memoFiltres";
import { activite } from "./moteur.fixtures";

describe("retenuePour", () => {
  const catalogue = [activite("A"), activite("B")];
  const [a, b] = catalogue as [ReturnType<typeof activite>, ReturnType<typeof activite>];

  it("asks once per key and position, and keeps a refusal as well as an acceptance", () => {
    const memo = nouveauMemoFiltres();
    const test = vi.fn((x: { id: string }) => x.id === "A");
    const retenue = retenuePour(memo, catalogue, "k", test);
    expect([retenue(0, a), retenue(1, b), retenue(0, a), retenue(1, b)]).toEqual([true, false, true, false]);
    expect(retenuePour(memo, catalogue, "k", () => true)(1, b)).toBe(false);
    expect(test).toHaveBeenCalledTimes(2);
    expect(retenuePour(memo, catalogue, "autre", () => true)(1, b)).toBe(true);
  });

  it("forgets everything when given another catalogue, and asks every time without a memo", () => {
    const memo = nouveauMemoFiltres();
    retenuePour(memo, catalogue, "k", () => true)(0, a);
    expect(retenuePour(memo, [...catalogue], "k", () => false)(0, a)).toBe(false);
    const test = vi.fn(() => true);
    const sans = retenuePour(undefined, catalogue, "k", test);
    sans(0, a);
    sans(0, a);
    expect(test).toHaveBeenCalledTimes(2);
  });
});
