// Latin subsets of the weights in use; each face shows the fallback font until it has loaded.
import "@fontsource/inter/latin-400.css";
import "@fontsource/inter/latin-600.css";
import "@fontsource/inter/latin-700.css";
import "@fontsource/nunito-sans/latin-700.css";
import "@fontsource/nunito-sans/latin-800.css";

// Asked for as the script starts, so the first screen's text draws once, in its own faces,
// instead of in the fallback first and again when each face arrives.
const PREMIER_ECRAN = ["400 1em Inter", "600 1em Inter", "700 1em Inter", "700 1em 'Nunito Sans'", "800 1em 'Nunito Sans'"];
if (typeof document !== "undefined" && "fonts" in document) {
  for (const face of PREMIER_ECRAN) document.fonts.load(face).catch(() => {});
}
