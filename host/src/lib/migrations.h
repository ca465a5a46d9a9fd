#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace grelune {

// One schema migration; the list is generated at build time from host/migrations.
struct Migration {
    std::int64_t version;
    std::string_view description;
    std::string_view sql;  // byte for byte the file's text
};

// The migrations in list order (the order of application, which is not version order).
std::span<const Migration> migration_list();

}  // namespace grelune
