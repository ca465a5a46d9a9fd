import { render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { changeLanguage, i18n, type Langue } from "../i18n";
import { ageLibelle } from "./ages";
import { PresenceDots } from "./Presence";

// The children's list and record speak the interface's language: the days' initials under a
// card and the child's age.
afterEach(async () => {
  await changeLanguage("fr");
});

describe("PresenceDots", () => {
  it.each<[Langue, string]>([
    ["fr", "lmmjvsd"],
    ["en", "mtwtfss"],
    ["es", "lmmjvsd"],
    ["de", "mdmdfss"],
  ])("writes the days' initials in %s", async (langue, initiales) => {
    await changeLanguage(langue);
    render(<PresenceDots jours={["lundi", "mercredi"]} demiJournees={{ lundi: { matin: true, aprem: true }, mercredi: { matin: true, aprem: false } }} />);
    expect(screen.getByTestId("presence-dots").textContent).toBe(initiales);
  });
});

describe("ageLibelle", () => {
  const AT = new Date(2025, 5, 15, 12);
  it.each<[Langue, string | null, string]>([
    ["fr", "2022-12-15", "2 ans et 6 mois"],
    ["en", "2023-06-15", "2 years"],
    ["en", "2024-06-15", "12 months"],
    ["en", "2025-05-15", "1 month"],
    ["en", "2023-05-15", "2 years, 1 month"],
    ["es", "2025-05-15", "1 mes"],
    ["es", "2022-12-15", "2 años y 6 meses"],
    ["en", null, "age not given"],
    ["de", "2023-06-15", "2 Jahre"],
  ])("in %s, born %s reads %j", async (langue, naissance, texte) => {
    await changeLanguage(langue);
    expect(ageLibelle(i18n.t, naissance, AT)).toBe(texte);
  });
});
