#include "plugins/capability.h"

namespace grelune {
namespace {

// "<plugin>|<operation>" the page may call. Everything absent is refused: among others the fs
// plug-in's create, read, seek, stat, lstat, fstat, truncate, ftruncate, rename, size,
// write_text_file and watch.
constexpr std::string_view kAllowed[] = {
    "sql|load", "sql|execute", "sql|select", "sql|select_many", "sql|batch", "sql|close", "sql|backup_to", "sql|restore",
    "sql|export_archive", "sql|restore_archive", "sql|archive_progress",
    "fs|exists", "fs|mkdir", "fs|read_dir", "fs|read_file", "fs|write_file", "fs|remove", "fs|copy_file",
    "fs|open", "fs|write", "fs|read_text_file", "fs|read_text_file_lines", "fs|read_text_file_lines_next",
    "dialog|message", "dialog|open", "dialog|save",
    "opener|open_url", "opener|open_path", "opener|reveal_item_in_dir",
    "path|resolve_directory", "path|resolve", "path|normalize", "path|join", "path|dirname", "path|extname",
    "path|basename", "path|is_absolute",
};

}  // namespace

bool capability_allows(std::string_view plugin, std::string_view operation) {
    for (std::string_view entry : kAllowed) {
        auto bar = entry.find('|');
        if (entry.substr(0, bar) == plugin && entry.substr(bar + 1) == operation) return true;
    }
    return false;
}

}  // namespace grelune
