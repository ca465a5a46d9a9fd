#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lib/migrations.h"
#include "lib/sqlite_handles.h"
#include "plugin_fixture.h"
#include "plugins/sql_connection.h"

namespace grelune::testing {

// A database file of its own in a temporary folder, opened as the page's connections are.
class TempDatabase {
public:
    TempDatabase() : file_(home_.root() / "grelune.db") {
        auto opened = open_page_connection(file_);
        if (!opened.db) throw std::runtime_error(opened.error);
        db_ = std::move(opened.db);
    }

    sqlite3* get() const { return db_.get(); }
    const std::filesystem::path& file() const { return file_; }

    void exec(std::string_view sql) const {
        if (auto e = exec_script(db_.get(), sql)) throw std::runtime_error(*e + " in: " + std::string(sql));
    }

    // Every row of a query, its columns as text ("NULL" for null) joined by "|".
    std::vector<std::string> rows(std::string_view sql) const {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db_.get(), sql.data(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite_error(db_.get()));
        SqliteStatement stmt(raw);
        std::vector<std::string> out;
        while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(stmt.get()); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), i));
                row += (i ? "|" : "") + std::string(text ? text : "NULL");
            }
            out.push_back(row);
        }
        return out;
    }

    std::int64_t count(std::string_view table) const {
        return std::stoll(rows("SELECT COUNT(*) FROM " + std::string(table)).at(0));
    }

private:
    TempHome home_;
    std::filesystem::path file_;
    SqliteDb db_;
};

// The first `n` records of the embedded list, in list order.
inline std::vector<Migration> first_records(std::size_t n) {
    auto all = migration_list();
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n)};
}

}  // namespace grelune::testing
