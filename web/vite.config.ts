import { defineConfig, type Plugin } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { textesMaterielTraduits } from "./scripts/textesMateriel.ts";
import { envoiDuChargement } from "./src/data/chargementAnticipe.ts";

// Deployment settings (addresses of outside services): the same file gives the host its
// content security policy; GRELUNE_DEPLOYMENT names another one, as for the test build.
const deploymentFile =
  process.env.GRELUNE_DEPLOYMENT || fileURLToPath(new URL("../host/config/deployment.json", import.meta.url));
const deployment: Record<string, string> = JSON.parse(readFileSync(deploymentFile, "utf8"));

// The page's first frame (the mark in index.html) is drawn before the application's script
// runs: the script is fetched from the start (preloaded) but started by a small one after the
// next frame. Run as a module script, it would run first and the frame would wait for it.
// The page's typefaces (ui/fonts.ts) as the build names their files: family and weight.
const TYPEFACE = /^assets\/([a-z-]+)-latin-(\d00)-normal-[\w-]+\.woff2$/;
const familyName = (slug: string) => slug.replace(/(^|-)([a-z])/g, (_, dash: string, c: string) => (dash ? " " : "") + c.toUpperCase());

function startAfterFirstFrame(): Plugin {
  return {
    name: "grelune-start-after-first-frame",
    apply: "build",
    enforce: "post",
    generateBundle(_options, bundle) {
      const page = bundle["index.html"];
      if (page?.type !== "asset") return;
      const html = String(page.source);
      const tag = /<script type="module" crossorigin src="(\/assets\/[^"]+\.js)"><\/script>/.exec(html);
      if (!tag) throw new Error("index.html: no module script to start after the first frame");
      const faces = Object.keys(bundle).flatMap((file) => {
        const face = TYPEFACE.exec(file);
        return face ? [{ file, font: `${face[2]} 1em '${familyName(face[1]!)}'` }] : [];
      });
      if (faces.length === 0) throw new Error("index.html: none of the page's typefaces among the built files");
      const source =
        // The database's load leaves at once: the host answers it while the script loads.
        envoiDuChargement() +
        // With the script, the page's typefaces are loaded (not only fetched; the style sheet is
        // in by the first frame): the first screen's text then draws once, in them, instead of
        // in the fallback first and again as each arrives.
        `const F=${JSON.stringify(faces.map((face) => face.font))};` +
        "let s=false;const go=()=>{if(!s){s=true;for(const f of F)document.fonts?.load(f).catch(()=>{});import(" +
        JSON.stringify(tag[1]) +
        ")}};" +
        // A page that is not drawn (a window opened hidden) gets no frame: it starts at once.
        'if(document.visibilityState==="hidden")go();else{requestAnimationFrame(()=>setTimeout(go,0));setTimeout(go,1000)}\n';
      const fileName = `assets/start-${createHash("sha256").update(source).digest("hex").slice(0, 8)}.js`;
      this.emitFile({ type: "asset", fileName, source });
      // They are fetched from the page's start.
      const preloads = faces.map(({ file }) => `<link rel="preload" as="font" type="font/woff2" crossorigin href="/${file}">\n    `);
      page.source = html.replace(
        tag[0],
        `${preloads.join("")}<link rel="modulepreload" crossorigin href="${tag[1]}">\n    <script type="module" crossorigin src="/${fileName}"></script>`,
      );
    },
  };
}

// The router's package exports only its development build (extra checks and warnings); the
// release takes its production build.
const routerProduction = fileURLToPath(new URL("./node_modules/react-router/dist/production/index.mjs", import.meta.url));

export default defineConfig(({ command }) => ({
  base: "/",
  plugins: [react(), tailwindcss(), textesMaterielTraduits(), startAfterFirstFrame()],
  resolve: command === "build" ? { alias: [{ find: /^react-router$/, replacement: routerProduction }] } : {},
  define: { __GRELUNE_DEPLOYMENT__: JSON.stringify(deployment) },
  // The report's layout worker is a module worker, split into chunks like the page.
  worker: { format: "es" },
  build: {
    outDir: "dist",
    emptyOutDir: true,
    // The host embeds every file of dist/: no source maps in the release.
    sourcemap: false,
    // The main script is the framework itself (React, router, texts, dialogs); the heavy
    // facilities of later features are loaded with import() on first use.
    chunkSizeWarningLimit: 600,
  },
}));
