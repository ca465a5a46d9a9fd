import { withoutTrailingSlash } from "./config";
import { OAuthProvider, type OAuthClientConfig } from "./oauthProvider";
import { timedFetch, type CloudFile, type CloudProvider } from "./provider";

// Dropbox: the application has app-folder access, and synchronisation uses the root of that
// folder (the empty path).

export interface DropboxConfig extends OAuthClientConfig {
  appKey: string;
}

/** JSON for a header: anything outside ASCII is written as an escape, as HTTP headers require. */
export const headerJson = (value: unknown): string =>
  JSON.stringify(value).replace(/[\u007f-\uffff]/g, (c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, "0")}`);

interface DropboxEntry {
  ".tag"?: string;
  id?: string;
  name?: string;
  size?: number;
  server_modified?: string;
}

interface ListPage {
  entries?: DropboxEntry[];
  cursor?: string;
  has_more?: boolean;
}

export class DropboxProvider extends OAuthProvider implements CloudProvider {
  readonly id = "dropbox" as const;

  constructor(private readonly config: DropboxConfig) {
    super(config);
  }

  private get api() {
    return `${withoutTrailingSlash(this.endpoints.dropboxApi)}/2`;
  }
  private get content() {
    return `${withoutTrailingSlash(this.endpoints.dropboxContent)}/2`;
  }

  protected postToken(form: Record<string, string>): Promise<Response> {
    return this.postForm(`${withoutTrailingSlash(this.endpoints.dropboxApi)}/oauth2/token`, form);
  }

  authenticate() {
    return this.signIn(
      (pkce) =>
        `${withoutTrailingSlash(this.endpoints.dropboxSite)}/oauth2/authorize?` +
        new URLSearchParams({
          client_id: this.config.appKey,
          response_type: "code",
          redirect_uri: this.config.redirectUri,
          token_access_type: "offline",
          code_challenge: pkce.challenge,
          code_challenge_method: "S256",
          state: pkce.state,
        }).toString(),
      (code, pkce) => ({
        code,
        grant_type: "authorization_code",
        client_id: this.config.appKey,
        code_verifier: pkce.verifier,
        redirect_uri: this.config.redirectUri,
      }),
    );
  }

  refreshAccessToken(refreshToken: string) {
    return this.requestTokens({ grant_type: "refresh_token", refresh_token: refreshToken, client_id: this.config.appKey }, "refresh", refreshToken);
  }

  private authorization(): string {
    const bearer = this.bearer();
    if (!bearer) throw new Error("[dropbox] non authentifié");
    return bearer;
  }

  private async dropboxJson<T>(url: string, body: unknown): Promise<T> {
    const response = await timedFetch(
      url,
      { method: "POST", headers: { Authorization: this.authorization(), "content-type": "application/json" }, body: JSON.stringify(body) },
      this.timeoutMs,
    );
    if (!response.ok) throw new Error(`[dropbox] ${url} KO : ${response.status} ${await response.text()}`);
    return (await response.json()) as T;
  }

  ensureSyncFolder(): Promise<string> {
    return Promise.resolve("");
  }

  async listFiles(): Promise<CloudFile[]> {
    this.authorization();
    const entries: DropboxEntry[] = [];
    let page = await this.dropboxJson<ListPage>(`${this.api}/files/list_folder`, { path: "", recursive: false });
    entries.push(...(page.entries ?? []));
    while (page.has_more && page.cursor) {
      page = await this.dropboxJson<ListPage>(`${this.api}/files/list_folder/continue`, { cursor: page.cursor });
      entries.push(...(page.entries ?? []));
    }
    return entries
      .filter((e) => e[".tag"] === "file")
      .map((e) => ({
        id: String(e.id ?? ""),
        name: String(e.name ?? ""),
        size: Number(e.size ?? 0) || 0,
        modifiedAt: e.server_modified ?? new Date().toISOString(),
      }));
  }

  async readFile(fileId: string): Promise<Uint8Array> {
    const response = await timedFetch(
      `${this.content}/files/download`,
      { method: "POST", headers: { Authorization: this.authorization(), "Dropbox-API-Arg": headerJson({ path: fileId }) } },
      this.timeoutMs,
    );
    if (!response.ok) throw new Error(`[dropbox] download KO : ${response.status} ${await response.text()}`);
    return new Uint8Array(await response.arrayBuffer());
  }

  async writeFile(_folderId: string, name: string, bytes: Uint8Array): Promise<string> {
    const response = await timedFetch(
      `${this.content}/files/upload`,
      {
        method: "POST",
        headers: {
          Authorization: this.authorization(),
          "content-type": "application/octet-stream",
          "Dropbox-API-Arg": headerJson({ path: `/${name}`, mode: "overwrite", autorename: false, mute: true }),
        },
        body: bytes as Uint8Array<ArrayBuffer>,
      },
      this.timeoutMs,
    );
    if (!response.ok) throw new Error(`[dropbox] upload KO : ${response.status} ${await response.text()}`);
    return String(((await response.json()) as { id?: string }).id ?? "");
  }

  async deleteFile(fileId: string): Promise<void> {
    const response = await timedFetch(
      `${this.api}/files/delete_v2`,
      { method: "POST", headers: { Authorization: this.authorization(), "content-type": "application/json" }, body: JSON.stringify({ path: fileId }) },
      this.timeoutMs,
    );
    if (response.ok) return;
    const text = await response.text();
    // Only a file that is already gone counts as deleted; a conflict of another kind is an error.
    if (response.status === 409 && isNotFound(text)) return;
    throw new Error(`[dropbox] delete KO : ${response.status} ${text}`);
  }
}

function isNotFound(text: string): boolean {
  try {
    const answer = JSON.parse(text) as { error_summary?: unknown; error?: { ".tag"?: string; path_lookup?: { ".tag"?: string } } };
    if (answer.error?.[".tag"] === "path_lookup" && answer.error.path_lookup?.[".tag"] === "not_found") return true;
    return typeof answer.error_summary === "string" && answer.error_summary.startsWith("path_lookup/not_found");
  } catch {
    return false;
  }
}
