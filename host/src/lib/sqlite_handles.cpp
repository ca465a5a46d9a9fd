/*
 * Turns SQLite failures into text and runs scripts one statement at a time.
 */
#include "lib/sqlite_handles.h"

namespace grelune {

std::string sqlite_error(sqlite3* db) {
    const char* text = db ? sqlite3_errmsg(db) : nullptr;
    return text ? text : "out of memory";
}

std::optional<std::string> exec_script(sqlite3* db, std::string_view sql) {
    const char* next = sql.data();
    const char* end = sql.data() + sql.size();
    while (next < end) {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        // Compiles only the first statement and sets tail just past it: for "A; B;" the next round
        // starts at " B;".
        if (sqlite3_prepare_v2(db, next, static_cast<int>(end - next), &raw, &tail) != SQLITE_OK)
            return sqlite_error(db);
        SqliteStatement stmt(raw);
        if (!stmt) {  // only white space or comments were left
            if (tail <= next) break;
            next = tail;
            continue;
        }
        next = tail;
        int rc;
        // Stepped to the end, as a statement may do its work across several steps.
        while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) return sqlite_error(db);
    }
    return std::nullopt;
}

}  // namespace grelune
