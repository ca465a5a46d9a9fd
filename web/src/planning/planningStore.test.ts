import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { getDb } from "../data/db";
import { connectCloud, outboxRows, resetSyncCaches } from "../test/syncSupport";
import { trackWrite } from "../sync/trackWrite";
import { withTestHost } from "../test/withTestHost";
import type { PlagePlanifiee, ResultatPlanning } from "./modele";
import { getPlanningDay, listPlanningRange, recentActiviteIds, savePlanningDay, savePlanningRun } from "./planningStore";

// The real outbox recorder, watched: it records only while an account is connected.
vi.mock("../sync/trackWrite", async (importOriginal) => {
  const vrai = await importOriginal<typeof import("../sync/trackWrite")>();
  return { ...vrai, trackWrite: vi.fn(vrai.trackWrite) };
});

const host = withTestHost();

beforeEach(() => {
  resetSyncCaches();
  vi.mocked(trackWrite).mockReset(); // back to the real recorder
  vi.useFakeTimers({ toFake: ["Date"] });
});

afterEach(() => {
  vi.useRealTimers();
  window.localStorage.clear();
});

const a = (instant: string) => vi.setSystemTime(new Date(instant));

function plages(...ids: (string | null)[]): PlagePlanifiee[] {
  return ids.map((activiteId, i) => ({
    plageHoraireId: i + 1,
    heureDebut: "09:30",
    heureFin: "10:30",
    type: "activite_dirigee",
    nom: `plage ${i + 1}`,
    ...(activiteId
      ? {
          activite: {
            activiteId,
            titre: activiteId,
            themes: ["creatif"],
            enfantsConcernes: [1],
            duree: 30,
            materielRequis: [],
            raisonsDuChoix: ["thème creatif"],
          },
        }
      : {}),
  }));
}

const STATS = {
  totalActivitesPlanifiees: 2,
  totalPlagesOuvertes: 3,
  repartitionThemes: { creatif: 2 },
  dureeMinutesActivites: 60,
  joursAvecExterieur: 0,
};
const T0 = "2026-03-01T08:00:00.000Z";

function run(...jours: [string, PlagePlanifiee[]][]): ResultatPlanning {
  return { joursPlanifies: jours.map(([date, p]) => ({ date, plages: p })), statistiques: STATS, alertes: [] };
}

interface Ligne {
  id: number;
  date: string;
  profil_id: number;
  plages_json: string;
  statistiques_json: string | null;
  contexte_json: string | null;
  date_generation: string;
}
const lignes = () => host.sqlite().prepare("SELECT * FROM planning ORDER BY id").all() as Ligne[];
const activitesDe = (p: { jour: { plages: PlagePlanifiee[] } } | null) =>
  p?.jour.plages.map((x) => x.activite?.activiteId ?? null);
const premiereActivite = (l: Ligne) => (JSON.parse(l.plages_json) as PlagePlanifiee[])[0]?.activite?.activiteId;

describe("saving", () => {
  it("stores a run as one generation per day, its journal entries in the same transaction", async () => {
    a(T0);
    await connectCloud(host);
    const jours: [string, PlagePlanifiee[]][] = [
      ["2026-03-02", plages("A", "B")],
      ["2026-03-03", plages(null)],
    ];
    await savePlanningRun(4, run(...jours), { source: "planning-page" });

    expect(lignes().map(({ id: _, ...l }) => ({ ...l, plages_json: JSON.parse(l.plages_json) as unknown }))).toEqual(
      jours.map(([date, p]) => ({
        date,
        profil_id: 4,
        plages_json: p,
        statistiques_json: JSON.stringify(STATS),
        contexte_json: '{"source":"planning-page"}',
        date_generation: T0,
      })),
    );
    expect(outboxRows(host)).toMatchObject(
      jours.map(([date, p]) => ({
        table_name: "planning",
        row_id: date,
        op: "update",
        row_updated_at: T0,
        payload: { date, profil_id: 4, plages: p },
      })),
    );
    expect(vi.mocked(trackWrite)).not.toHaveBeenCalled(); // no write of its own after the run
  });

  it("leaves the previous plans and the outbox as they were when a run fails part-way", async () => {
    a("2026-03-01T08:00:00.000Z");
    await connectCloud(host);
    await savePlanningRun(1, run(["2026-03-02", plages("ANCIEN")], ["2026-03-03", plages("ANCIEN")]), {});
    a("2026-03-20T08:00:00.000Z");
    await savePlanningDay(1, "2026-03-02", plages("REFAIT")); // leaves an old generation to purge
    const avant = { lignes: lignes(), outbox: outboxRows(host) };
    host
      .sqlite()
      .exec(
        "CREATE TEMP TRIGGER panne BEFORE INSERT ON planning WHEN NEW.date = '2026-03-03' " +
          "BEGIN SELECT RAISE(ABORT, 'disque plein'); END",
      );

    await expect(
      savePlanningRun(1, run(["2026-03-02", plages("NOUVEAU")], ["2026-03-03", plages("NOUVEAU")]), {}),
    ).rejects.toThrow("disque plein");
    expect({ lignes: lignes(), outbox: outboxRows(host) }).toEqual(avant);
  });

  it("stores one day without statistics nor context, and the other device hears of it", async () => {
    a(T0);
    await connectCloud(host);
    await savePlanningDay(2, "2026-03-02", plages("A"));
    expect(lignes()).toMatchObject([
      { date: "2026-03-02", profil_id: 2, statistiques_json: null, contexte_json: null, date_generation: T0 },
    ]);
    expect(outboxRows(host)).toMatchObject([
      {
        table_name: "planning",
        row_id: "2026-03-02",
        op: "update",
        row_updated_at: T0,
        payload: { date: "2026-03-02", profil_id: 2, plages: plages("A") },
      },
    ]);
  });
});

