import { render, screen } from "@testing-library/react";
import { beforeEach, describe, expect, it } from "vitest";
import { hexToRgba } from "./couleurs";
import { nomAfficheTheme } from "./nomTheme";
import { useThemesMaterielStore } from "./stores";
import { ThemeAvatar } from "./ThemeAvatar";
import type { ThemeMateriel } from "./types";

const eau: ThemeMateriel = { id: "eau", label: "Jeux d'eau", color: "#7BAE7F", emoji: "💧", ordre: 10, estPersonnel: true };
const nature: ThemeMateriel = { id: "nature", label: "nature", color: "#059669", emoji: "🌳", ordre: 9, estPersonnel: false };

describe("hexToRgba", () => {
  it.each([
    ["#7BAE7F", 0.18, "rgba(123, 174, 127, 0.18)"],
    ["7bae7f", 1, "rgba(123, 174, 127, 1)"],
    ["#000000", 0, "rgba(0, 0, 0, 0)"],
    ["#abc", 0.5, "#abc"],
    ["#7BAE7F80", 0.5, "#7BAE7F80"],
    ["", 0.5, ""],
  ])("%s at %s → %s", (color, alpha, css) => {
    expect(hexToRgba(color, alpha)).toBe(css);
  });
});

describe("nomAfficheTheme", () => {
  const t = (key: string, { defaultValue }: { defaultValue: string }) => (key === "themes.nature" ? "Natur" : defaultValue);

  it("names a seeded theme by its interface text and a user's theme by its label", () => {
    expect(nomAfficheTheme(nature, t)).toBe("Natur");
    expect(nomAfficheTheme({ ...eau, id: "nature" }, t)).toBe("Jeux d'eau");
  });
});

describe("ThemeAvatar", () => {
  beforeEach(() => {
    useThemesMaterielStore.setState({ themes: [nature, eau], loaded: true });
  });

  it("shows the theme's emoji on its colour, at the size asked", () => {
    render(<ThemeAvatar themeId="eau" size={40} rounded="md" />);
    const avatar = screen.getByRole("img", { name: "avatar — Jeux d'eau" });
    expect(avatar.textContent).toBe("💧");
    expect(avatar.style.backgroundColor).toBe("rgba(123, 174, 127, 0.18)");
    expect(avatar.style.width).toBe("40px");
    expect((avatar.firstElementChild as HTMLElement).style.fontSize).toBe("18px");
    expect(avatar.className).toContain("rounded-md");
  });

  it.each([[undefined], ["supprime"]])("falls back to a box on the neutral surface for %s", (themeId) => {
    render(<ThemeAvatar themeId={themeId} />);
    const avatar = screen.getByRole("img", { name: "avatar — objet" });
    expect(avatar.textContent).toBe("📦");
    expect(avatar.className).toContain("bg-secondary");
    expect(avatar.className).toContain("rounded-lg");
    expect(avatar.className).toContain("w-full");
    expect((avatar.firstElementChild as HTMLElement).style.fontSize).toBe("3rem");
  });
});
