#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "plugins/scope.h"

namespace grelune {

inline constexpr std::size_t kAttachmentCap = 25 * 1024 * 1024;

// The attachment is read only from where reports are written: `scope` admits the export
// folder and the folders the user granted. Whatever else is asked for is refused, a link
// leading out included, so that a page cannot mail away the database or any other file.
struct AttachmentRead {
    enum class Status { Read, Refused, Failed };
    Status status = Status::Refused;
    std::string bytes;  // when Read
    std::string error;  // when Failed: the system's description
};

// The checked path of the attachment, or nothing when `path` is not a PDF of the scope.
std::optional<std::filesystem::path> attachment_path(const Scope& scope, std::string_view path);

// Reads a regular file of at most `cap` bytes, without following a link swapped in since the
// path was checked.
AttachmentRead read_attachment(const std::filesystem::path& checked, std::size_t cap = kAttachmentCap);

}  // namespace grelune
