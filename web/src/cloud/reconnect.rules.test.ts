import { describe, expect, it, vi } from "vitest";
import { memoryKeychain } from "../test/syncSupport";
import { createEnfant } from "../children/enfants";
import { twoDevicesInCloud, type Device } from "../test/cloudPair";
import type { ProviderFactory } from "../sync/syncRunner";
import { disconnectCloud, persistCloudConnection } from "./connection";

// Nothing is recorded while no account is connected, so connecting again must send the library
// again: otherwise what she changed in between never reaches her other device.

vi.setConfig({ testTimeout: 30_000 });

const pair = twoDevicesInCloud();
const { devA, devB, on, settle, q, shared, child } = pair;
const factory: ProviderFactory = { buildProvider: () => Promise.resolve(pair.provider("dropbox")) };

function withKeychain(d: Device): void {
  memoryKeychain(d.host);
}
const connection = { provider: "dropbox" as const, folderId: "", credentials: { accessToken: "at", refreshToken: "rt", expiresAt: "" } };

describe("connecting again after a disconnection", () => {
  it("sends what changed while no account was connected", async () => {
    const a = devA();
    const b = devB();
    withKeychain(a);
    await on(a, () => createEnfant(child("Léa")));
    await on(a, () => persistCloudConnection(connection));
    await settle("dropbox");
    expect(q(b, "SELECT prenom FROM enfants")).toEqual([{ prenom: "Léa" }]);

    await on(a, () => disconnectCloud("dropbox", factory));
    await on(a, () => createEnfant(child("Noé")));
    await on(a, () => persistCloudConnection(connection));
    await settle("dropbox");
    expect(q(b, "SELECT prenom FROM enfants ORDER BY prenom")).toEqual([{ prenom: "Léa" }, { prenom: "Noé" }]);
    expect(shared(a)).toEqual(shared(b));
    expect(q(b, "SELECT count(*) AS n FROM sync_conflicts")).toEqual([{ n: 0 }]);
  });

  it("sends nothing twice while another account stays connected", async () => {
    const a = devA();
    withKeychain(a);
    await on(a, () => persistCloudConnection(connection));
    await on(a, () => persistCloudConnection({ ...connection, provider: "google-drive" }));
    const seeded = () => q(a, "SELECT count(*) AS n FROM settings WHERE key = 'sync.seeded'")[0]!.n;
    await on(a, () => disconnectCloud("dropbox", factory));
    expect(seeded()).toBe(1);
    await on(a, () => disconnectCloud("google-drive", factory));
    expect(seeded()).toBe(0);
  });
});
