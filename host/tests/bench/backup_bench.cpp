// The backup archive's export and restore, as the application runs them (the SQL plug-in's
// archive operations on real files), next to a plain copy of the same files with `cp -a` and a
// sync. A library like a year of real use (20 children, 200 photos, a year of plans, about
// 62 MB); with `--large`, also ten times the photos (about 600 MB), for the memory. Reports,
// never fails:
//   host/build-test/grelune_backup_bench [--large]

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "plugins/scope.h"
#include "plugins/sql_plugin.h"

namespace fs = std::filesystem;
using namespace grelune;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kDb = "sqlite:grelune.db";

// The promise is shared with the callback, so it lives until the answer is set, even when that
// happens on another thread. get() blocks until then, so a clock read around a call measures the
// whole operation, not just its start.
Outcome call(SqlPlugin& plugin, std::string_view op, const Json& args) {
    auto answer = std::make_shared<std::promise<Outcome>>();
    auto future = answer->get_future();
    plugin.invoke(op, args, [answer](Outcome o) { answer->set_value(std::move(o)); });
    return future.get();
}

// Ends the process on a failed operation, since the timings after it would mean nothing. std::exit
// does not unwind, so the cleanup at the end of main is not reached and the work folder stays.
void must(const Outcome& o, const char* what) {
    if (o.ok) return;
    std::fprintf(stderr, "[bench] %s failed: %s\n", what, o.error.c_str());
    std::exit(1);
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy, so the caller's samples keep their order. The vector must not be empty; run passes
// 5 or 3 samples, which pick index 2 or 1, the true middle.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Linux gives ru_maxrss in kilobytes. It is a high-water mark that never falls, so the difference
// between two readings is how far the peak rose, not what is in use now.
long peak_rss_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

std::uint64_t folder_bytes(const fs::path& folder) {
    std::uint64_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) total += e.file_size();
    return total;
}

// 20 children, a year of stored plans with their statistics, and `photos` pictures of 250 KB of
// random bytes (which compress no better than JPEGs).
void make_library(SqlPlugin& plugin, const fs::path& data, int photos) {
    must(call(plugin, "load", {{"db", kDb}}), "load");
    Json statements = Json::array();
    for (int i = 0; i < 20; ++i)
        statements.push_back({{"query", "INSERT INTO enfants (prenom, date_naissance, notes_libres, date_creation) VALUES ($1, '2023-01-01', $2, 'x')"},
                              {"values", Json::array({"enfant " + std::to_string(i), std::string(400, 'n')})}});
    // The fixed seed gives the same bytes on each start, so timings of two builds compare the same
    // library.
    std::mt19937 random(7);
    auto text = [&](std::size_t n) {
        std::string s(n, ' ');
        for (auto& c : s) c = static_cast<char>('a' + random() % 26);
        return s;
    };
    // 365 days of 3 plans make 1095 rows of 10,000 letters, about 11 MB. With 200 photos of
    // 256,000 bytes, 51 MB, that gives the 62 MB of the normal run.
    for (int day = 0; day < 365; ++day)
        for (int generation = 0; generation < 3; ++generation)
            statements.push_back({{"query", "INSERT INTO planning (date, profil_id, plages_json, statistiques_json, contexte_json, date_generation) VALUES ($1, 1, $2, $3, $4, 'x')"},
                                  {"values", Json::array({"2025-" + std::to_string(day), text(6000), text(2500), text(1500)})}});
    must(call(plugin, "batch", {{"db", kDb}, {"statements", statements}}), "rows");
    fs::create_directories(data / "photos");
    std::string picture(250 * 1024, '\0');
    for (int i = 0; i < photos; ++i) {
        for (auto& c : picture) c = static_cast<char>(random());
        // The stream is a temporary, closed at the end of the statement, so each photo is written
        // out before the next one starts.
        std::ofstream(data / "photos" / (std::to_string(i) + ".jpg"), std::ios::binary) << picture;
    }
    // As the user's data sits between two sessions: the log folded into the file.
    must(call(plugin, "close", Json::object()), "close");
    must(call(plugin, "load", {{"db", kDb}}), "load");
}

void run(const fs::path& root, int photos, int rounds) {
    const fs::path data = root / "data", desktop = root / "Desktop", copy = root / "copie";
    fs::create_directories(data);
    fs::create_directories(desktop);
    SqlPlugin plugin(data / "grelune.db", migration_list());
    // fs::canonical throws on a path that does not exist, which is why the folder is created
    // above.
    plugin.allow_archives(Scope([&] { return std::vector<ScopeRule>{{fs::canonical(desktop), true, true}}; }));
    make_library(plugin, data, photos);
    const double megabytes = static_cast<double>(folder_bytes(data)) / 1e6;

    std::vector<double> plain, exported, restored;
    const fs::path archive = desktop / "sauvegarde.zip";
    const long rss_before = peak_rss_mb();
    for (int i = 0; i < rounds; ++i) {
        // With the target already there, cp would put the copy inside it as a subfolder. Removing
        // it first, outside the timed part, gives each round the same work.
        fs::remove_all(copy);
        auto start = Clock::now();
        // The sync belongs to the timing: without it the copy could end with its data still in the
        // page cache, and the anchor would be too short.
        std::system(("cp -a '" + data.string() + "' '" + copy.string() + "' && sync").c_str());
        plain.push_back(ms_since(start));

        start = Clock::now();
        must(call(plugin, "export_archive", {{"db", kDb}, {"path", archive.string()}}), "export");
        exported.push_back(ms_since(start));

        start = Clock::now();
        must(call(plugin, "restore_archive", {{"db", kDb}, {"path", archive.string()}}), "restore");
        restored.push_back(ms_since(start));
    }
    // The ratios printed below divide by this time, so they say more across machines with
    // different disks than the milliseconds do.
    const double anchor = median(plain);
    std::printf("[bench] library of %.0f MB (%d photos), archive %.0f MB, medians of %d\n", megabytes, photos,
                static_cast<double>(fs::file_size(archive)) / 1e6, rounds);
    std::printf("[bench]   plain copy (cp -a + sync): %7.0f ms   (the anchor)\n", anchor);
    std::printf("[bench]   export:                    %7.0f ms = %.1fx the copy   (target <= 2x; was 11.05 s = 83x)\n",
                median(exported), median(exported) / anchor);
    std::printf("[bench]   restore:                   %7.0f ms = %.1fx the copy   (target <= 2x; was 6.09 s = 45x)\n",
                median(restored), median(restored) / anchor);
    std::printf("[bench]   peak memory of the process: %ld MB before, %ld MB after   (target: not growing with the archive)\n",
                rss_before, peak_rss_mb());
}

}  // namespace

int main(int argc, char** argv) {
    const bool large = argc > 1 && std::string(argv[1]) == "--large";
    const fs::path root = fs::temp_directory_path() / ("grelune-backup-bench-" + std::to_string(::getpid()));
    run(root / "62", 200, 5);
    // The large library runs second because the peak only rises: run first, it would hide the peak
    // of the small one.
    if (large) run(root / "600", 2200, 3);
    // run has returned by now, so its plug-in is destroyed before the folder under it goes.
    fs::remove_all(root);
    return 0;
}
