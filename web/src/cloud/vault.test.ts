import { beforeEach, describe, expect, it } from "vitest";
import { base64ToBytes, bytesToBase64 } from "../app/bridge";
import { withTestHost } from "../test/withTestHost";
import { listCloudCredentials, loadCloudCredentials, saveCloudCredentials, deleteCloudCredentials } from "./credentials";
import { _resetDeviceKeyCache, decryptToken, encryptToken, getDeviceKey, LEGACY_DEVICE_KEY_SETTING } from "./deviceKey";

const host = withTestHost({ openDb: true });
let keychain: Map<string, string>;

beforeEach(() => {
  _resetDeviceKeyCache();
  keychain = new Map();
  host.handle("keychain_get_device_key", () => keychain.get("sync-device-key") ?? null);
  host.handle("keychain_set_device_key", (args) => void keychain.set("sync-device-key", String(args.value)));
});

const credentials = (accessToken: string) => ({ accessToken, refreshToken: "rt-1", expiresAt: "2026-05-01T10:00:00.000Z" });

describe("the device key", () => {
  it("is made once for callers that arrive together, and is the same after a reload", async () => {
    const [a, b] = await Promise.all([getDeviceKey(), getDeviceKey()]);
    expect(a).toBe(b);
    expect(host.callsOf("keychain_set_device_key")).toHaveLength(1);
    expect(base64ToBytes(keychain.get("sync-device-key")!)).toHaveLength(32);
    const sealed = await encryptToken(a, "jeton");
    _resetDeviceKeyCache();
    expect(await decryptToken(await getDeviceKey(), sealed)).toBe("jeton");
    expect(host.callsOf("keychain_set_device_key")).toHaveLength(1);
  });

  it("moves a key kept in the settings by an earlier version into the keychain", async () => {
    const legacy = crypto.getRandomValues(new Uint8Array(32));
    const legacyKey = await crypto.subtle.importKey("raw", legacy, "AES-GCM", false, ["encrypt"]);
    const sealed = await encryptToken(legacyKey, "ancien jeton");
    host.sqlite().prepare("INSERT INTO settings (key, value) VALUES (?, ?)").run(LEGACY_DEVICE_KEY_SETTING, bytesToBase64(legacy));
    expect(await decryptToken(await getDeviceKey(), sealed)).toBe("ancien jeton");
    expect(keychain.get("sync-device-key")).toBe(bytesToBase64(legacy));
    expect(host.sqlite().prepare("SELECT count(*) AS n FROM settings WHERE key = ?").get(LEGACY_DEVICE_KEY_SETTING)).toEqual({ n: 0 });
  });

  it.each([["locked"], ["trousseau du système indisponible : pas de bus"]])("fails with the keychain's text: %s", async (text) => {
    host.failNext("keychain_get_device_key", text, 1);
    await expect(getDeviceKey()).rejects.toThrow(text);
    expect(keychain.size).toBe(0);
    expect(await getDeviceKey()).toBeTruthy(); // a later call tries again
  });

  it("refuses sealed tokens that are short, altered or sealed under another key", async () => {
    const key = await getDeviceKey();
    const empty = await encryptToken(key, "");
    expect(base64ToBytes(empty)).toHaveLength(28);
    expect(await decryptToken(key, empty)).toBe("");
    await expect(decryptToken(key, bytesToBase64(new Uint8Array(27)))).rejects.toThrow("trop court");
    const altered = base64ToBytes(await encryptToken(key, "abc"));
    altered[14]! ^= 1;
    await expect(decryptToken(key, bytesToBase64(altered))).rejects.toThrow();
    const other = await crypto.subtle.generateKey({ name: "AES-GCM", length: 256 }, false, ["encrypt", "decrypt"]);
    await expect(decryptToken(other, await encryptToken(key, "abc"))).rejects.toThrow();
  });
});

describe("stored credentials", () => {
  it("seal the tokens, store an empty access token as NULL, keep the creation time and list the newest first", async () => {
    const key = await getDeviceKey();
    await saveCloudCredentials(key, { provider: "dropbox", deviceUuid: "dev-1", folderId: "", credentials: credentials("") });
    const row = host.sqlite().prepare("SELECT * FROM cloud_credentials").get() as Record<string, string | null>;
    expect(row.access_token_enc).toBeNull();
    expect(row.refresh_token_enc).not.toContain("rt-1");
    expect(await loadCloudCredentials(key, "dropbox")).toMatchObject({ deviceUuid: "dev-1", folderId: "", credentials: credentials("") });

    await new Promise((r) => setTimeout(r, 5));
    await saveCloudCredentials(key, { provider: "google-drive", deviceUuid: "dev-1", folderId: "fo-1", credentials: credentials("at-1") });
    expect((await listCloudCredentials()).map((a) => a.provider)).toEqual(["google-drive", "dropbox"]);
    await new Promise((r) => setTimeout(r, 5));
    await saveCloudCredentials(key, { provider: "dropbox", deviceUuid: "dev-1", folderId: "", credentials: credentials("at-2") });
    const again = await loadCloudCredentials(key, "dropbox");
    expect(again?.credentials.accessToken).toBe("at-2");
    expect(again?.createdAt).toBe(row.created_at);
    expect(again!.updatedAt > row.updated_at!).toBe(true);
    expect((await listCloudCredentials()).map((a) => a.provider)).toEqual(["dropbox", "google-drive"]);

    await deleteCloudCredentials("dropbox");
    expect(await loadCloudCredentials(key, "dropbox")).toBeNull();
  });

  it("do not open under another device key", async () => {
    await saveCloudCredentials(await getDeviceKey(), { provider: "dropbox", deviceUuid: "d", folderId: "", credentials: credentials("a") });
    const other = await crypto.subtle.generateKey({ name: "AES-GCM", length: 256 }, false, ["encrypt", "decrypt"]);
    await expect(loadCloudCredentials(other, "dropbox")).rejects.toThrow();
  });
});
