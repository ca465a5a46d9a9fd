import { describe, expect, it, vi } from "vitest";
import { listePour, nouveauMemoFiltres } from "./memoFiltres";
import { activite } from "./moteur.fixtures";

describe("listePour", () => {
  const catalogue = [activite("A"), activite("B")];

  it("makes a list once per key", () => {
    const memo = nouveauMemoFiltres();
    const faire = vi.fn(() => [0]);
    const liste = listePour(memo, catalogue, "k", faire);
    expect(listePour(memo, catalogue, "k", () => [1])).toBe(liste);
    expect(faire).toHaveBeenCalledTimes(1);
    expect(listePour(memo, catalogue, "autre", () => [1])).toEqual([1]);
  });

  it("forgets everything when given another catalogue, and makes the list every time without a memo", () => {
    const memo = nouveauMemoFiltres();
    listePour(memo, catalogue, "k", () => [0]);
    expect(listePour(memo, [...catalogue], "k", () => [1])).toEqual([1]);
    const faire = vi.fn(() => [0]);
    listePour(undefined, catalogue, "k", faire);
    listePour(undefined, catalogue, "k", faire);
    expect(faire).toHaveBeenCalledTimes(2);
  });
});
