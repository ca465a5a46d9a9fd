import { createServer, type IncomingMessage, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";
import type { CloudEndpoints } from "../cloud/config";

// A small cloud on 127.0.0.1 for tests: the part of the Drive and Dropbox APIs that the
// providers use (folder files, paged listings, uploads, downloads, deletions, tokens), with CORS
// answered as the services do, and faults on demand.

export interface FakeFile {
  id: string;
  name: string;
  bytes: Uint8Array;
  modifiedAt: string;
  parent: string;
  mimeType: string;
}

export interface Fault {
  method?: string;
  /** Matched against the request's path (without query). */
  path: RegExp;
  /** The answer's status; ignored when `hang` is set. */
  status?: number;
  body?: string;
  /** The request never gets an answer. */
  hang?: boolean;
  /** The request is carried out, but its answer is lost (the connection drops). */
  lose?: boolean;
  /** How many matching requests fail (1 when omitted). */
  times?: number;
  /** How many matching requests pass before the fault starts. */
  skip?: number;
}

export interface SeenRequest {
  method: string;
  path: string;
  query: URLSearchParams;
  headers: IncomingMessage["headers"];
  body: Uint8Array;
}

export interface FakeCloud {
  endpoints: CloudEndpoints;
  /** Every request but the CORS preflights, in order. */
  requests: SeenRequest[];
  /** Drive's files (folders included) and Dropbox's, each by id. */
  drive: Map<string, FakeFile>;
  dropbox: Map<string, FakeFile>;
  /** Most items per listing page. */
  pageSize: number;
  /** What the authorisation page sends back instead of a code, such as "access_denied". */
  authorizeError: string | null;
  /** Listings leave out this many of the most recently written files, as a lagging index does. */
  listingLag: number;
  fault(f: Fault): void;
  /** Forgets the faults not met yet. */
  clearFaults(): void;
  /** Makes a refresh token known; its grants give access tokens valid `expiresIn` seconds. */
  addRefreshToken(token: string): void;
  /** Issues an access token directly, as a finished connection would have. */
  issueAccessToken(): string;
  /** Answers every access token as expired from now on. */
  expireAccessTokens(): void;
  close(): Promise<void>;
}

const readBody = (req: IncomingMessage) =>
  new Promise<Uint8Array>((ok, ko) => {
    const chunks: Buffer[] = [];
    req.on("data", (c: Buffer) => chunks.push(c));
    req.on("end", () => ok(new Uint8Array(Buffer.concat(chunks))));
    req.on("error", ko);
  });

const text = (bytes: Uint8Array) => new TextDecoder().decode(bytes);

/** The single-quoted values of a Drive query, escapes undone. */
function quoted(q: string): string[] {
  const out: string[] = [];
  const re = /'((?:\\.|[^'\\])*)'/g;
  for (let m = re.exec(q); m; m = re.exec(q)) out.push(m[1]!.replace(/\\(.)/g, "$1"));
  return out;
}

