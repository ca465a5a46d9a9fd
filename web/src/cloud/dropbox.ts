import { cloudEndpoints, withoutTrailingSlash, type CloudEndpoints } from "./config";
import {
  createPkce,
  credentialsFromTokenAnswer,
  DEFAULT_REQUEST_TIMEOUT_MS,
  formBody,
  timedFetch,
  type CloudCredentials,
  type CloudFile,
  type CloudProvider,
  type OpenAuthUrl,
  type ProviderTransport,
} from "./provider";

// Dropbox: the application has app-folder access, and synchronisation uses the root of that
// folder (the empty path).

export interface DropboxConfig extends ProviderTransport {
  appKey: string;
  redirectUri: string;
  openAuthUrl: OpenAuthUrl;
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

export class DropboxProvider implements CloudProvider {
  readonly id = "dropbox" as const;
  private credentials: CloudCredentials | null = null;
  private readonly endpoints: CloudEndpoints;
  private readonly timeoutMs: number;

  constructor(private readonly config: DropboxConfig) {
    this.endpoints = { ...cloudEndpoints(), ...config.endpoints };
    this.timeoutMs = config.timeoutMs ?? DEFAULT_REQUEST_TIMEOUT_MS;
  }

  private get api() {
    return `${withoutTrailingSlash(this.endpoints.dropboxApi)}/2`;
  }
  private get content() {
    return `${withoutTrailingSlash(this.endpoints.dropboxContent)}/2`;
  }

  private async postToken(form: Record<string, string>): Promise<Response> {
    return timedFetch(
      `${withoutTrailingSlash(this.endpoints.dropboxApi)}/oauth2/token`,
      { method: "POST", headers: { "content-type": "application/x-www-form-urlencoded" }, body: formBody(form) },
      this.timeoutMs,
    );
  }

  async authenticate(): Promise<CloudCredentials> {
    const pkce = await createPkce();
    const query = new URLSearchParams({
      client_id: this.config.appKey,
      response_type: "code",
      redirect_uri: this.config.redirectUri,
      token_access_type: "offline",
      code_challenge: pkce.challenge,
      code_challenge_method: "S256",
      state: pkce.state,
    });
    const code = await this.config.openAuthUrl(`${withoutTrailingSlash(this.endpoints.dropboxSite)}/oauth2/authorize?${query}`);
    const response = await this.postToken({
      code,
      grant_type: "authorization_code",
      client_id: this.config.appKey,
      code_verifier: pkce.verifier,
      redirect_uri: this.config.redirectUri,
    });
    if (!response.ok) throw new Error(`[dropbox] échange code → token KO : ${response.status} ${await response.text()}`);
    this.credentials = credentialsFromTokenAnswer(await response.json());
    return this.credentials;
  }

  async refreshAccessToken(refreshToken: string): Promise<CloudCredentials> {
    const response = await this.postToken({ grant_type: "refresh_token", refresh_token: refreshToken, client_id: this.config.appKey });
    if (!response.ok) throw new Error(`[dropbox] refresh KO : ${response.status} ${await response.text()}`);
    this.credentials = credentialsFromTokenAnswer(await response.json(), refreshToken);
    return this.credentials;
  }

  setCredentials(credentials: CloudCredentials): void {
    this.credentials = { ...credentials };
  }

  private bearer(): string {
    if (!this.credentials?.accessToken) throw new Error("[dropbox] non authentifié");
    return `Bearer ${this.credentials.accessToken}`;
  }

  private async dropboxJson<T>(url: string, body: unknown): Promise<T> {
    const response = await timedFetch(
      url,
      { method: "POST", headers: { Authorization: this.bearer(), "content-type": "application/json" }, body: JSON.stringify(body) },
      this.timeoutMs,
    );
    if (!response.ok) throw new Error(`[dropbox] ${url} KO : ${response.status} ${await response.text()}`);
    return (await response.json()) as T;
  }

  ensureSyncFolder(): Promise<string> {
    return Promise.resolve("");
  }

  async listFiles(): Promise<CloudFile[]> {
    this.bearer();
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
      { method: "POST", headers: { Authorization: this.bearer(), "Dropbox-API-Arg": headerJson({ path: fileId }) } },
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
          Authorization: this.bearer(),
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
      { method: "POST", headers: { Authorization: this.bearer(), "content-type": "application/json" }, body: JSON.stringify({ path: fileId }) },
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
