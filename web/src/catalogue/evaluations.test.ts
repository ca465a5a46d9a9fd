import { afterEach, describe, expect, it, vi } from "vitest";
import { getDb } from "../data/db";
import { withTestHost } from "../test/withTestHost";
import { addEvaluation, getEvaluation } from "./evaluations";

const host = withTestHost();

afterEach(() => {
  vi.useRealTimers();
});

describe("evaluations on the real database", () => {
  it("adds rows and gives the latest of an activity and day", async () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date("2026-03-02T16:00:00.000Z"));
    await addEvaluation({ activite_id: "ACT001", date: "2026-03-02", evaluation: "bien", enfants_concernes: [1, 2] });
    vi.setSystemTime(new Date("2026-03-02T17:00:00.000Z"));
    await addEvaluation({ activite_id: "ACT001", date: "2026-03-02", evaluation: "super", enfants_concernes: [2] });
    await addEvaluation({ activite_id: "ACT001", date: "2026-03-03", evaluation: "non_fait", enfants_concernes: [] });
    await addEvaluation({ activite_id: "ACT002", date: "2026-03-02", evaluation: "pas_adapte", enfants_concernes: [] });
    expect(await getEvaluation("ACT001", "2026-03-02")).toEqual({
      id: 2,
      activite_id: "ACT001",
      date: "2026-03-02",
      evaluation: "super",
      enfants_concernes: [2],
      date_evaluation: "2026-03-02T17:00:00.000Z",
    });
    const count = host.sqlite().prepare("SELECT count(*) AS n FROM evaluations").get() as { n: number };
    expect(count.n).toBe(4);
  });

  it("settles two evaluations of the same instant by the later row", async () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date("2026-03-02T16:00:00.000Z"));
    for (const evaluation of ["bien", "super", "pas_adapte"] as const) {
      await addEvaluation({ activite_id: "ACT001", date: "2026-03-02", evaluation, enfants_concernes: [] });
    }
    expect((await getEvaluation("ACT001", "2026-03-02"))?.evaluation).toBe("pas_adapte");
  });

  it("gives nothing for an activity and day never evaluated", async () => {
    await addEvaluation({ activite_id: "ACT001", date: "2026-03-02", evaluation: "bien", enfants_concernes: [] });
    expect(await getEvaluation("ACT001", "2026-03-01")).toBeUndefined();
  });

  it.each([
    [null, []],
    ["oops", []],
    ['{"0":1}', []],
    ['[3, "4", null, 5.5, 7]', [3, 5.5, 7]],
  ])("reads the children %j as %j", async (json, enfants) => {
    await getDb();
    host
      .sqlite()
      .prepare("INSERT INTO evaluations (activite_id, date, evaluation, enfants_concernes_json, date_evaluation) VALUES ('A', 'd', 'bien', ?, 'x')")
      .run(json);
    expect((await getEvaluation("A", "d"))?.enfants_concernes).toEqual(enfants);
  });
});