/** `port`: a fixed port, for a build whose deployment settings name it; any free one otherwise. */
export async function startFakeCloud({ port = 0 }: { port?: number } = {}): Promise<FakeCloud> {
  const drive = new Map<string, FakeFile>();
  const dropbox = new Map<string, FakeFile>();
  const requests: SeenRequest[] = [];
  const faults: Fault[] = [];
  const refreshTokens = new Set<string>();
  const accessTokens = new Set<string>();
  const hanging: ServerResponse[] = [];
  let counter = 0;
  const nextId = (prefix: string) => `${prefix}${(++counter).toString(36).padStart(6, "0")}`;
  const now = () => new Date(Date.UTC(2026, 0, 1) + counter * 1000).toISOString();

  const state = { pageSize: 100, authorizeError: null as string | null, listingLag: 0 };
  /** Files in the order of their last write, for lagging listings. */
  const written = (files: Iterable<FakeFile>) => [...files].sort((x, y) => (x.modifiedAt < y.modifiedAt ? -1 : x.modifiedAt > y.modifiedAt ? 1 : 0));
  const listed = (files: Iterable<FakeFile>) => {
    const all = written(files);
    return state.listingLag > 0 ? all.slice(0, Math.max(0, all.length - state.listingLag)) : all;
  };

  function send(res: ServerResponse, status: number, body: unknown, type = "application/json") {
    const payload = body instanceof Uint8Array ? body : typeof body === "string" ? body : JSON.stringify(body);
    res.writeHead(status, { "access-control-allow-origin": "*", "content-type": type });
    res.end(payload);
  }

  function authorised(req: SeenRequest): boolean {
    const header = String(req.headers.authorization ?? "");
    return header.startsWith("Bearer ") && accessTokens.has(header.slice(7));
  }

  function issueAccessToken(): string {
    const token = nextId("at-");
    accessTokens.add(token);
    return token;
  }

  function tokenGrant(req: SeenRequest, res: ServerResponse) {
    const form = new URLSearchParams(text(req.body));
    if (form.get("grant_type") === "refresh_token") {
      const given = form.get("refresh_token") ?? "";
      if (!refreshTokens.has(given)) return send(res, 400, { error: "invalid_grant" });
      return send(res, 200, { access_token: issueAccessToken(), expires_in: 3600, token_type: "bearer" });
    }
    if (form.get("grant_type") === "authorization_code" && form.get("code")) {
      const refresh = nextId("rt-");
      refreshTokens.add(refresh);
      return send(res, 200, { access_token: issueAccessToken(), refresh_token: refresh, expires_in: 3600 });
    }
    return send(res, 400, { error: "unsupported_grant_type" });
  }

  // The user agrees at once: the browser is sent back to the redirect address.
  function authorize(req: SeenRequest, res: ServerResponse) {
    const back = new URL(req.query.get("redirect_uri") ?? "");
    if (state.authorizeError) back.searchParams.set("error", state.authorizeError);
    else back.searchParams.set("code", nextId("code-"));
    back.searchParams.set("state", req.query.get("state") ?? "");
    res.writeHead(302, { location: back.toString() });
    res.end();
  }

  function page<T>(items: T[], start: number): { slice: T[]; next: number | null } {
    const slice = items.slice(start, start + state.pageSize);
    return { slice, next: start + state.pageSize < items.length ? start + state.pageSize : null };
  }

  function driveFiles(req: SeenRequest, res: ServerResponse, path: string) {
    const idMatch = /^\/(?:upload\/)?drive\/v3\/files\/([^/]+)$/.exec(path);
    const upload = path.startsWith("/upload/");
    if (req.method === "GET" && path === "/drive/v3/files") {
      const q = req.query.get("q") ?? "";
      const values = quoted(q);
      let found = [...drive.values()];
      if (q.includes("in parents")) found = listed(found.filter((f) => f.parent === values[0]));
      else if (q.startsWith("name =")) found = found.filter((f) => f.name === values[0] && f.mimeType === values[1]);
      const start = Number(req.query.get("pageToken") ?? "0") || 0;
      const { slice, next } = page(found, start);
      // Nothing here is modified after its creation but file contents, so a folder's time is both.
      const files = slice.map((f) => ({ id: f.id, name: f.name, size: String(f.bytes.length), modifiedTime: f.modifiedAt, createdTime: f.modifiedAt }));
      return send(res, 200, next === null ? { files } : { files, nextPageToken: String(next) });
    }
    if (req.method === "POST" && path === "/drive/v3/files") {
      const meta = JSON.parse(text(req.body)) as { name: string; mimeType: string };
      const id = nextId("fo-");
      drive.set(id, { id, name: meta.name, mimeType: meta.mimeType, parent: "root", bytes: new Uint8Array(), modifiedAt: now() });
      return send(res, 200, { id });
    }
    if (req.method === "POST" && upload && path === "/upload/drive/v3/files") {
      const boundary = /boundary=(.+)$/.exec(String(req.headers["content-type"] ?? ""))?.[1] ?? "";
      const raw = Buffer.from(req.body);
      const sep = Buffer.from(`--${boundary}`);
      const first = raw.indexOf(sep);
      const second = raw.indexOf(sep, first + sep.length);
      const end = raw.lastIndexOf(Buffer.from(`\r\n--${boundary}--`));
      const metaPart = raw.subarray(first + sep.length, second).toString();
      const meta = JSON.parse(metaPart.slice(metaPart.indexOf("\r\n\r\n") + 4).trim()) as { name: string; parents: string[] };
      const dataStart = raw.indexOf("\r\n\r\n", second) + 4;
      const id = nextId("fi-");
      drive.set(id, {
        id,
        name: meta.name,
        parent: meta.parents[0] ?? "root",
        mimeType: "application/octet-stream",
        bytes: new Uint8Array(raw.subarray(dataStart, end)),
        modifiedAt: now(),
      });
      return send(res, 200, { id });
    }
    if (idMatch) {
      const file = drive.get(decodeURIComponent(idMatch[1]!));
      if (!file) return send(res, 404, { error: { code: 404, message: "File not found" } });
      if (req.method === "GET" && req.query.get("alt") === "media") return send(res, 200, file.bytes, "application/octet-stream");
      if (req.method === "PATCH" && upload) {
        file.bytes = req.body;
        file.modifiedAt = now();
        return send(res, 200, { id: file.id });
      }
      if (req.method === "DELETE") {
        drive.delete(file.id);
        res.writeHead(204, { "access-control-allow-origin": "*" });
        return res.end();
      }
    }
    return send(res, 400, { error: "unexpected drive request" });
  }

  const listCursors = new Map<string, number>();
  function dropboxList(res: ServerResponse, start: number) {
    const files = listed(dropbox.values());
    const { slice, next } = page(files, start);
    const cursor = nextId("cur-");
    if (next !== null) listCursors.set(cursor, next);
    return send(res, 200, {
      entries: slice.map((f) => ({ ".tag": "file", id: f.id, name: f.name, size: f.bytes.length, server_modified: f.modifiedAt })),
      cursor,
      has_more: next !== null,
    });
  }

  const byPathOrId = (path: string) =>
    [...dropbox.values()].find((f) => f.id === path || `/${f.name}`.toLowerCase() === path.toLowerCase());

  function dropboxFiles(req: SeenRequest, res: ServerResponse, path: string) {
    const arg = () => JSON.parse(String(req.headers["dropbox-api-arg"] ?? "{}")) as { path: string; mode?: string };
    switch (path) {
      case "/2/files/list_folder":
        return dropboxList(res, 0);
      case "/2/files/list_folder/continue": {
        const { cursor } = JSON.parse(text(req.body)) as { cursor: string };
        const start = listCursors.get(cursor);
        if (start === undefined) return send(res, 409, { error_summary: "reset/..", error: { ".tag": "reset" } });
        return dropboxList(res, start);
      }
      case "/2/files/download": {
        const file = byPathOrId(arg().path);
        if (!file) return send(res, 409, { error_summary: "path/not_found/..", error: { ".tag": "path", path: { ".tag": "not_found" } } });
        return send(res, 200, file.bytes, "application/octet-stream");
      }
      case "/2/files/upload": {
        const a = arg();
        const existing = byPathOrId(a.path);
        if (existing && a.mode !== "overwrite") return send(res, 409, { error_summary: "path/conflict/file/.." });
        const file: FakeFile = existing ?? {
          id: nextId("id:"),
          name: a.path.replace(/^\//, ""),
          parent: "",
          mimeType: "application/octet-stream",
          bytes: new Uint8Array(),
          modifiedAt: "",
        };
        file.bytes = req.body;
        file.modifiedAt = now();
        dropbox.set(file.id, file);
        return send(res, 200, { id: file.id, name: file.name, size: file.bytes.length, server_modified: file.modifiedAt });
      }
      case "/2/files/delete_v2": {
        const { path: target } = JSON.parse(text(req.body)) as { path: string };
        const file = byPathOrId(target);
        if (!file) {
          return send(res, 409, {
            error_summary: "path_lookup/not_found/..",
            error: { ".tag": "path_lookup", path_lookup: { ".tag": "not_found" } },
          });
        }
        dropbox.delete(file.id);
        return send(res, 200, { metadata: { ".tag": "file", id: file.id, name: file.name } });
      }
    }
    return send(res, 400, { error: "unexpected dropbox request" });
  }

  const server = createServer(async (req, res) => {
    if (req.method === "OPTIONS") {
      res.writeHead(204, {
        "access-control-allow-origin": "*",
        "access-control-allow-methods": "GET, POST, PATCH, DELETE",
        "access-control-allow-headers": String(req.headers["access-control-request-headers"] ?? "*"),
        "access-control-max-age": "600",
      });
      return res.end();
    }
    const url = new URL(req.url ?? "/", "http://127.0.0.1");
    const seen: SeenRequest = { method: req.method ?? "GET", path: url.pathname, query: url.searchParams, headers: req.headers, body: await readBody(req) };
    requests.push(seen);
    const fault = faults.find((f) => (!f.method || f.method === seen.method) && f.path.test(seen.path));
    if (fault && (fault.skip ?? 0) > 0) fault.skip! -= 1;
    else if (fault) {
      fault.times = (fault.times ?? 1) - 1;
      if (fault.times <= 0) faults.splice(faults.indexOf(fault), 1);
      if (fault.hang) {
        hanging.push(res);
        return;
      }
      if (fault.lose) {
        // Carried out below, but the answer never reaches the caller.
        const drop = () => {
          req.socket.destroy();
          return res;
        };
        Object.assign(res, { writeHead: () => res, end: drop });
      } else {
        return send(res, fault.status ?? 500, fault.body ?? `fault ${fault.status ?? 500}`, "text/plain");
      }
    }
    const path = url.pathname;
    if (seen.method === "GET" && (path === "/o/oauth2/v2/auth" || path === "/oauth2/authorize")) return authorize(seen, res);
    if (path === "/token" || path === "/oauth2/token") return tokenGrant(seen, res);
    if (!authorised(seen)) return send(res, 401, { error: "invalid_access_token" });
    if (path.startsWith("/drive/v3/") || path.startsWith("/upload/drive/v3/")) return driveFiles(seen, res, path);
    if (path.startsWith("/2/")) return dropboxFiles(seen, res, path);
    return send(res, 404, "not here", "text/plain");
  });
  await new Promise<void>((ok, ko) => {
    server.once("error", ko);
    server.listen(port, "127.0.0.1", ok);
  });
  const base = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;

  return {
    endpoints: { googleSignIn: base, googleToken: base, googleApis: base, dropboxSite: base, dropboxApi: base, dropboxContent: base },
    requests,
    drive,
    dropbox,
    get pageSize() {
      return state.pageSize;
    },
    set pageSize(n: number) {
      state.pageSize = n;
    },
    get authorizeError() {
      return state.authorizeError;
    },
    set authorizeError(e: string | null) {
      state.authorizeError = e;
    },
    get listingLag() {
      return state.listingLag;
    },
    set listingLag(n: number) {
      state.listingLag = n;
    },
    fault: (f) => faults.push({ ...f }),
    clearFaults: () => void faults.splice(0),
    addRefreshToken: (t) => refreshTokens.add(t),
    issueAccessToken,
    expireAccessTokens: () => accessTokens.clear(),
    close: () =>
      new Promise<void>((ok) => {
        for (const r of hanging) r.destroy();
        server.closeAllConnections();
        server.close(() => ok());
      }),
  };
}
