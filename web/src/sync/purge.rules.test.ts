import { describe, expect, it, vi } from "vitest";
import { createEnfant, deleteEnfant } from "../children/enfants";
import { A, B, C, twoDevicesInCloud } from "../test/cloudPair";
import { cursorsFileName, encodeCursorManifest, journalSegmentName } from "./journalFormat";

// Own segments leave the folder only once every device present there has applied them: the
// smallest acknowledgement over all of them, a device without a readable manifest counting 0.

vi.setConfig({ testTimeout: 30_000 });

const pair = twoDevicesInCloud([A, B, C]);
const { devA, devB, devC, on, cycle, settle, q, segmentNames, child } = pair;
const X = "ffffffff-ffff-4fff-8fff-ffffffffffff";
const Y = "dddddddd-dddd-4ddd-8ddd-dddddddddddd";
const Z = "eeeeeeee-eeee-4eee-8eee-eeeeeeeeeeee";
const seg = (n: number) => journalSegmentName(A, n);

describe.each(["dropbox", "google-drive"] as const)("purging own segments through %s", (id) => {
  async function put(name: string, bytes: Uint8Array): Promise<void> {
    const p = pair.provider(id);
    await p.writeFile(await p.ensureSyncFolder(), name, bytes);
  }
  const manifest = (device: string, acked: Record<string, number>) =>
    put(cursorsFileName(device), encodeCursorManifest({ version: 1, deviceUuid: device, acked }));

  it.each([
    { what: "two peers acknowledging 5 and 3", peers: { [X]: 5, [Y]: 3 }, extra: [] as string[], left: [4, 5] },
    { what: "a third peer without a manifest", peers: { [X]: 5, [Y]: 3 }, extra: [Z], left: [1, 2, 3, 4, 5] },
    { what: "a peer whose manifest names another device", peers: { [X]: 5 }, forged: Y, left: [1, 2, 3, 4, 5] },
    { what: "a peer whose manifest is unreadable", peers: { [X]: 5 }, garbage: Y, left: [1, 2, 3, 4, 5] },
  ])("keeps what not every device has applied: $what", async ({ peers, extra = [], forged, garbage, left }) => {
    const a = devA();
    for (let n = 1; n <= 5; n++) {
      await on(a, () => createEnfant(child(`Enfant ${n}`)));
      await cycle(a, id);
    }
    expect(segmentNames(id, A)).toEqual([1, 2, 3, 4, 5].map(seg));
    for (const [device, n] of Object.entries(peers)) await manifest(device, { [A]: n });
    // A device is present through any of its files; a plain empty segment is enough.
    for (const device of extra) await put(journalSegmentName(device, 1), new Uint8Array());
    if (forged) await put(cursorsFileName(forged), encodeCursorManifest({ version: 1, deviceUuid: X, acked: { [A]: 5 } }));
    if (garbage) await put(cursorsFileName(garbage), new TextEncoder().encode("{ not json"));
    await cycle(a, id);
    expect(segmentNames(id, A)).toEqual(left.map(seg));
  });

  it("deletes oldest first and stops at a failure, so a device that joins never gets a row without its later delete", async () => {
    const [a, b, c] = [devA(), devB(), devC()];
    const lea = await on(a, () => createEnfant(child("Léa")));
    await cycle(a, id);
    await on(a, () => deleteEnfant(lea));
    await cycle(a, id);
    await cycle(b, id);
    expect(segmentNames(id, A)).toEqual([seg(1), seg(2)]);
    expect(q(b, "SELECT prenom FROM enfants")).toEqual([]);
    // B has applied both; A's deletion of the older one fails once.
    pair.cloud.fault(id === "dropbox" ? { path: /delete_v2$/, status: 500 } : { method: "DELETE", path: /\/drive\/v3\/files\//, status: 500 });
    await cycle(a, id);
    expect(segmentNames(id, A)).toEqual([seg(1), seg(2)]);
    await settle(id);
    expect(q(c, "SELECT prenom FROM enfants")).toEqual([]);
    expect(segmentNames(id, A)).toEqual([]);
  });
});
