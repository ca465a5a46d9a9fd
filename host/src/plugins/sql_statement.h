#pragma once

#include <string_view>

#include <sqlite3.h>

#include "lib/outcome.h"

namespace grelune {

// Runs exactly one statement of the page, its values bound to the numbered parameters
// "$1", "$2"... (JSON null, boolean as 1/0, number, text; a list or object as its JSON text).
// Failures throw OperationError with SQLite's own text.

// Answers [rows affected, last insert id].
Json execute_statement(sqlite3* db, std::string_view query, const Json& values);

// Runs a list of {query, values} statements in one transaction: all of them, or none when one
// fails (the error is that statement's, prefixed by its position). Answers one
// [rows affected, last insert id] per statement.
Json execute_batch(sqlite3* db, const Json& statements);

// Answers the rows as objects keyed by column name (a BLOB as a list of byte values).
Json select_rows(sqlite3* db, std::string_view query, const Json& values);

// Runs a list of {query, values} reads one after the other, each as "select" would: answers
// {"rows": [...]} or {"error": text} per statement, so one failed read fails only itself.
Json select_each(sqlite3* db, const Json& statements);

}  // namespace grelune
