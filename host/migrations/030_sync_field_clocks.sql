ALTER TABLE sync_row_state ADD COLUMN field_clocks TEXT;

ALTER TABLE sync_operations ADD COLUMN field_clocks_json TEXT;
