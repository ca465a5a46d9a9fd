/*
 * Turns a query text and a JSON list of values into a bound SQLite statement, steps it to the end
 * and gives the result back as JSON. Each run goes through the same path: the text is prepared as
 * a single statement, each parameter is matched to a value and bound, then the rows are collected
 * or the changes counted. The batch form wraps such runs in one transaction, while the list of
 * reads catches each failure separately. Errors travel as OperationError, and the statement
 * handles are released on every way out.
 */
#include "plugins/sql_statement.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <limits>
#include <string>

#include "lib/sqlite_handles.h"
#include "plugins/plugin_args.h"
#include "plugins/sql_connection.h"

namespace grelune {
namespace {

[[noreturn]] void fail(sqlite3* db) { throw OperationError(sqlite_error(db)); }

// Trailing statements are refused rather than dropped, so the page never believes they ran.
SqliteStatement prepare_one(sqlite3* db, std::string_view query) {
    // SQLite takes the length as an int, so a longer text would not survive the cast below.
    if (query.size() > static_cast<std::size_t>(INT_MAX)) throw OperationError("query too long");
    // SQLite would stop reading at the NUL and run only what comes before it.
    if (query.find('\0') != std::string_view::npos) throw OperationError("the query holds a NUL character");
    const char* end = query.data() + query.size();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, query.data(), static_cast<int>(query.size()), &raw, &tail) != SQLITE_OK) fail(db);
    SqliteStatement stmt(raw);
    if (!stmt) throw OperationError("the query holds no SQL statement");
    // Compiling the rest tells harmless text from a second statement: "SELECT 1; -- done" leaves
    // only a comment, which yields no statement and passes, while "SELECT 1; SELECT 2" is refused.
    // A rest that fails to compile is refused too.
    if (tail && tail < end) {
        sqlite3_stmt* more = nullptr;
        const int rc = sqlite3_prepare_v2(db, tail, static_cast<int>(end - tail), &more, nullptr);
        SqliteStatement extra(more);
        if (rc != SQLITE_OK || extra) throw OperationError("only one SQL statement can be run per call");
    }
    return stmt;
}

// "$3" (or "?3", ":3", "@3") takes the third value; a bare "?" takes its own position.
std::size_t value_index(sqlite3_stmt* stmt, int param) {
    const char* name = sqlite3_bind_parameter_name(stmt, param);
    // SQLite numbers parameters from 1 and the JSON list from 0, so the second parameter, when
    // bare, takes values[1].
    if (!name) return static_cast<std::size_t>(param - 1);
    const std::string_view digits = std::string_view(name).substr(1);
    std::size_t number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole name after its first character must be a number: "$1a" stops the parse early and
    // is refused. Zero is refused as well, since subtracting 1 from it would wrap around to a huge
    // index.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || number == 0)
        throw OperationError(std::string("parameter ") + name + " is not numbered like $1, $2...");
    return number - 1;
}

void bind_value(sqlite3* db, sqlite3_stmt* stmt, int param, const Json& v) {
    int rc = SQLITE_OK;
    switch (v.type()) {
        case Json::value_t::null:
            rc = sqlite3_bind_null(stmt, param);
            break;
        case Json::value_t::boolean:
            rc = sqlite3_bind_int(stmt, param, v.get<bool>() ? 1 : 0);
            break;
        case Json::value_t::number_integer:
            rc = sqlite3_bind_int64(stmt, param, v.get<std::int64_t>());
            break;
        case Json::value_t::number_unsigned: {
            const auto u = v.get<std::uint64_t>();
            // SQLite integers are signed 64-bit. Up to 9223372036854775807 the value is bound
            // exactly; one more, 9223372036854775808, is bound as a floating-point number, which
            // may lose low digits for other large values.
            rc = u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                     ? sqlite3_bind_int64(stmt, param, static_cast<std::int64_t>(u))
                     : sqlite3_bind_double(stmt, param, static_cast<double>(u));
            break;
        }
        case Json::value_t::number_float:
            rc = sqlite3_bind_double(stmt, param, v.get<double>());
            break;
        case Json::value_t::string: {
            const auto& s = v.get_ref<const std::string&>();
            // SQLITE_TRANSIENT makes SQLite take its own copy, so the statement doesn't depend on
            // how long the JSON string lives.
            rc = sqlite3_bind_text64(stmt, param, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        case Json::value_t::binary: {
            const auto& b = v.get_binary();
            rc = sqlite3_bind_blob64(stmt, param, b.data(), b.size(), SQLITE_TRANSIENT);
            break;
        }
        default: {  // a list or an object is stored as its JSON text
            // Invalid UTF-8 is replaced rather than making dump throw. The text is local to this
            // case, so the copy SQLite takes below is essential.
            const std::string s = v.dump(-1, ' ', false, Json::error_handler_t::replace);
            rc = sqlite3_bind_text64(stmt, param, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
    }
    if (rc != SQLITE_OK) fail(db);
}

// Walks SQLite's own parameter numbers and looks up the value for each. In "b = $2 AND a = $1"
// parameter 1 is named "$2" and gets values[1], and parameter 2 gets values[0]. A name used twice
// is one parameter and is bound once. Null values suit a query without parameters; values that no
// parameter asks for are ignored.
SqliteStatement prepare_bound(sqlite3* db, std::string_view query, const Json& values) {
    if (!values.is_null() && !values.is_array()) throw OperationError("invalid argument `values`: expected a list");
    auto stmt = prepare_one(db, query);
    const int count = sqlite3_bind_parameter_count(stmt.get());
    for (int p = 1; p <= count; ++p) {
        const std::size_t i = value_index(stmt.get(), p);
        if (!values.is_array() || i >= values.size()) {
            const char* name = sqlite3_bind_parameter_name(stmt.get(), p);
            throw OperationError("no value for parameter " + (name ? std::string(name) : "?" + std::to_string(p)));
        }
        bind_value(db, stmt.get(), p, values[i]);
    }
    return stmt;
}

Json column_value(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(stmt, i);
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt, i);
        case SQLITE_TEXT: {
            // The text is fetched before its byte count, because fetching may convert the encoding
            // and change the length. Using the count keeps any NUL inside the text.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)));
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, i));
            const int n = sqlite3_column_bytes(stmt, i);
            Json list = Json::array();
            for (int k = 0; k < n; ++k) list.push_back(bytes[k]);
            return list;
        }
        default:
            return nullptr;
    }
}

}  // namespace

