import { describe, expect, it } from "vitest";
import { canonicalValue, decideLastWriterWins, payloadsEquivalent } from "./mergeRules";

const A = "aaaaaaaa-0000-4000-8000-000000000000";
const B = "bbbbbbbb-0000-4000-8000-000000000000";
const T = "2025-03-04T10:00:00.000Z";

describe("last writer wins", () => {
  it.each([
    ["no local clock", "2020-01-01T00:00:00.000Z", null, B, A, "apply_remote"],
    ["remote one millisecond later", "2025-03-04T10:00:00.001Z", T, B, A, "apply_remote"],
    ["local one millisecond later", T, "2025-03-04T10:00:00.001Z", B, A, "keep_local_and_record"],
    ["same instant written differently", "2025-03-04T11:00:00+01:00", T, A, A, "noop"],
    ["equal, remote device greater", T, T, B, A, "apply_remote"],
    ["equal, local device greater", T, T, A, B, "keep_local_and_record"],
    ["equal, same device", T, T, A, A, "noop"],
    ["equal, remote device unknown", T, T, "", A, "noop"],
    ["remote clock unreadable", "hier", T, B, A, "keep_local_and_record"],
    ["remote clock unreadable, no local clock", "hier", null, B, A, "apply_remote"],
    ["local clock unreadable", T, "n/a", A, B, "apply_remote"],
    ["both unreadable", "x", "y", B, A, "keep_local_and_record"],
  ] as const)("%s", (_name, remote, local, remoteDevice, localDevice, kind) => {
    expect(
      decideLastWriterWins({ remoteUpdatedAt: remote, localUpdatedAt: local, remoteDeviceUuid: remoteDevice, localDeviceUuid: localDevice }),
    ).toBe(kind);
  });

  it("decides the same on both devices for equal clocks", () => {
    const onA = decideLastWriterWins({ remoteUpdatedAt: T, localUpdatedAt: T, remoteDeviceUuid: B, localDeviceUuid: A });
    const onB = decideLastWriterWins({ remoteUpdatedAt: T, localUpdatedAt: T, remoteDeviceUuid: A, localDeviceUuid: B });
    expect([onA, onB]).toEqual(["apply_remote", "keep_local_and_record"]);
  });
});

describe("keep-local equivalence", () => {
  const lea = {
    id: 4,
    prenom: "Léa",
    est_archive: 1,
    jours_presence_json: '["mardi","lundi"]',
    demi_journees_json: '{"lundi":"matin"}',
    date_creation: "2024-01-01T00:00:00.000Z",
    photo_path: "photos/x.jpg",
  };
  it.each([
    ["_json columns against structures, booleans, sorted lists", lea, { prenom: "Léa", est_archive: true, jours_presence: ["lundi", "mardi"], demi_journees: { lundi: "matin" } }, true],
    ["ids, times and pictures ignored", lea, { id: 99, prenom: "Léa", updated_at: "x", date_creation: "y", photo_path: "data:image/jpeg;base64,AA", enfant_sync_id: "V:1" }, true],
    ["a field only the local row has", lea, { prenom: "Léa" }, true],
    ["a remote field the local row lacks, not null", lea, { prenom: "Léa", allergies: "arachide" }, false],
    ["a remote field the local row lacks, null", lea, { prenom: "Léa", allergies: null }, true],
    ["a different value", lea, { prenom: "Lou" }, false],
    ["false against 1", lea, { est_archive: false }, false],
    ["a list of objects keeps its order", { plages_json: '[{"a":1},{"a":2}]' }, { plages: [{ a: 2 }, { a: 1 }] }, false],
    ["object keys in any order", { plages_json: '[{"b":2,"a":1}]' }, { plages: [{ a: 1, b: 2 }] }, true],
    ["text that is not JSON stays text", { notes_json: "{oops" }, { notes: "{oops" }, true],
    ["no local row against a payload", null, { prenom: "Léa" }, false],
    ["no local row against null", null, null, true],
    ["an empty remote payload", lea, {}, true],
  ])("%s", (_name, local, remote, equivalent) => {
    expect(payloadsEquivalent(local, remote)).toBe(equivalent);
  });

  it("canonical values", () => {
    expect(canonicalValue([3, true, "b", null, "a"])).toEqual([1, 3, "a", "b", null]);
    expect(canonicalValue({ z: undefined, a: [false] })).toEqual({ a: [0], z: null });
  });
});
