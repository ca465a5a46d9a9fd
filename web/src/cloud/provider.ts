import { bytesToBase64 } from "../app/bridge";
import type { CloudEndpoints, ProviderId } from "./config";

// What synchronisation needs of a cloud service, and what both services share: PKCE, the
// token answers, and requests that give up instead of hanging a cycle forever.

export interface CloudCredentials {
  accessToken: string;
  /** Empty when the service gave none. */
  refreshToken: string;
  /** ISO-8601 instant; empty when not given. */
  expiresAt: string;
}

export interface CloudFile {
  id: string;
  name: string;
  size: number;
  modifiedAt: string;
}

export interface CloudProvider {
  readonly id: ProviderId;
  authenticate(): Promise<CloudCredentials>;
  refreshAccessToken(refreshToken: string): Promise<CloudCredentials>;
  setCredentials(credentials: CloudCredentials): void;
  ensureSyncFolder(): Promise<string>;
  listFiles(folderId: string): Promise<CloudFile[]>;
  readFile(fileId: string): Promise<Uint8Array>;
  writeFile(folderId: string, name: string, bytes: Uint8Array): Promise<string>;
  deleteFile(fileId: string): Promise<void>;
}

/** Shows the authorisation page and resolves to the code the service sent back. */
export type OpenAuthUrl = (url: string) => Promise<string>;

/** How a provider reaches its service; both default to the deployment's. */
export interface ProviderTransport {
  endpoints?: Partial<CloudEndpoints>;
  /** A request without an answer by then fails (a stuck request would hold every later cycle). */
  timeoutMs?: number;
}

export const DEFAULT_REQUEST_TIMEOUT_MS = 60_000;

/** A failure status of a service's token endpoint, with that status. */
export class TokenEndpointError extends Error {
  override name = "TokenEndpointError";
  constructor(
    message: string,
    readonly status: number,
  ) {
    super(message);
  }
}

export class GoogleTokenError extends TokenEndpointError {
  override name = "GoogleTokenError";
}

/** The service refused the stored grant (revoked or expired): only a new connection helps. */
export const isGrantRefused = (error: unknown): boolean =>
  error instanceof TokenEndpointError && (error.status === 400 || error.status === 401);

const base64Url = (bytes: Uint8Array) => bytesToBase64(bytes).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");

export function randomBase64Url(byteCount: number): string {
  return base64Url(crypto.getRandomValues(new Uint8Array(byteCount)));
}

export interface Pkce {
  verifier: string;
  challenge: string;
  state: string;
}

export async function createPkce(): Promise<Pkce> {
  const verifier = randomBase64Url(64);
  const digest = await crypto.subtle.digest("SHA-256", new TextEncoder().encode(verifier));
  return { verifier, challenge: base64Url(new Uint8Array(digest)), state: randomBase64Url(32) };
}

/** fetch, failing with a clear error when the service does not answer in time. */
export async function timedFetch(url: string, init: RequestInit, timeoutMs: number): Promise<Response> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), timeoutMs);
  try {
    const response = await fetch(url, { ...init, signal: controller.signal });
    // The body is read under the same deadline.
    const body = await response.arrayBuffer();
    return new Response(response.status === 204 || response.status === 304 ? null : body, {
      status: response.status,
      headers: response.headers,
    });
  } catch (error) {
    if (controller.signal.aborted) throw new Error(`délai dépassé (${timeoutMs} ms) : ${init.method ?? "GET"} ${url}`, { cause: error });
    throw error;
  } finally {
    clearTimeout(timer);
  }
}

interface TokenAnswer {
  access_token?: unknown;
  refresh_token?: unknown;
  expires_in?: unknown;
}

/** Credentials from a token answer; the given refresh token stays when the answer has none. */
export function credentialsFromTokenAnswer(answer: TokenAnswer, keptRefreshToken = ""): CloudCredentials {
  const expiresIn = Number(answer.expires_in);
  return {
    accessToken: typeof answer.access_token === "string" ? answer.access_token : "",
    refreshToken: typeof answer.refresh_token === "string" && answer.refresh_token !== "" ? answer.refresh_token : keptRefreshToken,
    expiresAt: Number.isFinite(expiresIn) && answer.expires_in !== undefined ? new Date(Date.now() + expiresIn * 1000).toISOString() : "",
  };
}

export const formBody = (fields: Record<string, string>): string => new URLSearchParams(fields).toString();
