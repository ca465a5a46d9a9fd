import { describe, expect, it } from "vitest";
import {
  cursorsFileName,
  decodeCursorManifest,
  decodeJournalEntries,
  decodeJournalLines,
  encodeCursorManifest,
  encodeJournalEntries,
  journalSegmentName,
  parseCursorsFileName,
  parseJournalFileName,
  type JournalEntry,
} from "./journalFormat";

const U = "11111111-1111-4111-8111-111111111111";
const utf8 = (text: string) => new TextEncoder().encode(text);
const text = (bytes: Uint8Array) => new TextDecoder().decode(bytes);

const entry = (over: Partial<JournalEntry> = {}): JournalEntry => ({
  sourceId: 3,
  tableName: "enfants",
  rowId: `${U}:12`,
  op: "update",
  rowUpdatedAt: "2025-03-04T10:00:00.000Z",
  payload: { id: 12, prenom: "Léa" },
  ...over,
});

describe("journal lines", () => {
  it("writes members in their fixed order, one line feed after every line", () => {
    expect(text(encodeJournalEntries([]))).toBe("");
    expect(text(encodeJournalEntries([entry(), entry({ sourceId: 4, op: "delete", payload: {} })]))).toBe(
      `{"id":3,"table":"enfants","row_id":"${U}:12","op":"update","row_updated_at":"2025-03-04T10:00:00.000Z","payload":{"id":12,"prenom":"Léa"}}\n` +
        `{"id":4,"table":"enfants","row_id":"${U}:12","op":"delete","row_updated_at":"2025-03-04T10:00:00.000Z","payload":{}}\n`,
    );
  });

  it("writes the versions of a record's fields last, only when it has some, and reads back only well-formed ones", () => {
    const fieldClocks = { allergies: ["2025-03-04T09:00:00.000Z", U] as const };
    const line = text(encodeJournalEntries([entry({ fieldClocks })]));
    expect(line).toBe(
      `{"id":3,"table":"enfants","row_id":"${U}:12","op":"update","row_updated_at":"2025-03-04T10:00:00.000Z","payload":{"id":12,"prenom":"Léa"},` +
        `"field_clocks":{"allergies":["2025-03-04T09:00:00.000Z","${U}"]}}\n`,
    );
    expect(decodeJournalEntries(utf8(line)).entries).toEqual([entry({ fieldClocks })]);
    const damaged = line.replace(`"field_clocks":{"allergies":["2025-03-04T09:00:00.000Z","${U}"]}`, `"field_clocks":{"allergies":["hier"]}`);
    expect(decodeJournalEntries(utf8(damaged)).entries).toEqual([entry()]);
  });

  it("reads back what it wrote, multi-byte text included", () => {
    const list = [entry(), entry({ sourceId: 0, tableName: "settings", rowId: "saison.fetes", payload: { value: "ü€😀" } })];
    const bytes = encodeJournalEntries(list);
    expect(decodeJournalEntries(bytes)).toEqual({ entries: list, consumedBytes: bytes.length });
  });

  const good = '{"id":1,"table":"materiel","row_id":"x","op":"insert","row_updated_at":"2025-01-01T00:00:00Z","payload":{"nom":"Pâte"}}';
  it.each([
    ["no line feed at all", good, 0, 0],
    ["a partial last line", `${good}\n{"id":2,"tab`, 1, utf8(good).length + 1],
    ["blank lines", `\n   \n${good}\n\n`, 1, utf8(`\n   \n${good}\n\n`).length],
    ["a line that is not JSON", `{oops\n${good}\n`, 1, utf8(`{oops\n${good}\n`).length],
    ["an unknown operation", `${good.replace('"insert"', '"upsert"')}\n${good}\n`, 1, null],
    ["a clock that is no date", `${good.replace("2025-01-01T00:00:00Z", "hier")}\n${good}\n`, 1, null],
    ["a numeric row id", `${good.replace('"x"', "5")}\n${good}\n`, 1, null],
    ["a JSON array line", `[1,2]\n${good}\n`, 1, null],
  ])("skips %s and reads the rest", (_name, body, count, consumed) => {
    const bytes = utf8(body);
    const out = decodeJournalEntries(bytes);
    expect(out.entries).toHaveLength(count);
    expect(out.consumedBytes).toBe(consumed ?? bytes.length);
  });

  it("counts consumed bytes, not characters, and fills absent id and payload", () => {
    const line = '{"table":"settings","row_id":"é","op":"update","row_updated_at":"2025-01-01T00:00:00Z","payload":null}\n';
    const out = decodeJournalEntries(utf8(line + "{partial é"));
    expect(out.consumedBytes).toBe(utf8(line).length);
    expect(out.entries[0]).toMatchObject({ sourceId: 0, rowId: "é", payload: {} });
  });

  it("gives each entry, line by line, the byte just after its line", () => {
    const first = `${good.replace("Pâte", "Pâte à sel 😀")}\n`;
    const body = `${first}{oops\n\n${good}\n{"id":2,"tab`;
    const lines = decodeJournalLines(utf8(body));
    expect(lines.map((l) => l.entry)).toEqual(decodeJournalEntries(utf8(body)).entries);
    expect(lines.map((l) => l.end)).toEqual([utf8(first).length, utf8(`${first}{oops\n\n${good}\n`).length]);
  });
});

describe("file names", () => {
  it.each([
    [`journal-${U}.000000000007.ndjson`, { deviceUuid: U, seq: 7 }],
    [`journal-${U}.123456789012345.ndjson`, { deviceUuid: U, seq: 123456789012345 }],
    [`journal-${U}.1234567890123456.ndjson`, null],
    [`journal-${U}.ndjson`, { deviceUuid: U, seq: null }],
    ["journal-a.b.ndjson", null],
    [`cursors-${U}.json`, null],
    [`journal-${U}.000000000007.ndjson.tmp`, null],
  ])("%s reads as %j", (name, parsed) => {
    expect(parseJournalFileName(name)).toEqual(parsed);
  });

  it("writes segment and manifest names with sanitised device ids", () => {
    expect(journalSegmentName(U, 7)).toBe(`journal-${U}.000000000007.ndjson`);
    expect(journalSegmentName("../x y", 1)).toBe("journal-___x_y.000000000001.ndjson");
    expect(cursorsFileName("a/b")).toBe("cursors-a_b.json");
    expect(parseCursorsFileName(cursorsFileName(U))).toBe(U);
    expect(parseCursorsFileName(`journal-${U}.ndjson`)).toBeNull();
    expect(() => journalSegmentName(U, 0)).toThrow(RangeError);
  });
});

describe("cursor manifest", () => {
  it("round-trips and drops acknowledgements that are not whole numbers of at least 0", () => {
    const bytes = encodeCursorManifest({ version: 1, deviceUuid: U, acked: { A: 3 } });
    expect(text(bytes)).toBe(`{"version":1,"deviceUuid":"${U}","acked":{"A":3}}`);
    const odd = utf8(`{"version":1,"deviceUuid":"${U}","acked":{"A":3,"B":-1,"C":2.5,"D":"4"}}`);
    expect(decodeCursorManifest(odd)?.acked).toEqual({ A: 3 });
  });

  it.each([
    ["not JSON", "{"],
    ["another version", '{"version":2,"deviceUuid":"u","acked":{}}'],
    ["no device id", '{"version":1,"acked":{}}'],
    ["acked as a list", '{"version":1,"deviceUuid":"u","acked":[]}'],
  ])("reads %s as absent", (_name, body) => {
    expect(decodeCursorManifest(utf8(body))).toBeNull();
  });
});
