import { cleanup, configure } from "@testing-library/react";
import { afterEach } from "vitest";

// Components look their texts up in French unless a test says otherwise.
window.localStorage.setItem("grln-language", "fr");
const { loadLanguageTable, loadPhoneTexts } = await import("../i18n");
// Tests switch languages freely: every table is there from the start.
await Promise.all([...["en", "es", "de"].map(loadLanguageTable), loadPhoneTexts()]);

// A loaded machine (the whole suite at once, CI) can take seconds to draw a screen.
configure({ asyncUtilTimeout: 10_000 });

afterEach(() => {
  cleanup();
});
