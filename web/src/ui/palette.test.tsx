import { render, renderHook } from "@testing-library/react";
import { useLayoutEffect } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { paletteToCssVars, PALETTE_CSS_VARS, useSaisonPalette, type Palette } from "./palette";

const root = () => document.documentElement.style;

afterEach(() => {
  for (const name of PALETTE_CSS_VARS) root().removeProperty(name);
});

describe("paletteToCssVars", () => {
  it("derives the accent, text, band and veil variables from the first colour", () => {
    expect(paletteToCssVars({ couleurs: ["#2E5A8A", "#FFD93D"], texte: "clair" })).toEqual({
      "--accent": "211 50% 36%",
      "--accent-foreground": "0 0% 100%",
      "--saison-bandeau": "211 50% 36%",
      "--saison-bandeau-fin": "212 50% 31%",
      "--saison-bandeau-texte": "0 0% 100%",
      "--saison-lisere": "211 50% 36%",
      "--saison-voile": "210 31% 95%",
    });
  });

  it("lightens the band's end under dark text", () => {
    const vars = paletteToCssVars({ couleurs: ["#FFD93D"], texte: "clair" });
    expect(vars?.["--accent-foreground"]).toBe("215 28% 17%");
    expect(vars?.["--saison-bandeau-fin"]).toBe("48 100% 67%");
  });

  it("applies nothing for an unreadable or missing colour", () => {
    expect(paletteToCssVars({ couleurs: ["jaune"] })).toBeNull();
    expect(paletteToCssVars({ couleurs: [] })).toBeNull();
  });
});

describe("useSaisonPalette", () => {
  it("sets the variables, replaces them on change and removes them on unmount", () => {
    const { rerender, unmount } = renderHook((p: Palette | null) => useSaisonPalette(p), {
      initialProps: { couleurs: ["#2E5A8A"] } as Palette | null,
    });
    expect(root().getPropertyValue("--accent")).toBe("211 50% 36%");

    rerender({ couleurs: ["#E97C49"], texte: "sombre" });
    expect(root().getPropertyValue("--accent")).toBe("19 78% 60%");
    expect(root().getPropertyValue("--accent-foreground")).toBe("215 28% 17%");

    rerender(null);
    expect(root().getPropertyValue("--accent")).toBe("");

    rerender({ couleurs: ["#2E5A8A"] });
    unmount();
    for (const name of PALETTE_CSS_VARS) expect(root().getPropertyValue(name)).toBe("");
  });

  it("applies the palette before the frame is painted, so a screen is never drawn first in the default accent", () => {
    let vue = "";
    // Layout effects run before the paint: one placed after the hook's sees what the frame will show.
    function Ecran() {
      useLayoutEffect(() => void (vue = root().getPropertyValue("--accent")), []);
      return null;
    }
    function AvecPalette() {
      useSaisonPalette({ couleurs: ["#2E5A8A"] });
      return null;
    }
    render(
      <>
        <AvecPalette />
        <Ecran />
      </>,
    );
    expect(vue).toBe("211 50% 36%");
  });

  it("leaves the style sheet's accent for an unreadable palette", () => {
    renderHook(() => useSaisonPalette({ couleurs: ["#12"] }));
    expect(root().getPropertyValue("--accent")).toBe("");
  });
});
