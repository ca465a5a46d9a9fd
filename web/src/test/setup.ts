import { cleanup } from "@testing-library/react";
import { afterEach } from "vitest";

// Components look their texts up in French unless a test says otherwise.
window.localStorage.setItem("grln-language", "fr");
await import("../i18n");

afterEach(() => {
  cleanup();
});
