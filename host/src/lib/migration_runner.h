#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <sqlite3.h>

#include "lib/migrations.h"

namespace grelune {

// SHA-384 of a migration's SQL text, byte for byte, as kept in the bookkeeping table.
using MigrationChecksum = std::array<unsigned char, 48>;
MigrationChecksum migration_checksum(std::string_view sql);

// Brings the database up to date: applies, in list order, each migration that the bookkeeping
// table `_schema_migrations` does not hold, each in its own transaction. Refuses a partially
// applied, an unlisted or a modified applied migration. Answers the error text of the first
// failure (the migrations committed before it stay), or nothing when the database is current.
std::optional<std::string> run_migrations(sqlite3* db, std::span<const Migration> migrations);

}  // namespace grelune
