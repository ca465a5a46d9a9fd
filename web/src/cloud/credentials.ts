import { getDb } from "../data/db";
import type { ProviderId } from "./config";
import { decryptToken, encryptToken } from "./deviceKey";
import type { CloudCredentials } from "./provider";

// The stored cloud accounts, one row per service, their tokens sealed with the device key.

export interface StoredCloudCredentials {
  provider: ProviderId;
  deviceUuid: string;
  folderId: string;
  credentials: CloudCredentials;
  createdAt: string;
  updatedAt: string;
}

export type CloudCredentialsEntry = Pick<StoredCloudCredentials, "provider" | "deviceUuid" | "folderId" | "credentials">;

export interface CloudAccountSummary {
  provider: ProviderId;
  updatedAt: string;
  folderId: string;
}

const UPSERT =
  "INSERT INTO cloud_credentials (provider, refresh_token_enc, access_token_enc, access_token_expires_at, folder_id, " +
  "device_uuid, created_at, updated_at) VALUES ($1, $2, $3, $4, $5, $6, $7, $8) " +
  "ON CONFLICT(provider) DO UPDATE SET refresh_token_enc = excluded.refresh_token_enc, " +
  "access_token_enc = excluded.access_token_enc, access_token_expires_at = excluded.access_token_expires_at, " +
  "folder_id = excluded.folder_id, device_uuid = excluded.device_uuid, updated_at = excluded.updated_at";

export async function saveCloudCredentials(key: CryptoKey, entry: CloudCredentialsEntry): Promise<void> {
  const { credentials } = entry;
  const refreshSealed = await encryptToken(key, credentials.refreshToken);
  const accessSealed = credentials.accessToken ? await encryptToken(key, credentials.accessToken) : null;
  const now = new Date().toISOString();
  const db = await getDb();
  await db.execute(UPSERT, [entry.provider, refreshSealed, accessSealed, credentials.expiresAt, entry.folderId, entry.deviceUuid, now, now]);
}

interface Row {
  provider: ProviderId;
  refresh_token_enc: string;
  access_token_enc: string | null;
  access_token_expires_at: string | null;
  folder_id: string | null;
  device_uuid: string;
  created_at: string;
  updated_at: string;
}

/** The stored account with its tokens opened; rejects when they do not open with this key. */
export async function loadCloudCredentials(key: CryptoKey, provider: ProviderId): Promise<StoredCloudCredentials | null> {
  const db = await getDb();
  const [row] = await db.select<Row>("SELECT * FROM cloud_credentials WHERE provider = $1", [provider]);
  if (!row) return null;
  return {
    provider: row.provider,
    deviceUuid: row.device_uuid,
    folderId: row.folder_id ?? "",
    credentials: {
      refreshToken: await decryptToken(key, row.refresh_token_enc),
      accessToken: row.access_token_enc === null ? "" : await decryptToken(key, row.access_token_enc),
      expiresAt: row.access_token_expires_at ?? "",
    },
    createdAt: row.created_at,
    updatedAt: row.updated_at,
  };
}

/** Stored accounts, the most recently updated (the active one) first. */
export async function listCloudCredentials(): Promise<CloudAccountSummary[]> {
  const db = await getDb();
  const rows = await db.select<{ provider: ProviderId; updated_at: string; folder_id: string | null }>(
    "SELECT provider, updated_at, folder_id FROM cloud_credentials ORDER BY updated_at DESC",
  );
  return rows.map((r) => ({ provider: r.provider, updatedAt: r.updated_at, folderId: r.folder_id ?? "" }));
}

export async function deleteCloudCredentials(provider: ProviderId): Promise<void> {
  const db = await getDb();
  await db.execute("DELETE FROM cloud_credentials WHERE provider = $1", [provider]);
}
