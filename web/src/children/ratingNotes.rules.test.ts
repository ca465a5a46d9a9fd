import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { getDb } from "../data/db";
import { withTestHost } from "../test/withTestHost";
import { NOTE_MAX_CARACTERES, ratingRepo } from "./ratings";

// Notes cut to their limit must stay readable text: a cut never leaves half a character.

const host = withTestHost();

beforeEach(async () => {
  await getDb();
  host
    .sqlite()
    .prepare("INSERT INTO enfants (prenom, date_naissance, jours_presence_json, date_creation) VALUES ('Léa', '2023-01-01', '[]', 'x')")
    .run();
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});

afterEach(() => vi.restoreAllMocks());

const note = () => (host.sqlite().prepare("SELECT note FROM ratings").get() as { note: string }).note;
const loneSurrogate = /[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/;

const cle = { enfantId: 1, planningDate: "2026-03-02", plageId: 7, activiteId: "ACT001" };

describe("cutting a long note", () => {
  it.each([
    ["plain letters", "é".repeat(250), "é".repeat(200)],
    ["an emoji across the limit", `${"a".repeat(199)}😀 la suite`, "a".repeat(199)],
    ["an emoji just inside the limit", `${"a".repeat(198)}😀 la suite`, `${"a".repeat(198)}😀`],
    ["emojis only", "🌼".repeat(150), "🌼".repeat(100)],
  ])("%s", async (_cas, texte, attendu) => {
    for (const ecrire of [
      () => ratingRepo.upsert({ ...cle, value: "LOVED", note: texte }),
      () => ratingRepo.upsertNote({ ...cle, note: texte }),
    ]) {
      await ecrire();
      expect(note()).toBe(attendu);
      expect(note()).not.toMatch(loneSurrogate);
      expect(note().length).toBeLessThanOrEqual(NOTE_MAX_CARACTERES);
    }
  });
});
