CREATE TABLE IF NOT EXISTS cloud_credentials (
    provider TEXT PRIMARY KEY,
    refresh_token_enc TEXT NOT NULL,
    access_token_enc TEXT,
    access_token_expires_at TEXT,
    folder_id TEXT,
    device_uuid TEXT NOT NULL,
    created_at TEXT NOT NULL,
    updated_at TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS sync_operations (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    table_name TEXT NOT NULL,
    row_id TEXT NOT NULL,
    op TEXT NOT NULL CHECK (op IN ('insert', 'update', 'delete')),
    payload_json TEXT NOT NULL,
    row_updated_at TEXT NOT NULL,
    created_at TEXT NOT NULL,
    synced_at TEXT
);

CREATE INDEX IF NOT EXISTS idx_sync_ops_unsynced ON sync_operations (synced_at);
CREATE INDEX IF NOT EXISTS idx_sync_ops_table_row ON sync_operations (table_name, row_id);

CREATE TABLE IF NOT EXISTS sync_conflicts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    table_name TEXT NOT NULL,
    row_id TEXT NOT NULL,
    local_payload_json TEXT NOT NULL,
    remote_payload_json TEXT NOT NULL,
    local_updated_at TEXT NOT NULL,
    remote_updated_at TEXT NOT NULL,
    detected_at TEXT NOT NULL,
    resolved_at TEXT,
    resolution TEXT CHECK (resolution IS NULL OR resolution IN ('local', 'remote'))
);

CREATE INDEX IF NOT EXISTS idx_sync_conflicts_unresolved ON sync_conflicts (resolved_at);

CREATE TABLE IF NOT EXISTS pairing_tokens (
    token TEXT PRIMARY KEY,
    pin_hash TEXT NOT NULL,
    created_at TEXT NOT NULL,
    expires_at TEXT NOT NULL,
    used_at TEXT
);

CREATE TABLE IF NOT EXISTS cloud_journal_cursors (
    device_uuid TEXT PRIMARY KEY,
    last_offset INTEGER NOT NULL DEFAULT 0,
    last_seen_at TEXT NOT NULL
);