describe("reading the newest generation", () => {
  it("keeps every generation of a date and reads only the last", async () => {
    for (const [heure, id] of [["08", "A"], ["09", "B"], ["10", "C"]] as const) {
      a(`2026-03-01T${heure}:00:00.000Z`);
      await savePlanningDay(1, "2026-03-02", plages(id));
    }
    expect(lignes()).toHaveLength(3);
    expect(activitesDe(await getPlanningDay("2026-03-02"))).toEqual(["C"]);
    expect((await listPlanningRange("2026-03-02", "2026-03-02")).map(activitesDe)).toEqual([["C"]]);
  });

  it("lets the later row win between two generations of the same instant", async () => {
    a(T0);
    await savePlanningDay(1, "2026-03-02", plages("A"));
    await savePlanningDay(1, "2026-03-02", plages("B"));
    expect(activitesDe(await getPlanningDay("2026-03-02"))).toEqual(["B"]);
    expect((await listPlanningRange("2026-03-01", "2026-03-03")).map(activitesDe)).toEqual([["B"]]);
    expect(await recentActiviteIds("2026-03-03")).toEqual(new Set(["B"]));
  });

  it("reads a range with both ends, in date order, and a holiday as an empty day", async () => {
    a(T0);
    await savePlanningRun(
      1,
      run(["2026-03-05", plages("E")], ["2026-03-02", plages("B")], ["2026-03-06", plages("F")]),
      {},
    );
    await savePlanningDay(1, "2026-03-01", plages("Z"));
    await savePlanningDay(1, "2026-03-03", []);
    const plans = await listPlanningRange("2026-03-02", "2026-03-05");
    expect(plans.map((p) => [p.date, p.jour.date, activitesDe(p)])).toEqual([
      ["2026-03-02", "2026-03-02", ["B"]],
      ["2026-03-03", "2026-03-03", []],
      ["2026-03-05", "2026-03-05", ["E"]],
    ]);
    expect(await getPlanningDay("2026-03-03")).toMatchObject({ profil_id: 1, jour: { plages: [] } });
    expect(await getPlanningDay("2026-03-04")).toBeNull();
  });

  it("fails the read of a day whose slots cannot be read", async () => {
    a(T0);
    await savePlanningDay(1, "2026-03-02", plages("A"));
    host.sqlite().prepare("UPDATE planning SET plages_json = ? WHERE date = ?").run('[{"plageHoraireId":', "2026-03-02");
    await expect(getPlanningDay("2026-03-02")).rejects.toThrow("[planning.repo]");
    await expect(listPlanningRange("2026-03-01", "2026-03-31")).rejects.toThrow("[planning.repo]");
  });

  it("passes a database failure on", async () => {
    await getDb();
    host.failNext("plugin:sql|select", "disque illisible");
    await expect(listPlanningRange("2026-03-01", "2026-03-31")).rejects.toThrow("disque illisible");
  });
});

describe("the purge", () => {
  it("deletes superseded generations older than seven days and keeps each date's newest", async () => {
    a("2026-03-01T10:00:00.000Z");
    await savePlanningDay(1, "2026-03-02", plages("ancien"));
    await savePlanningDay(1, "2026-03-05", plages("jamais-refait"));
    a("2026-03-02T10:00:00.000Z");
    await savePlanningDay(1, "2026-03-02", plages("nouveau"));

    // Seven days less one hour after the old version: it stays.
    a("2026-03-08T09:00:00.000Z");
    await savePlanningRun(1, run(["2026-03-09", plages("X")]), {});
    expect(lignes().map(premiereActivite)).toEqual(["ancien", "jamais-refait", "nouveau", "X"]);

    a("2026-03-09T12:00:00.000Z");
    await savePlanningRun(1, run(["2026-03-10", plages("Y")]), {});
    expect(lignes().map(premiereActivite)).toEqual(["jamais-refait", "nouveau", "X", "Y"]);
  });

  it("keeps the later of two old generations of the same instant", async () => {
    a("2026-03-01T10:00:00.000Z");
    await savePlanningDay(1, "2026-03-02", plages("A"));
    await savePlanningDay(1, "2026-03-02", plages("B"));
    a("2026-03-20T10:00:00.000Z");
    await savePlanningRun(1, run(["2026-03-21", plages("C")]), {});
    expect(lignes().map((l) => [l.date, premiereActivite(l)])).toEqual([
      ["2026-03-02", "B"],
      ["2026-03-21", "C"],
    ]);
  });
});

describe("recentActiviteIds", () => {
  it("collects the newest activities of the 30 days before the date, skipping what cannot be read", async () => {
    a(T0);
    await savePlanningDay(1, "2026-02-28", plages("AVANT"));
    await savePlanningDay(1, "2026-03-01", plages("PREMIER", null));
    await savePlanningDay(1, "2026-03-10", plages("REMPLACE"));
    await savePlanningDay(1, "2026-03-12", plages("ILLISIBLE"));
    await savePlanningDay(1, "2026-03-15", []);
    await savePlanningDay(1, "2026-03-30", plages("DERNIER"));
    await savePlanningDay(1, "2026-03-31", plages("LE_JOUR"));
    a("2026-03-02T08:00:00.000Z");
    await savePlanningDay(1, "2026-03-10", plages("GARDE"));
    host.sqlite().prepare("UPDATE planning SET plages_json = 'pas du json' WHERE date = ?").run("2026-03-12");

    expect(await recentActiviteIds("2026-03-31")).toEqual(new Set(["PREMIER", "GARDE", "DERNIER"]));
  });
});
