import { beforeEach, describe, expect, it } from "vitest";
import type { FakeCloud } from "../test/fakeCloud";
import { fakeCloudForFile } from "../test/fakeCloudForFile";
import { GOOGLE_SYNC_FOLDER_NAME, GoogleDriveProvider } from "./googleDrive";

// Two "Grelune Sync" folders can exist (two devices connecting at the same moment to an empty
// Drive). Every device, at every cycle, must then take the same one, whatever order the search
// answers in: the oldest.

let cloud: FakeCloud;
fakeCloudForFile((c) => (cloud = c));
beforeEach(() => {
  cloud.drive.clear();
  cloud.pageSize = 1;
});

const folder = (id: string, at: string) => ({ id, name: GOOGLE_SYNC_FOLDER_NAME, mimeType: "application/vnd.google-apps.folder", parent: "root", bytes: new Uint8Array(), modifiedAt: at });

describe("the Drive synchronisation folder", () => {
  it.each([
    { what: "the newer one answered first", order: ["fo-new", "fo-old"] },
    { what: "the older one answered first", order: ["fo-old", "fo-new"] },
  ])("is the oldest of two, with $what", async ({ order }) => {
    const at: Record<string, string> = { "fo-old": "2026-03-01T08:00:00.000Z", "fo-new": "2026-03-01T08:00:05.000Z" };
    for (const id of order) cloud.drive.set(id, folder(id, at[id]!));
    const p = new GoogleDriveProvider({ clientId: "c", redirectUri: "", openAuthUrl: () => Promise.reject(new Error("none")), endpoints: cloud.endpoints });
    p.setCredentials({ accessToken: cloud.issueAccessToken(), refreshToken: "", expiresAt: "" });
    expect(await p.ensureSyncFolder()).toBe("fo-old");
  });
});
