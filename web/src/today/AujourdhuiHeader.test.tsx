import { render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { changeLanguage, translateKey, type Langue } from "../i18n";
import { MeteoChip } from "./AujourdhuiHeader";
import { decrireCodeMeteo, METEO_INDISPONIBLE } from "./meteo";

afterEach(async () => {
  await changeLanguage("fr");
});

const nuageux = { ...decrireCodeMeteo(3), temperatureC: 12 };

describe("the weather chip", () => {
  it.each<[Langue, string]>([
    ["fr", "nuageux, 12°C"],
    ["en", "cloudy, 12°C"],
    ["es", "nublado, 12°C"],
    ["de", "Bewölkt, 12°C"],
  ])("reads the weather in %s", async (langue, texte) => {
    await changeLanguage(langue);
    render(<MeteoChip meteo={nuageux} tooltip="12 Rue des Lilas 69003 Lyon" />);
    const chip = screen.getByTestId("meteo-chip");
    expect(chip.textContent).toBe(texte);
    expect(chip.getAttribute("title")).toBe("12 Rue des Lilas 69003 Lyon");
  });

  it("shows the label as its tooltip without an address, and no temperature when there is none", () => {
    render(<MeteoChip meteo={{ ...decrireCodeMeteo(61), temperatureC: null }} />);
    const chip = screen.getByTestId("meteo-chip");
    expect(chip.textContent).toBe("pluie");
    expect(chip.getAttribute("title")).toBe("pluie");
  });

  it.each<Langue>(["fr", "en"])("explains a missing weather in %s", async (langue) => {
    await changeLanguage(langue);
    const { rerender } = render(<MeteoChip meteo={METEO_INDISPONIBLE} tooltip="ignoré" />);
    const chip = screen.getByTestId("meteo-chip");
    expect(chip.textContent).toBe(translateKey("aujourdhui.header.meteo.indisponible"));
    expect(chip.getAttribute("title")).toBe(translateKey("aujourdhui.header.meteo.tip_unavailable"));
    rerender(<MeteoChip />);
    expect(screen.getByTestId("meteo-chip").textContent).toBe(translateKey("aujourdhui.header.meteo.indisponible"));
  });
});
