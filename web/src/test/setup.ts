import { cleanup, configure } from "@testing-library/react";
import { afterAll, afterEach } from "vitest";

// Components look their texts up in French unless a test says otherwise.
window.localStorage.setItem("grln-language", "fr");
const { loadFrenchScreenTexts, loadLanguageTable, loadPhoneTexts } = await import("../i18n");
// Tests switch languages freely: every table is there from the start.
await Promise.all([loadFrenchScreenTexts(), ...["en", "es", "de"].map(loadLanguageTable), loadPhoneTexts()]);

// The planning print's typeface is read from the installed package (no dev server to serve it).
const { definirPolicePlanning } = await import("../planning/policePlanning");
const { readFile } = await import("node:fs/promises");
const { join } = await import("node:path");
const inter = join(import.meta.dirname, "../../node_modules/@expo-google-fonts/inter");
definirPolicePlanning(
  {
    normal: join(inter, "400Regular/Inter_400Regular.ttf"),
    bold: join(inter, "700Bold/Inter_700Bold.ttf"),
    italic: join(inter, "400Regular_Italic/Inter_400Regular_Italic.ttf"),
  },
  async (chemin) => new Uint8Array(await readFile(chemin)),
);

// A loaded machine (the whole suite at once, CI) can take seconds to draw a screen.
configure({ asyncUtilTimeout: 10_000 });

afterEach(() => {
  cleanup();
});

// A notification closed just before a file ends is taken out of its host by a timer of the
// notification library (200 ms), which nothing cancels: it must fire while the file's page
// still exists, not after it is torn down (an error outside any test fails the run).
afterAll(async () => {
  const { toast } = await import("sonner");
  if (toast.getHistory().length > 0) await new Promise((fin) => setTimeout(fin, 300));
});
