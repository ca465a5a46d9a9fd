import { beforeEach, describe, expect, it } from "vitest";
import { getDb } from "../data/db";
import { connectCloud, DEVICE_U, outboxRows, resetSyncCaches } from "../test/syncSupport";
import { withTestHost } from "../test/withTestHost";
import { photosMomentRepo as repo, TropDePhotosError, type NouvellePhoto } from "./photosMoment";

const host = withTestHost();

beforeEach(async () => {
  resetSyncCaches();
  await getDb();
});

const FICHIER = "photos/0f8e2c1a-3b4d-4e5f-8a9b-0c1d2e3f4a5b.jpg";
const photo = (plageId: number | null, extra: Partial<NouvellePhoto> = {}): NouvellePhoto => ({
  enfantId: 3,
  date: "2026-03-14",
  plageId,
  activiteId: plageId === null ? null : "ACT001",
  photoPath: FICHIER,
  ...extra,
});
const count = () => (host.sqlite().prepare("SELECT count(*) AS n FROM photos_moment").get() as { n: number }).n;

describe("the limit of two photos per child, day and slot", () => {
  it.each<[string, (number | null)[], NouvellePhoto, boolean]>([
    ["third for slot 5", [5, 5], photo(5), false],
    ["third for slot 5, first for slot 6", [5, 5], photo(6), true],
    ["third without a slot", [null, null], photo(null), false],
    ["a slot after two without", [null, null], photo(5), true],
    ["same slot, another child", [5, 5], photo(5, { enfantId: 4 }), true],
    ["same slot, another day", [5, 5], photo(5, { date: "2026-03-15" }), true],
  ])("%s", async (_, avant, nouvelle, acceptee) => {
    for (const p of avant) await repo.ajouterPhoto(photo(p));
    const essai = repo.ajouterPhoto(nouvelle);
    if (acceptee) {
      await expect(essai).resolves.toMatchObject({ plageId: nouvelle.plageId, inclureCompteRendu: true, updatedAt: null });
    } else {
      await expect(essai).rejects.toSatisfy(
        (e) =>
          e instanceof TropDePhotosError &&
          e.max === 2 &&
          e.message === "[photos-moment.repo] 2 photos maximum pour cette activité",
      );
      expect(count()).toBe(avant.length);
    }
  });
});

describe("checks before any statement", () => {
  it.each<[string, () => Promise<unknown>, string]>([
    ["add with DD/MM/YYYY", () => repo.ajouterPhoto(photo(1, { date: "14/03/2026" })), "date format invalide : 14/03/2026"],
    ["list of a child", () => repo.listPourEnfantEtJour(3, "14/03/2026"), "date format invalide"],
    ["list of a day", () => repo.listPourJour("2026-3-14"), "date format invalide"],
    ["purge", () => repo.purgePhotosAvant("hier"), "date format invalide"],
    ["empty path", () => repo.ajouterPhoto(photo(1, { photoPath: "   " })), "photo vide"],
    ["a path outside the photos folder", () => repo.ajouterPhoto(photo(1, { photoPath: "../grelune.db" })), "refusée"],
    ["an SVG inline picture", () => repo.ajouterPhoto(photo(1, { photoPath: "data:image/svg+xml;base64,PHN2Zz4=" })), "refusée"],
  ])("%s is refused", async (_, action, message) => {
    const avant = host.callsOf("plugin:sql|execute").length;
    await expect(action()).rejects.toThrow(message);
    expect(host.callsOf("plugin:sql|execute").length).toBe(avant);
  });
});

describe("captions, inclusion, deletion and their journal", () => {
  it("trims captions on change (blank is NULL), keeps the given one on add, and journals each change", async () => {
    await connectCloud(host);
    const p = await repo.ajouterPhoto(photo(5, { legende: " au parc " }));
    expect(p.legende).toBe(" au parc ");
    await repo.setLegende(p.id, " goûter ");
    expect((await repo.listPourEnfantEtJour(3, "2026-03-14"))[0]).toMatchObject({ legende: "goûter" });
    await repo.setLegende(p.id, "   ");
    await repo.setInclusion(p.id, false);
    const [lu] = await repo.listPourEnfantEtJour(3, "2026-03-14");
    expect(lu).toMatchObject({ legende: null, inclureCompteRendu: false });
    expect(lu!.updatedAt).not.toBeNull();
    await repo.supprimer(p.id);
    expect(await repo.listPourJour("2026-03-14")).toEqual([]);

    const journal = outboxRows(host);
    expect(journal.map((o) => o.op)).toEqual(["insert", "update", "update", "update", "delete"]);
    // The file is not in the test's data folder: the picture is left out of the payload.
    expect(journal[0]!.payload).toEqual({
      enfant_sync_id: `${DEVICE_U}:3`,
      date: "2026-03-14",
      plage_id: 5,
      activite_id: "ACT001",
      legende: " au parc ",
      inclure_compte_rendu: 1,
      created_at: p.createdAt,
    });
    expect(journal[3]!.payload).toMatchObject({ legende: null, inclure_compte_rendu: 0 });
    expect(journal[3]!.row_updated_at).toBe(lu!.updatedAt);
  });

  it("changes and journals nothing for an id that does not exist", async () => {
    await connectCloud(host);
    await repo.setLegende(99, "x");
    await repo.setInclusion(99, true);
    expect(outboxRows(host)).toEqual([]);
  });

  it("lists a day by child then id", async () => {
    const a = await repo.ajouterPhoto(photo(1, { enfantId: 4 }));
    const b = await repo.ajouterPhoto(photo(1, { enfantId: 3 }));
    const c = await repo.ajouterPhoto(photo(2, { enfantId: 3 }));
    expect((await repo.listPourJour("2026-03-14")).map((p) => p.id)).toEqual([b.id, c.id, a.id]);
  });
});

describe("purges", () => {
  it.each<[string, string[], string, number]>([
    ["nothing before the first photo", ["2026-03-14"], "2026-03-01", 0],
    ["strictly before the day", ["2026-03-12", "2026-03-13", "2026-03-14"], "2026-03-13", 1],
  ])("%s", async (_, dates, avant, retirees) => {
    for (const date of dates) await repo.ajouterPhoto(photo(null, { date }));
    const deletes = () => host.callsOf("plugin:sql|execute").filter((c) => String(c.args.query).startsWith("DELETE"));
    expect(await repo.purgePhotosAvant(avant)).toBe(retirees);
    expect(deletes()).toHaveLength(retirees > 0 ? 1 : 0);
    expect(count()).toBe(dates.length - retirees);
  });

  it("keeps 30 days: a photo of 30 days ago stays, one of 31 goes", async () => {
    await repo.ajouterPhoto(photo(null, { date: "2026-02-12" }));
    await repo.ajouterPhoto(photo(null, { date: "2026-02-11" }));
    expect(await repo.purgeRetention(new Date(2026, 2, 14, 9))).toBe(1);
    expect((await repo.listPourJour("2026-02-12")).length).toBe(1);
  });
});
