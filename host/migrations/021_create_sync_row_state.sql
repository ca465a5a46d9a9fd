CREATE TABLE IF NOT EXISTS sync_row_state (
    table_name TEXT NOT NULL,
    sync_id TEXT NOT NULL,
    local_id TEXT NOT NULL,
    row_updated_at TEXT NOT NULL,
    deleted INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (table_name, sync_id)
);

CREATE INDEX IF NOT EXISTS idx_sync_row_state_local ON sync_row_state (table_name, local_id);
