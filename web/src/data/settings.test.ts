import { expect, it } from "vitest";
import { withTestHost } from "../test/withTestHost";
import { deleteSettings, getSettings, setSettings } from "./settings";

const host = withTestHost();

it("gives nothing for a missing key and for a stored NULL", async () => {
  expect(await getSettings("t.absent")).toBeNull();
  await setSettings("t.nul", "x");
  host.sqlite().prepare("UPDATE settings SET value = NULL WHERE key = 't.nul'").run();
  expect(await getSettings("t.nul")).toBeNull();
});

it("keeps one row with the latest value, text kept as it is", async () => {
  await setSettings("t.k", "premier");
  await setSettings("t.k", '{"a":[1,2]} é');
  expect(await getSettings("t.k")).toBe('{"a":[1,2]} é');
  const count = host.sqlite().prepare("SELECT count(*) AS n FROM settings WHERE key = 't.k'").get() as { n: number };
  expect(count.n).toBe(1);
});

it("deletes a key, and deleting a missing key is no error", async () => {
  await setSettings("t.d", "1");
  await deleteSettings("t.d");
  expect(await getSettings("t.d")).toBeNull();
  await expect(deleteSettings("t.d")).resolves.toBeUndefined();
});

it("reads a row seeded by the migrations", async () => {
  expect(await getSettings("report.theme_default")).toBe("doux-pastel");
});
