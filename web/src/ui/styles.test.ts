import { readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, it } from "vitest";

const styles = readFileSync(join(import.meta.dirname, "styles.css"), "utf8");

it("draws the resting shadow of cards and buttons without a blur", () => {
  const token = /--shadow-soft:\s*([^;]+);/.exec(styles)?.[1];
  expect(token).toBeDefined();
  // Each layer "x y blur color": a blur other than 0 makes every card a CPU blur at each frame.
  const layers = token!.split(/,(?![^(]*\))/).map((layer) => layer.trim().split(/\s+/));
  expect(layers.length).toBeGreaterThan(0);
  for (const [, y, blur] of layers) {
    expect(y).toMatch(/^[1-9]px$/);
    expect(blur).toBe("0");
  }
});

it("turns a spinner's arc inside its picture, the picture itself still", () => {
  const rule = (selector: string) => new RegExp(`${selector.replace(/[.*>]/g, "\\$&")}\\s*\\{([^}]*)\\}`).exec(styles)?.[1] ?? "";
  expect(rule(".spin-in-drawing > *")).toMatch(/animation:\s*spin-in-drawing .*infinite/);
  expect(rule(".spin-in-drawing > *")).toMatch(/transform-origin:\s*center/);
  expect(rule(".spin-in-drawing")).toBe("");
  expect(styles).toMatch(/@keyframes spin-in-drawing\s*\{\s*to\s*\{\s*transform:\s*rotate\(360deg\)/);
});
