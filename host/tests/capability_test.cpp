/*
 * Checks the list that decides which plug-in operations the page may call, by asking for each pair
 * of names in a table and comparing the answer with the expected one.
 */
#include <gtest/gtest.h>

#include "plugins/capability.h"

namespace grelune {
namespace {

TEST(Capability, AllowsThePageItsOperationsAndNothingElse) {
    struct Case {
        const char* plugin;
        const char* operation;
        bool allowed;
    };
    // Refused rows include close neighbours of allowed ones: another case, a trailing space, and
    // both names joined in the first field. They fail if the lookup trims, folds case or matches
    // on the plug-in alone.
    const Case cases[] = {
        {"sql", "select", true},       {"sql", "execute", true},         {"sql", "batch", true},
        {"sql", "select_many", true},
                 {"sql", "drop", false},
        {"fs", "read_file", true},     {"fs", "copy_file", true},        {"fs", "write_file", true},
        {"fs", "read_text_file_lines_next", true},
        {"fs", "rename", false},       {"fs", "watch", false},           {"fs", "write_text_file", false},
        {"fs", "stat", false},         {"fs", "truncate", false},        {"fs", "create", false},
        {"dialog", "open", true},      {"dialog", "ask", false},
        {"opener", "open_url", true},  {"opener", "reveal_item_in_dir", true}, {"opener", "open", false},
        {"path", "resolve_directory", true}, {"path", "tempdir", false},
        {"shell", "execute", false},   {"http", "fetch", false},         {"", "", false},
        {"FS", "read_file", false},    {"fs", "read_file ", false},      {"fs|read_file", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(capability_allows(c.plugin, c.operation), c.allowed) << c.plugin << "|" << c.operation;
    }
}

}  // namespace
}  // namespace grelune
