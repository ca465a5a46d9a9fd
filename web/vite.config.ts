import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";

export default defineConfig({
  base: "/",
  plugins: [react(), tailwindcss()],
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
