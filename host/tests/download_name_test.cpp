/*
 * Checks that download_destination keeps a suggested name inside the given folder and picks a
 * numbered variant when that name is taken, using a scratch folder emptied before and removed
 * after each test.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "lib/download_name.h"

namespace grelune {
namespace {

namespace fs = std::filesystem;

class DownloadNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        dir_ = fs::temp_directory_path() / ("grelune-download-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The temporary stream closes at the end of the statement, so the file is on disk when touch
    // returns.
    void touch(const std::string& name) { std::ofstream(dir_ / name) << "x"; }
    fs::path dir_;
};

// "dossier/" ends in an empty component and ".." names no file, so both fall back to "download".
TEST_F(DownloadNameTest, KeepsOnlyTheLastComponentOfTheSuggestedName) {
    struct Case {
        const char* suggested;
        const char* expected;
    } cases[] = {
        {"compte-rendu-jour-2026-03-14.pdf", "compte-rendu-jour-2026-03-14.pdf"},
        {"../../.bashrc", ".bashrc"},
        {"/etc/passwd", "passwd"},
        {"a/b/c.pdf", "c.pdf"},
        {"", "download"},
        {"..", "download"},
        {"dossier/", "download"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(download_destination(dir_, c.suggested), dir_ / c.expected) << c.suggested;
    }
}

// Numbering starts at 2 and goes before the extension, or at the end when there is none.
TEST_F(DownloadNameTest, NeverChoosesAnExistingFile) {
    touch("rapport.pdf");
    EXPECT_EQ(download_destination(dir_, "rapport.pdf"), dir_ / "rapport (2).pdf");
    touch("rapport (2).pdf");
    EXPECT_EQ(download_destination(dir_, "rapport.pdf"), dir_ / "rapport (3).pdf");
    touch("notes");
    EXPECT_EQ(download_destination(dir_, "notes"), dir_ / "notes (2)");
}

}  // namespace
}  // namespace grelune
