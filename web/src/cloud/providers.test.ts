import { beforeEach, describe, expect, it } from "vitest";
import type { FakeCloud } from "../test/fakeCloud";
import { fakeCloudForFile } from "../test/fakeCloudForFile";
import { isDropboxConfigured, isGoogleAuthorizedOrigin } from "./config";
import { DropboxProvider } from "./dropbox";
import { GoogleDriveProvider } from "./googleDrive";
import { GoogleTokenError, type CloudProvider } from "./provider";

let cloud: FakeCloud;
fakeCloudForFile((c) => (cloud = c));
beforeEach(() => {
  cloud.drive.clear();
  cloud.dropbox.clear();
  cloud.requests.length = 0;
  cloud.pageSize = 100;
});

const bytes = (s: string) => new TextEncoder().encode(s);
const text = (b: Uint8Array) => new TextDecoder().decode(b);
const noAuth = () => Promise.reject(new Error("no interactive login in tests"));

function build(id: "google-drive" | "dropbox", options: { timeoutMs?: number; openAuthUrl?: (u: string) => Promise<string> } = {}) {
  const common = { redirectUri: "http://127.0.0.1:4000/cb", openAuthUrl: options.openAuthUrl ?? noAuth, endpoints: cloud.endpoints, timeoutMs: options.timeoutMs };
  return id === "dropbox"
    ? new DropboxProvider({ appKey: "appkey", ...common })
    : new GoogleDriveProvider({ clientId: "client-id", ...common });
}

async function connected(id: "google-drive" | "dropbox", timeoutMs?: number): Promise<{ p: CloudProvider; folder: string }> {
  const p = build(id, { timeoutMs });
  p.setCredentials({ accessToken: cloud.issueAccessToken(), refreshToken: "", expiresAt: "" });
  return { p, folder: await p.ensureSyncFolder() };
}

describe.each(["google-drive", "dropbox"] as const)("the %s provider", (id) => {
  it("writes, lists every page, reads, replaces by name and deletes", async () => {
    const { p, folder } = await connected(id);
    const payload = new Uint8Array(256).map((_, i) => i);
    const first = await p.writeFile(folder, "journal-a.000000000001.ndjson", payload);
    expect(await p.readFile(first)).toEqual(payload);

    // Writing the name again replaces the content of its one file.
    const again = await p.writeFile(folder, "journal-a.000000000001.ndjson", bytes("second"));
    expect(again).toBe(first);
    expect(text(await p.readFile(first))).toBe("second");

    for (let i = 0; i < 6; i++) await p.writeFile(folder, `f${i}.json`, bytes(`n${i}`));
    cloud.pageSize = 2;
    const listed = await p.listFiles(folder);
    expect(listed.map((f) => f.name).sort()).toEqual(["f0.json", "f1.json", "f2.json", "f3.json", "f4.json", "f5.json", "journal-a.000000000001.ndjson"]);
    expect(listed.find((f) => f.id === first)?.size).toBe(6);

    await p.deleteFile(first);
    await p.deleteFile(first); // already gone: done
    expect((await p.listFiles(folder)).some((f) => f.id === first)).toBe(false);
  });

  it("refreshes keeping the refresh token when the answer has none, and refuses an unknown one", async () => {
    cloud.addRefreshToken("rt-known");
    const p = build(id);
    const fresh = await p.refreshAccessToken("rt-known");
    expect(fresh.refreshToken).toBe("rt-known");
    expect(Date.parse(fresh.expiresAt) - Date.now()).toBeGreaterThan(3590_000);
    await p.listFiles(await p.ensureSyncFolder()); // the new token is installed
    const form = new URLSearchParams(text(cloud.requests.find((r) => r.path.endsWith("token"))!.body));
    expect(form.has("client_secret")).toBe(false);

    const refused = p.refreshAccessToken("rt-unknown");
    await expect(refused).rejects.toThrow(/refresh KO : 400 /);
    if (id === "google-drive") await expect(refused).rejects.toMatchObject({ name: "GoogleTokenError", status: 400 });
  });

  it("runs the authorisation with PKCE and exchanges the code", async () => {
    let opened = "";
    const p = build(id, { openAuthUrl: (u) => ((opened = u), Promise.resolve("the-code")) });
    const credentials = await p.authenticate();
    expect(credentials.refreshToken).toMatch(/^rt-/);
    const url = new URL(opened);
    expect(url.searchParams.get("code_challenge_method")).toBe("S256");
    expect(url.searchParams.get("state")).toMatch(/^[A-Za-z0-9_-]{43}$/);
    const form = new URLSearchParams(text(cloud.requests.at(-1)!.body));
    expect(form.get("code")).toBe("the-code");
    expect(form.get("code_verifier")).toMatch(/^[A-Za-z0-9_-]{86}$/);
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes(form.get("code_verifier")!)));
    expect(btoa(String.fromCharCode(...digest)).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "")).toBe(
      url.searchParams.get("code_challenge"),
    );
  });

  it.each([
    { what: "a server error", fault: { status: 503 }, error: /503/ },
    { what: "too many requests", fault: { status: 429 }, error: /429/ },
    { what: "a request that hangs", fault: { hang: true }, error: /délai dépassé/ },
  ])("fails a listing on $what", async ({ fault, error }) => {
    // long enough for the calls that answer, on a busy machine too; the hung one waits it out
    const { p, folder } = await connected(id, 1500);
    cloud.fault({ path: /files|list_folder/, ...fault });
    await expect(p.listFiles(folder)).rejects.toThrow(error);
    expect(await p.listFiles(folder)).toEqual([]);
  });

  it("refuses file operations without credentials", async () => {
    const p = build(id);
    await expect(p.readFile("x")).rejects.toThrow(/non authentifié/);
    await expect(p.deleteFile("x")).rejects.toThrow(/non authentifié/);
    expect(cloud.requests).toHaveLength(0);
  });
});

