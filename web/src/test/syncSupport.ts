import { vi } from "vitest";
import { _resetDeviceKeyCache } from "../cloud/deviceKey";
import { getDb } from "../data/db";
import type { TestHost } from "./hostAdapter";
import { _resetDeviceUuidCache, DEVICE_UUID_SETTINGS_KEY } from "../sync/deviceUuid";
import { _resetPairingActiveCache } from "../sync/trackWrite";

// Test helpers for the modules that journal their writes: a connected account, a known
// device identity, and the outbox as the database holds it.

export const DEVICE_U = "11111111-1111-4111-8111-111111111111";

export interface OutboxRow {
  id: number;
  table_name: string;
  row_id: string;
  op: string;
  payload: Record<string, unknown>;
  row_updated_at: string;
  created_at: string;
  synced_at: string | null;
}

export interface RowStateRow {
  table_name: string;
  sync_id: string;
  local_id: string;
  row_updated_at: string;
  deleted: number;
}

/** Forgets both caches, as a reload of the page does. */
export function resetSyncCaches(): void {
  _resetDeviceUuidCache();
  _resetPairingActiveCache();
}

/** A system keychain held in memory, answering the device-key commands of `host`. */
export function memoryKeychain(host: Pick<TestHost, "handle">): Map<string, string> {
  const keychain = new Map<string, string>();
  host.handle("keychain_get_device_key", () => keychain.get("k") ?? null);
  host.handle("keychain_set_device_key", (args) => void keychain.set("k", String(args.value)));
  return keychain;
}

/** A device as a fresh page finds it: no cached key or identity, a keychain in memory, identity DEVICE_U, quiet logs. */
export function freshSyncDevice(host: TestHost): void {
  _resetDeviceKeyCache();
  resetSyncCaches();
  memoryKeychain(host);
  host.sqlite().prepare("INSERT INTO settings (key, value) VALUES ('sync.device_uuid', ?)").run(DEVICE_U);
  vi.spyOn(console, "info").mockImplementation(() => undefined);
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
}

/** A stored cloud account and this device's identity DEVICE_U, on the migrated database. */
export async function connectCloud(host: TestHost, deviceUuid = DEVICE_U): Promise<void> {
  await getDb();
  const db = host.sqlite();
  db.prepare(
    "INSERT INTO cloud_credentials (provider, refresh_token_enc, device_uuid, created_at, updated_at) " +
      "VALUES ('dropbox', 'sealed', ?, '2025-01-01T00:00:00.000Z', '2025-01-01T00:00:00.000Z')",
  ).run(deviceUuid);
  db.prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)").run(DEVICE_UUID_SETTINGS_KEY, deviceUuid);
  resetSyncCaches();
}

export function outboxRows(host: TestHost): OutboxRow[] {
  const rows = host.sqlite().prepare("SELECT * FROM sync_operations ORDER BY id").all() as (Omit<
    OutboxRow,
    "payload"
  > & { payload_json: string })[];
  return rows.map(({ payload_json, ...rest }) => ({ ...rest, payload: JSON.parse(payload_json) as Record<string, unknown> }));
}

export function rowStates(host: TestHost): RowStateRow[] {
  return host.sqlite().prepare("SELECT * FROM sync_row_state ORDER BY rowid").all() as RowStateRow[];
}
