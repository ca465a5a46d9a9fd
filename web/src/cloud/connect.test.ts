import { beforeEach, describe, expect, it } from "vitest";
import type { FakeCloud } from "../test/fakeCloud";
import { fakeCloudForFile } from "../test/fakeCloudForFile";
import { connectCloud, DROPBOX_NOT_CONFIGURED, oauthErrorMessage, type LoopbackDeps } from "./connect";
import { DROPBOX_APP_KEY_PLACEHOLDER } from "./config";
import { GOOGLE_SYNC_FOLDER_NAME } from "./googleDrive";

let cloud: FakeCloud;
fakeCloudForFile((c) => (cloud = c));
beforeEach(() => {
  cloud.drive.clear();
  cloud.requests.length = 0;
  cloud.authorizeError = null;
});

/**
 * A browser that follows the authorisation page's redirect back to the loopback address, and in
 * place of the host's listener a wait that ends as the listener does: the code with the expected
 * state, the provider's error with it.
 */
function browserAndListener() {
  const events: string[] = [];
  let expected = "";
  let arrive!: (query: URLSearchParams) => void;
  const arrived = new Promise<URLSearchParams>((ok) => (arrive = ok));
  const deps: LoopbackDeps = {
    async listen(expectedState, timeoutSecs) {
      events.push(`listen ${timeoutSecs}`);
      expected = expectedState;
      const q = await arrived;
      if (q.get("state") !== expected) throw new Error("oauth_bad_state");
      if (q.has("error")) throw new Error(`oauth_denied:${q.get("error")}`);
      return q.get("code") ?? "";
    },
    async openBrowser(url) {
      events.push(`open ${url}`);
      const answer = await fetch(url, { redirect: "manual" });
      arrive(new URL(answer.headers.get("location") ?? "").searchParams);
    },
  };
  return { deps, events, expectedState: () => expected };
}

const base64Url = (bytes: ArrayBuffer) => Buffer.from(bytes).toString("base64url");
const form = (path: string) => new URLSearchParams(new TextDecoder().decode(cloud.requests.find((r) => r.path === path)!.body));

describe("connecting an account from the desktop", () => {
  it("listens first, opens the page with the listener's state, proves the verifier and finds the folder", async () => {
    const b = browserAndListener();
    const connection = await connectCloud("google-drive", true, { deps: b.deps, endpoints: cloud.endpoints, googleClientSecret: "" });

    expect(b.events[0]).toBe("listen 180");
    const opened = new URL(b.events[1]!.slice("open ".length));
    expect(opened.pathname).toBe("/o/oauth2/v2/auth");
    expect(opened.searchParams.get("state")).toBe(b.expectedState());
    expect(b.expectedState()).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(opened.searchParams.get("redirect_uri")).toBe("http://127.0.0.1:14237");

    const token = form("/token");
    expect(token.get("grant_type")).toBe("authorization_code");
    expect(token.get("redirect_uri")).toBe("http://127.0.0.1:14237");
    expect(token.has("client_secret")).toBe(false);
    const digest = await crypto.subtle.digest("SHA-256", new TextEncoder().encode(token.get("code_verifier")!));
    expect(opened.searchParams.get("code_challenge")).toBe(base64Url(digest));
    expect(opened.searchParams.get("code_challenge_method")).toBe("S256");

    expect(connection.provider.id).toBe("google-drive");
    expect(connection.credentials.refreshToken).toMatch(/^rt-/);
    expect(cloud.drive.get(connection.folderId)?.name).toBe(GOOGLE_SYNC_FOLDER_NAME);
  });

  it("sends the desktop client's secret when one is set, and connects Dropbox through localhost", async () => {
    const google = browserAndListener();
    await connectCloud("google-drive", true, { deps: google.deps, endpoints: cloud.endpoints, googleClientSecret: "ABCDEF-x1y2z3" });
    expect(form("/token").get("client_secret")).toBe("ABCDEF-x1y2z3");

    cloud.requests.length = 0;
    const dropbox = browserAndListener();
    const connection = await connectCloud("dropbox", true, { deps: dropbox.deps, endpoints: cloud.endpoints, dropboxAppKey: "k1k2k3k4k5k6k7k" });
    const opened = new URL(dropbox.events[1]!.slice("open ".length));
    expect(opened.pathname).toBe("/oauth2/authorize");
    expect(opened.searchParams.get("redirect_uri")).toBe("http://localhost:14237");
    expect(opened.searchParams.get("state")).toBe(dropbox.expectedState());
    expect(form("/oauth2/token").get("client_id")).toBe("k1k2k3k4k5k6k7k");
    expect(connection.folderId).toBe("");
  });

  it("refuses an unconfigured Dropbox before any listener or browser", async () => {
    const b = browserAndListener();
    await expect(connectCloud("dropbox", true, { deps: b.deps, endpoints: cloud.endpoints, dropboxAppKey: DROPBOX_APP_KEY_PLACEHOLDER })).rejects.toThrow(
      DROPBOX_NOT_CONFIGURED,
    );
    expect(b.events).toEqual([]);
    expect(cloud.requests).toEqual([]);
  });

  it("shows the refusal in the browser as the denied text, and stores nothing", async () => {
    cloud.authorizeError = "access_denied";
    const b = browserAndListener();
    await expect(connectCloud("google-drive", true, { deps: b.deps, endpoints: cloud.endpoints })).rejects.toThrow(/refusée dans le navigateur/);
    expect(cloud.requests.some((r) => r.path === "/token")).toBe(false);
  });

  it("fails at once when the browser cannot be opened", async () => {
    const deps: LoopbackDeps = { listen: () => new Promise(() => {}), openBrowser: () => Promise.reject(new Error("Not allowed to open url")) };
    await expect(connectCloud("google-drive", true, { deps, endpoints: cloud.endpoints })).rejects.toThrow("Not allowed to open url");
  });

  it.each([
    ["oauth_port_busy", "une connexion est déjà en cours"],
    ["oauth_port_busy:Address already in use", "une connexion est déjà en cours"],
    ["oauth_superseded", "connexion annulée"],
    ["oauth_timeout", "le délai de connexion a expiré"],
    ["oauth_denied:access_denied", "l'autorisation a été refusée"],
    [" oauth_bad_state ", "ne correspond pas à la connexion en cours"],
    ["oauth_internal:join failed", "la connexion n'a pas pu aboutir"],
    ["commande inconnue", "la connexion n'a pas pu aboutir"],
  ])("turns the listener's %j into its text", async (hostError, text) => {
    expect(oauthErrorMessage(hostError).replace(/\u00a0/g, " ")).toContain(text);
    const deps: LoopbackDeps = { listen: () => Promise.reject(new Error(hostError)), openBrowser: () => Promise.resolve() };
    await expect(connectCloud("google-drive", true, { deps, endpoints: cloud.endpoints })).rejects.toThrow(oauthErrorMessage(hostError));
  });
});