describe("provider specifics", () => {
  it("keeps one Drive file per name: further copies go after the first is overwritten", async () => {
    const { p, folder } = await connected("google-drive");
    const first = await p.writeFile(folder, "cursors-a.json", bytes("1"));
    const dup = "fi-dup";
    cloud.drive.set(dup, { ...cloud.drive.get(first)!, id: dup });
    expect(await p.writeFile(folder, "cursors-a.json", bytes("2"))).toBe(first);
    expect([...cloud.drive.keys()]).not.toContain(dup);
    expect(text(cloud.drive.get(first)!.bytes)).toBe("2");
  });

  it("finds the Drive folder again instead of making a second one", async () => {
    const { p, folder } = await connected("google-drive");
    expect(await p.ensureSyncFolder()).toBe(folder);
    expect([...cloud.drive.values()].filter((f) => f.name === "Grelune Sync")).toHaveLength(1);
  });

  it("counts a Dropbox deletion done only when the file is not found", async () => {
    const { p } = await connected("dropbox");
    cloud.fault({ path: /delete_v2/, status: 409, body: JSON.stringify({ error_summary: "path_lookup/locked/..", error: { ".tag": "path_lookup", path_lookup: { ".tag": "locked" } } }) });
    await expect(p.deleteFile("id:x")).rejects.toThrow(/delete KO : 409/);
    await expect(p.deleteFile("id:x")).resolves.toBeUndefined();
  });

  it("sends the Google client secret only when configured", async () => {
    cloud.addRefreshToken("rt-s");
    const p = new GoogleDriveProvider({ clientId: "c", clientSecret: "GOCSPX-secret", redirectUri: "", openAuthUrl: noAuth, endpoints: cloud.endpoints });
    await p.refreshAccessToken("rt-s");
    expect(new URLSearchParams(text(cloud.requests.at(-1)!.body)).get("client_secret")).toBe("GOCSPX-secret");
    expect(new GoogleTokenError("x", 401).status).toBe(401);
  });

  it.each([
    ["https://APP.grelune.fr/", true],
    [" https://app.grelune.fr ", true],
    ["https://evil.example", false],
    ["", false],
  ])("treats %j as an authorised origin: %s", (origin, ok) => {
    expect(isGoogleAuthorizedOrigin(origin)).toBe(ok);
  });

  it("sees the placeholder Dropbox key as not configured", () => {
    expect(isDropboxConfigured("GWPQB_VRR_OQI_ZVYTKRO")).toBe(false);
    expect(isDropboxConfigured("")).toBe(false);
    expect(isDropboxConfigured("q7m2x9k4v1n8b3c")).toBe(true);
  });
});
