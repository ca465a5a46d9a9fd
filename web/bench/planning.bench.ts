import { bench, describe } from "vitest";
import { listActivites, loadActiviteMaterielMapping } from "../src/catalogue/activites";
import { insererActivites } from "../src/catalogue/testing";
import { getDb } from "../src/data/db";
import { genererPlanning } from "../src/planning/generation";
import { installTestHost } from "../src/test/hostAdapter";
import { catalogueDeReference, mondePireCas, mondeRealiste, sansCalendrier, type Monde } from "./monde";

// The engine runs on the page's only thread, right after the page has read its inputs: a
// run of 30 days should cost less than reading the catalogue through the data layer. All
// figures come from the same process, so they compare on the same machine. The engine is
// timed with the calendar's own resolvers, as the pages pass them, and alone, with their
// answers looked up beforehand. Run with
//   TZ=Europe/Paris npx vitest bench --run bench/planning.bench.ts

// Benchmarks run no hooks: the stand-in host is set up here and removed when the process ends.
const host = installTestHost();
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

for (const [nom, monde] of [["realistic", realiste], ["worst case", pireCas]] as [string, Monde][]) {
  const { statistiques, alertes } = genererPlanning(monde.demande, monde.contexte);
  console.info(
    `[bench] ${nom}: ${statistiques.totalActivitesPlanifiees} activities in ${statistiques.totalPlagesOuvertes} open slots;`,
    `alerts: ${alertes.map((a) => a.code).join(", ") || "none"}`,
  );
}

describe(`planning 30 days on the ${source}`, () => {
  bench("read the catalogue and its material mapping through the data layer", async () => {
    await Promise.all([listActivites(), loadActiviteMaterielMapping()]);
  });

  bench("engine, realistic: 3 activity slots a day, 6 children, 100 materials", () => {
    genererPlanning(realiste.demande, realiste.contexte);
  });

  bench("engine alone, realistic, the calendar's answers looked up beforehand", () => {
    genererPlanning(realisteSansCalendrier.demande, realisteSansCalendrier.contexte);
  });

  bench("engine, worst case: 10 activity slots a day, 20 children, 500 materials", () => {
    genererPlanning(pireCas.demande, pireCas.contexte);
  });

  bench("engine alone, worst case, the calendar's answers looked up beforehand", () => {
    genererPlanning(pireCasSansCalendrier.demande, pireCasSansCalendrier.contexte);
  });
});