Json execute_statement(sqlite3* db, std::string_view query, const Json& values) {
    auto stmt = prepare_bound(db, query, values);
    // The running total shows whether this statement changed anything, as it also counts changes
    // made by triggers and foreign key actions.
    const auto before = sqlite3_total_changes64(db);
    int rc;
    // Rows, such as those of a RETURNING clause, are stepped over and dropped, so that the
    // statement runs to its end.
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) fail(db);
    // sqlite3_changes64 keeps the count of an earlier statement when this one changed nothing.
    const auto affected = sqlite3_total_changes64(db) != before ? sqlite3_changes64(db) : 0;
    // The row id belongs to the connection: after an UPDATE it is still that of an earlier insert,
    // or 0 if there was none.
    return Json::array({affected, sqlite3_last_insert_rowid(db)});
}

namespace {

// Checking the whole list first means a malformed entry is refused before any statement runs, and
// lets the callers read `query` without further tests. `values` is checked later, when it is
// bound.
void check_statements(const Json& statements) {
    if (!statements.is_array() || statements.empty())
        throw OperationError("invalid argument `statements`: expected a list of statements");
    for (const auto& s : statements)
        if (!s.is_object() || !s.contains("query") || !s.at("query").is_string())
            throw OperationError("invalid argument `statements`: each statement needs a text `query`");
}

}  // namespace

Json execute_batch(sqlite3* db, const Json& statements) {
    check_statements(statements);

    // IMMEDIATE takes the write lock now, so no statement of the list waits for it half-way.
    if (auto e = exec_script(db, "BEGIN IMMEDIATE")) throw OperationError(*e);
    try {
        Json answers = Json::array();
        {
            // The guard lives only in this block: it is gone before the COMMIT below and, when a
            // statement throws, before the ROLLBACK in the handler.
            const TransactionControlRefused guard(db);
            for (std::size_t i = 0; i < statements.size(); ++i) {
                const Json& s = statements[i];
                try {
                    answers.push_back(execute_statement(db, s.at("query").get_ref<const std::string&>(),
                                                        s.contains("values") ? s.at("values") : Json()));
                } catch (const OperationError& e) {
                    // Positions count from 1 for the reader, so a failure at index 1 begins with
                    // "statement 2: ".
                    throw OperationError("statement " + std::to_string(i + 1) + ": " + e.what());
                }
            }
        }
        // A COMMIT can fail too, for instance on a deferred foreign key; the throw then leads to
        // the rollback below.
        if (auto e = exec_script(db, "COMMIT")) throw OperationError(*e);
        return answers;
    } catch (...) {
        // SQLite may already have rolled back on its own (a full disk, for one).
        if (!sqlite3_get_autocommit(db)) exec_script(db, "ROLLBACK");
        throw;
    }
}

Json select_rows(sqlite3* db, std::string_view query, const Json& values) {
    auto stmt = prepare_bound(db, query, values);
    const int columns = sqlite3_column_count(stmt.get());
    Json rows = Json::array();
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        Json row = Json::object();
        for (int i = 0; i < columns; ++i) {
            const char* name = sqlite3_column_name(stmt.get(), i);
            // Columns sharing a name share one key, and the last one wins: "SELECT 1 AS a, 2 AS a"
            // gives {"a": 2}. An alias keeps both.
            row[name ? name : std::to_string(i)] = column_value(stmt.get(), i);
        }
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) fail(db);
    return rows;
}

// No transaction is opened around the list, so a write from another connection may show up between
// two reads. A malformed list fails the whole call, as it is checked outside the try.
Json select_each(sqlite3* db, const Json& statements) {
    check_statements(statements);
    Json answers = Json::array();
    for (const auto& s : statements) {
        try {
            answers.push_back(Json{{"rows", select_rows(db, s.at("query").get_ref<const std::string&>(),
                                                        s.contains("values") ? s.at("values") : Json())}});
        } catch (const OperationError& e) {
            answers.push_back(Json{{"error", e.what()}});
        }
    }
    return answers;
}

}  // namespace grelune
