import { withoutTrailingSlash } from "./config";
import { OAuthProvider, type OAuthClientConfig } from "./oauthProvider";
import { GoogleTokenError, timedFetch, type CloudFile, type CloudProvider } from "./provider";

// Google Drive: the synchronisation folder is "Grelune Sync" at the root of the user's Drive,
// reached with the scope limited to the files the application creates.

export const GOOGLE_SYNC_FOLDER_NAME = "Grelune Sync";
const DRIVE_SCOPE = "https://www.googleapis.com/auth/drive.file";
const FOLDER_MIME = "application/vnd.google-apps.folder";

export interface GoogleDriveConfig extends OAuthClientConfig {
  clientId: string;
  clientSecret?: string;
  /** Sends a token request's form and gives the token endpoint's answer (the web build's relay). */
  postToken?: (form: Record<string, string>) => Promise<Response>;
}

/** Plain character-code order (the service's times are all written alike). */
const byText = (a: string, b: string): number => (a < b ? -1 : a > b ? 1 : 0);

/** A text inside single quotes of a Drive query. */
export const driveQueryText = (text: string): string => text.replace(/\\/g, "\\\\").replace(/'/g, "\\'");

interface DriveFile {
  id?: string;
  name?: string;
  size?: string | number;
  modifiedTime?: string;
  createdTime?: string;
}

export class GoogleDriveProvider extends OAuthProvider implements CloudProvider {
  readonly id = "google-drive" as const;

  constructor(private readonly config: GoogleDriveConfig) {
    super(config);
  }

  private get api() {
    return `${withoutTrailingSlash(this.endpoints.googleApis)}/drive/v3`;
  }
  private get upload() {
    return `${withoutTrailingSlash(this.endpoints.googleApis)}/upload/drive/v3`;
  }

  /** Every token request carries the client secret when the deployment has one. */
  protected postToken(form: Record<string, string>): Promise<Response> {
    const withSecret = this.config.clientSecret ? { ...form, client_secret: this.config.clientSecret } : form;
    if (this.config.postToken) return this.config.postToken(withSecret);
    return this.postForm(`${withoutTrailingSlash(this.endpoints.googleToken)}/token`, withSecret);
  }

  protected override tokenFailure(message: string, status: number): Error {
    return new GoogleTokenError(message, status);
  }

  authenticate() {
    return this.signIn(
      (pkce) =>
        `${withoutTrailingSlash(this.endpoints.googleSignIn)}/o/oauth2/v2/auth?` +
        new URLSearchParams({
          client_id: this.config.clientId,
          redirect_uri: this.config.redirectUri,
          response_type: "code",
          scope: DRIVE_SCOPE,
          access_type: "offline",
          prompt: "consent",
          code_challenge: pkce.challenge,
          code_challenge_method: "S256",
          state: pkce.state,
        }).toString(),
      (code, pkce) => ({
        grant_type: "authorization_code",
        code,
        client_id: this.config.clientId,
        code_verifier: pkce.verifier,
        redirect_uri: this.config.redirectUri,
      }),
    );
  }

  refreshAccessToken(refreshToken: string) {
    return this.requestTokens({ grant_type: "refresh_token", refresh_token: refreshToken, client_id: this.config.clientId }, "refresh", refreshToken);
  }

  private async driveFetch(url: string, init: RequestInit = {}): Promise<Response> {
    const bearer = this.bearer();
    if (!bearer) throw new Error("[google-drive] non authentifié — appeler authenticate() ou setCredentials() d'abord");
    const headers = new Headers(init.headers);
    headers.set("Authorization", bearer);
    const response = await timedFetch(url, { ...init, headers }, this.timeoutMs);
    if (!response.ok) {
      throw new Error(`[google-drive] ${init.method ?? "GET"} ${url} → ${response.status} ${await response.text()}`);
    }
    return response;
  }

  /** Every page of a files query. */
  private async query(q: string, fields: string): Promise<DriveFile[]> {
    const files: DriveFile[] = [];
    let pageToken = "";
    do {
      const params = new URLSearchParams({ q, fields: `nextPageToken,${fields}` });
      if (pageToken) params.set("pageToken", pageToken);
      const page = (await (await this.driveFetch(`${this.api}/files?${params}`)).json()) as {
        files?: DriveFile[];
        nextPageToken?: string;
      };
      files.push(...(page.files ?? []));
      pageToken = typeof page.nextPageToken === "string" ? page.nextPageToken : "";
    } while (pageToken);
    return files;
  }

  async ensureSyncFolder(): Promise<string> {
    const found = await this.query(
      `name = '${driveQueryText(GOOGLE_SYNC_FOLDER_NAME)}' and mimeType = '${FOLDER_MIME}' and trashed = false`,
      "files(id,name,createdTime)",
    );
    // Should two exist (two devices creating it at once), every device takes the same one at
    // every cycle, whatever order the search answers in: the oldest, then the smallest id.
    const [oldest] = found
      .filter((f): f is DriveFile & { id: string } => typeof f.id === "string" && f.id !== "")
      .sort((a, b) => byText(a.createdTime ?? "\uffff", b.createdTime ?? "\uffff") || byText(a.id, b.id));
    if (oldest) return oldest.id;
    const created = await this.driveFetch(`${this.api}/files?fields=id`, {
      method: "POST",
      headers: { "content-type": "application/json" },
      body: JSON.stringify({ name: GOOGLE_SYNC_FOLDER_NAME, mimeType: FOLDER_MIME }),
    });
    return String(((await created.json()) as { id?: string }).id ?? "");
  }

  async listFiles(folderId: string): Promise<CloudFile[]> {
    const files = await this.query(`'${driveQueryText(folderId)}' in parents and trashed = false`, "files(id,name,size,modifiedTime)");
    return files.map((f) => ({
      id: String(f.id ?? ""),
      name: String(f.name ?? ""),
      size: Number(f.size ?? 0) || 0,
      modifiedAt: f.modifiedTime ?? new Date().toISOString(),
    }));
  }

  async readFile(fileId: string): Promise<Uint8Array> {
    const response = await this.driveFetch(`${this.api}/files/${encodeURIComponent(fileId)}?alt=media`);
    return new Uint8Array(await response.arrayBuffer());
  }

  async writeFile(folderId: string, name: string, bytes: Uint8Array): Promise<string> {
    const same = (await this.listFiles(folderId)).filter((f) => f.name === name);
    const [first, ...others] = same;
    if (first) {
      await this.driveFetch(`${this.upload}/files/${encodeURIComponent(first.id)}?uploadType=media`, {
        method: "PATCH",
        headers: { "content-type": "application/octet-stream" },
        body: bytes as Uint8Array<ArrayBuffer>,
      });
      // One file per name: older duplicates go.
      for (const extra of others) await this.deleteFile(extra.id).catch(() => undefined);
      return first.id;
    }
    const boundary = `grlnBoundary${Math.random().toString(36).slice(2)}`;
    const head = new TextEncoder().encode(
      `--${boundary}\r\nContent-Type: application/json; charset=UTF-8\r\n\r\n${JSON.stringify({ name, parents: [folderId] })}\r\n` +
        `--${boundary}\r\nContent-Type: application/octet-stream\r\n\r\n`,
    );
    const tail = new TextEncoder().encode(`\r\n--${boundary}--`);
    const body = new Uint8Array(head.length + bytes.length + tail.length);
    body.set(head);
    body.set(bytes, head.length);
    body.set(tail, head.length + bytes.length);
    const created = await this.driveFetch(`${this.upload}/files?uploadType=multipart&fields=id`, {
      method: "POST",
      headers: { "content-type": `multipart/related; boundary=${boundary}` },
      body,
    });
    return String(((await created.json()) as { id?: string }).id ?? "");
  }

  async deleteFile(fileId: string): Promise<void> {
    const bearer = this.bearer();
    if (!bearer) throw new Error("[google-drive] non authentifié");
    const response = await timedFetch(
      `${this.api}/files/${encodeURIComponent(fileId)}`,
      { method: "DELETE", headers: { Authorization: bearer } },
      this.timeoutMs,
    );
    if (response.ok || response.status === 404) return;
    throw new Error(`[google-drive] DELETE ${fileId} → ${response.status} ${await response.text()}`);
  }
}
