import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";
import { textesMaterielTraduits } from "./scripts/textesMateriel.ts";

// Day keys and daylight-saving cases are checked in the users' own time zone.
process.env.TZ = "Europe/Paris";

export default defineConfig({
  plugins: [react(), textesMaterielTraduits()],
  test: {
    environment: "happy-dom",
    include: ["src/**/*.test.{ts,tsx}", "pictures/**/*.test.ts"],
    setupFiles: ["src/test/setup.ts"],
    restoreMocks: true,
    // Screen tests on real SQLite take a second alone and several on a loaded machine.
    testTimeout: 30_000,
    hookTimeout: 30_000,
  },
});
