import { expect, it } from "vitest";
import { isNavActive, NAV_ITEMS } from "./nav";

it.each([
  ["/", "/", true],
  ["/planning", "/", false],
  ["/enfants/42", "/enfants", true],
  ["/enfantsx", "/enfants", false],
  ["/reglages/email", "/reglages", true],
  ["/aide/rgpd", "/aide", true],
  ["/fiches", "/fiches", true],
])("%s marks %s: %s", (path, to, active) => {
  expect(isNavActive(path, to)).toBe(active);
});

it("marks exactly one entry on a nested path", () => {
  expect(NAV_ITEMS.filter((item) => isNavActive("/enfants/42", item.to)).map((i) => i.labelKey)).toEqual([
    "nav.menu.children",
  ]);
});
