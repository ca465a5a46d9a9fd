import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

// Deployment settings (addresses of outside services): the same file gives the host its
// content security policy; GRELUNE_DEPLOYMENT names another one, as for the test build.
const deploymentFile =
  process.env.GRELUNE_DEPLOYMENT || fileURLToPath(new URL("../host/config/deployment.json", import.meta.url));
const deployment: Record<string, string> = JSON.parse(readFileSync(deploymentFile, "utf8"));

export default defineConfig({
  base: "/",
  plugins: [react(), tailwindcss()],
  define: { __GRELUNE_DEPLOYMENT__: JSON.stringify(deployment) },
  build: {
    outDir: "dist",
    emptyOutDir: true,
    // The host embeds every file of dist/: no source maps in the release.
    sourcemap: false,
    // The main script is the framework itself (React, router, texts, dialogs); the heavy
    // facilities of later features are loaded with import() on first use.
    chunkSizeWarningLimit: 600,
  },
});
