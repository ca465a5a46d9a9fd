import { bench, describe } from "vitest";
import { listActivites, loadActiviteMaterielMapping } from "../src/catalogue/activites";
import { insererActivites } from "../src/catalogue/testing";
import { getDb } from "../src/data/db";
import { genererPlanning } from "../src/planning/generation";
import { installTestHost } from "../src/test/hostAdapter";
import { calendrier, catalogueDeReference, mondePireCas, mondeRealiste, sansCalendrier, type Monde } from "./monde";

// The engine runs on the page's only thread, right after the page has read its inputs. All
// figures come from the same process, so they compare on the same machine. Targets, against
// reading the catalogue through the data layer (the anchor): a realistic run of 30 days at most
// 0.3 of it, the worst case at most as much. The first run of the process (cold: code not yet
// compiled, records just read) is printed apart from the warm runs that follow; the page warms
// the engine on idle, so her first click meets the warm figure. The stand-in host answers each
// call at once (no timer, which costs a millisecond or more in Node and would inflate the
// anchor). The engine is timed with the calendar's own resolvers, made anew for each run as a
// page opening makes them, and alone, with their answers looked up beforehand. Run with
//   TZ=Europe/Paris npx vitest bench --run bench/planning.bench.ts

// Benchmarks run no hooks: the stand-in host is set up here and removed when the process ends.
const host = installTestHost({ answers: "promise" });
process.on("exit", () => host.uninstall());
await getDb();
const { source, activites } = catalogueDeReference();
insererActivites(host.sqlite(), activites);

// The engine gets the catalogue as the page reads it.
const catalogue = await listActivites();
const realiste = mondeRealiste(catalogue);
const pireCas = mondePireCas(catalogue);
const realisteSansCalendrier = sansCalendrier(realiste);
const pireCasSansCalendrier = sansCalendrier(pireCas);

/** A run with the calendar's resolvers made for it, as a page passes them. */
const avecCalendrierNeuf = (monde: Monde) => genererPlanning(monde.demande, { ...monde.contexte, ...calendrier() });

// Cold: the first run of each case in the process, the realistic one first of all.
const froid: Record<string, number> = {};
for (const [nom, monde] of [["realistic", realiste], ["worst case", pireCas]] as [string, Monde][]) {
  const debut = performance.now();
  const { statistiques, alertes } = avecCalendrierNeuf(monde);
  froid[nom] = performance.now() - debut;
  console.info(
    `[bench] ${nom}: ${statistiques.totalActivitesPlanifiees} activities in ${statistiques.totalPlagesOuvertes} open slots;`,
    `alerts: ${alertes.map((a) => a.code).join(", ") || "none"}`,
  );
}

// The ratios of the targets, over a few hundred runs of each, printed once.
function moyenneMs(iterations: number, f: () => unknown): number {
  const debut = performance.now();
  for (let i = 0; i < iterations; i += 1) f();
  return (performance.now() - debut) / iterations;
}
{
  let lecture = 0;
  for (let i = 0; i < 100; i += 1) {
    const debut = performance.now();
    await Promise.all([listActivites(), loadActiviteMaterielMapping()]);
    lecture += performance.now() - debut;
  }
  lecture /= 100;
  const realisteMs = moyenneMs(100, () => avecCalendrierNeuf(realiste));
  const pireMs = moyenneMs(100, () => avecCalendrierNeuf(pireCas));
  const ligne = (nom: string, chaudMs: number, cible: number) =>
    console.info(
      `[bench] engine ${nom}, 30 days: cold (first run of the process) ${froid[nom]!.toFixed(2)} ms`,
      `(${(froid[nom]! / lecture).toFixed(2)}x the read); warm ${chaudMs.toFixed(2)} ms (mean of 100 runs,`,
      `${(chaudMs / lecture).toFixed(2)}x the read) — anchor: catalogue read ${lecture.toFixed(2)} ms; target warm ≤ ${cible.toFixed(1)}x the read`,
    );
  ligne("realistic", realisteMs, 0.3);
  ligne("worst case", pireMs, 1.0);
  // The runs above reuse the same records, whose words are worked out once. The first plan
  // after the page opens gets records just read, and the planning page reads its materials
  // again for each plan: both are measured here, without a target.
  const relus = (monde: Monde): Monde => ({
    demande: monde.demande,
    contexte: { ...monde.contexte, materielDispo: monde.contexte.materielDispo.map((m) => ({ ...m })) },
  });
  const materielsRelusMs = moyenneMs(50, () => avecCalendrierNeuf(relus(realiste)));
  const toutReluMs = moyenneMs(20, () => {
    const monde = relus(realiste);
    return avecCalendrierNeuf({ ...monde, contexte: { ...monde.contexte, catalogue: catalogue.map((a) => ({ ...a })) } });
  });
  console.info(
    `[bench] engine realistic with its materials just read ${materielsRelusMs.toFixed(2)} ms;`,
    `with the catalogue just read as well (first plan after the page opens) ${toutReluMs.toFixed(2)} ms`,
  );
}

describe(`planning 30 days on the ${source}`, () => {
  bench("read the catalogue and its material mapping through the data layer", async () => {
    await Promise.all([listActivites(), loadActiviteMaterielMapping()]);
  });

  bench("engine, realistic: 3 activity slots a day, 6 children, 100 materials", () => {
    avecCalendrierNeuf(realiste);
  });

  bench("engine alone, realistic, the calendar's answers looked up beforehand", () => {
    genererPlanning(realisteSansCalendrier.demande, realisteSansCalendrier.contexte);
  });

  bench("engine, worst case: 10 activity slots a day, 20 children, 500 materials", () => {
    avecCalendrierNeuf(pireCas);
  });

  bench("engine alone, worst case, the calendar's answers looked up beforehand", () => {
    genererPlanning(pireCasSansCalendrier.demande, pireCasSansCalendrier.contexte);
  });
});
