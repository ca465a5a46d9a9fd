import { readdirSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { bench, describe } from "vitest";
import type { Activite } from "../src/catalogue/types";
import { addDays, toDateKey } from "../src/data/dates";
import {
  activitesDeLaSaison,
  correspondancesDuCatalogue,
  filtreAge,
  filtreAllergenes,
  filtreDuree,
  filtreEnergie,
  filtreFenetreSaison,
  filtreGroupe,
  filtreLieu,
  filtreMateriel,
} from "../src/planning/filtres";
import { indexInventaire } from "../src/planning/preparation";
import { isAucunMateriel, MATERIEL_STOP_WORDS, singularize, tokenizeMateriel } from "../src/planning/texte";
import type { EnfantPresent, HumeurGroupe, MeteoPlanning } from "../src/planning/types";

// The filters as a planning run calls them: the whole catalogue against every activity slot
// of 30 days, with a realistic inventory of 300 materials. Run with
//   TZ=Europe/Paris npx vitest bench --run bench/filtres.bench.ts

const DATA = resolve(import.meta.dirname, "../src/catalogue/data");
const CATALOGUE: Activite[] = readdirSync(DATA)
  .filter((name) => name.endsWith(".json"))
  .sort()
  .flatMap((name) => JSON.parse(readFileSync(join(DATA, name), "utf8")) as Activite[]);

const NOMS = [
  "pinceau", "coussin", "tapis", "bassine", "cerceau", "foulard", "balle", "ballon", "gobelet", "cuillère",
  "entonnoir", "passoire", "seau", "pelle", "râteau", "arrosoir", "panier", "boîte", "bouteille", "rouleau",
  "éponge", "tampon", "crayon", "feutre", "craie", "gouache", "papier", "carton", "ciseaux", "colle",
  "livre", "imagier", "marionnette", "poupée", "dînette", "casserole", "cube", "puzzle", "encastrement", "perle",
  "tunnel", "toboggan", "xylophone", "tambourin", "maracas", "grelot", "clochette", "miroir", "lampe", "drap",
  "pâte", "semoule", "graine", "pomme de pin", "marron", "feuille", "galet", "coquillage", "plume", "ruban",
];
const QUALITES = ["rouge", "en bois", "géant", "souple", "sonore"];

// 300 distinct names from 60 objects and 5 qualities, as a childminder would type them.
const INVENTAIRE = NOMS.flatMap((nom, i) =>
  QUALITES.map((qualite, j) => ({ id: i * QUALITES.length + j + 1, nom: `${nom} ${qualite}` })),
);

const ENFANTS: EnfantPresent[] = [
  { id: 1, prenom: "Léa", date_naissance: "2024-02-11", jours_presence: [], demi_journees: {}, allergies: "œufs" },
  { id: 2, prenom: "Noé", date_naissance: "2023-09-30", jours_presence: [], demi_journees: {} },
  { id: 3, prenom: "Inès", date_naissance: "2025-01-05", jours_presence: [], demi_journees: {}, allergies: "arachide, lait" },
  { id: 4, prenom: "Tom", date_naissance: null, jours_presence: [], demi_journees: {} },
];
const PLAGES = [
  { heure_debut: "09:30", heure_fin: "10:15" },
  { heure_debut: "10:30", heure_fin: "11:15" },
  { heure_debut: "15:30", heure_fin: "16:30" },
];
const METEOS: MeteoPlanning[] = ["favorable", "pluie", "froid"];
const HUMEURS: HumeurGroupe[] = ["normal", "fatigues", "energiques", "patraque", "tout-dedans"];
const JOURS = Array.from({ length: 30 }, (_, i) => toDateKey(addDays(new Date(2026, 9, 1), i)));
const MAPPING = new Map([["ACT001", [1, 2]]]);

type Filtre = (a: Activite, m: readonly { id: number; nom: string }[]) => boolean;

/** One run: every filter for every activity of every slot; the count keeps the work alive. */
function run(catalogue: readonly Activite[], inventaire: readonly { id: number; nom: string }[], materiel: Filtre): number {
  // The season's materials: the first 60 at hand are autumn ones.
  const deSaison = inventaire.slice(0, 60).map((m) => ({ ...m, saisons: ["automne" as const] }));
  const correspondances = correspondancesDuCatalogue(catalogue, indexInventaire(deSaison), MAPPING);
  let gardees = activitesDeLaSaison(catalogue, correspondances, deSaison, "automne").size;
  JOURS.forEach((jour, d) => {
    const meteo = METEOS[d % METEOS.length]!;
    const humeur = HUMEURS[d % HUMEURS.length]!;
    PLAGES.forEach((plage, p) => {
      const enfants = ENFANTS.slice(0, 2 + ((d + p) % 3));
      for (const a of catalogue) {
        if (
          filtreAge(a, enfants) &&
          filtreGroupe(a, enfants) &&
          filtreDuree(a, plage) &&
          filtreLieu(a, meteo, humeur) &&
          filtreEnergie(a, humeur) &&
          filtreAllergenes(a, enfants) &&
          materiel(a, inventaire) &&
          filtreFenetreSaison(a, jour)
        ) {
          gardees += 1;
        }
      }
    });
  });
  return gardees;
}

const filtrePrepare: Filtre = (a, m) => filtreMateriel(a, m, MAPPING);

// What the material filter costs when nothing is kept between calls: every call folds and
// cuts the activity's text and all 300 names again.
const filtreNaif: Filtre = (a, m) => {
  const ids = MAPPING.get(a.id);
  if (ids?.length) return ids.every((id) => m.some((x) => x.id === id));
  if (isAucunMateriel(a.materiel_texte)) return true;
  const requis = tokenizeMateriel(a.materiel_texte).filter((t) => !MATERIEL_STOP_WORDS.has(t));
  if (requis.length === 0) return true;
  const noms = new Set(m.flatMap((x) => tokenizeMateriel(x.nom).map(singularize)));
  return requis.some((t) => noms.has(singularize(t)));
};

const frais = () => ({
  catalogue: CATALOGUE.map((a) => ({ ...a })),
  inventaire: INVENTAIRE.map((m) => ({ ...m })),
});
const chaud = frais();

describe(`${CATALOGUE.length} activities × ${INVENTAIRE.length} materials × ${JOURS.length} days × ${PLAGES.length} slots`, () => {
  bench("one planning run, texts prepared during the run", () => {
    const { catalogue, inventaire } = frais();
    run(catalogue, inventaire, filtrePrepare);
  });

  bench("one planning run, texts already prepared", () => {
    run(chaud.catalogue, chaud.inventaire, filtrePrepare);
  });

  bench("one planning run, nothing kept between calls", () => {
    const { catalogue, inventaire } = frais();
    run(catalogue, inventaire, filtreNaif);
  }, { iterations: 2, time: 0, warmupIterations: 0, warmupTime: 0 });
});
