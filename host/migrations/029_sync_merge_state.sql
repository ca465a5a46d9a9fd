ALTER TABLE sync_row_state ADD COLUMN holder_uuid TEXT NOT NULL DEFAULT '';

CREATE TABLE IF NOT EXISTS sync_held_entries (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    device_uuid TEXT NOT NULL,
    table_name TEXT NOT NULL,
    row_id TEXT NOT NULL,
    entry_json TEXT NOT NULL,
    awaited_table TEXT,
    awaited_sync_id TEXT,
    reason TEXT NOT NULL,
    held_at TEXT NOT NULL
);

CREATE INDEX IF NOT EXISTS idx_sync_held_awaited ON sync_held_entries (awaited_table, awaited_sync_id);
