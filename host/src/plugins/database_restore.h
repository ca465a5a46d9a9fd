#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lib/migrations.h"

namespace grelune {

// The files a restore works on. The page stages the archive's database and photos beside the
// live ones under the staged names; the live set is moved aside under the old names while the
// staged set is renamed in, so that any failure can put the old set back whole.
struct RestoreFiles {
    std::filesystem::path database;  // grelune.db
    std::filesystem::path photos;    // the photos folder

    static constexpr std::string_view kStaged = ".restore-new";
    static constexpr std::string_view kOld = ".restore-old";

    static RestoreFiles beside(const std::filesystem::path& database) {
        return {database, database.parent_path() / "photos"};
    }
    std::filesystem::path staged_database() const { return with(database, kStaged); }
    std::filesystem::path staged_photos() const { return with(photos, kStaged); }
    std::filesystem::path old_database() const { return with(database, kOld); }
    std::filesystem::path old_photos() const { return with(photos, kOld); }

    static std::filesystem::path with(const std::filesystem::path& p, std::string_view suffix) {
        return std::filesystem::path(p.native() + std::string(suffix));
    }
};

// Called before each step of the swap with the step's name; a test throws from it to fail the
// swap at that point.
using RestoreFault = std::function<void(std::string_view step)>;

// When the restore's own work on the archive's file must have ended; past it, SQLite stops the
// statement running and the restore gives up, the live database back in place.
using RestoreDeadline = std::chrono::steady_clock::time_point;

// Whether the staged database may replace the live one: a SQLite file that passes SQLite's full
// integrity check, whose applied migrations are all known to this version, and whose schema is
// exactly the one those migrations create (no trigger, view, index or table of the archive's
// own). The file is set to rollback journalling first, so that checking it leaves no log beside it.
std::optional<std::string> check_staged_database(const std::filesystem::path& staged,
                                                 std::span<const Migration> migrations, RestoreDeadline deadline);

// Copies this installation's own identity (its device id, and the cloud tokens and journal keys
// sealed with this machine's key) from the live database into the staged one, replacing what the
// archive held:
// two installations must never share one id. The live database must be closed. Nothing of the
// staged file runs meanwhile: no trigger, no view, no function its schema names.
std::optional<std::string> keep_device_identity(const std::filesystem::path& staged,
                                                const std::filesystem::path& live, RestoreDeadline deadline);

// With the database closed: moves the live set (database, its side files, photos) aside and
// renames the staged set in. On failure every step done is undone and the error is thrown.
void swap_in_staged(const RestoreFiles& files, const RestoreFault& fault = {});

// Puts the set moved aside back in place of the new one (after the new one failed to open).
void swap_back(const RestoreFiles& files);

// Removes what a restore leaves: the staged set and the old set. Never throws.
void remove_restore_leftovers(const RestoreFiles& files);

// At start: a swap interrupted by the end of the process (the live database gone, the old one
// aside) is undone, so the previous data comes back rather than an empty database.
void recover_interrupted_restore(const RestoreFiles& files);

}  // namespace grelune
