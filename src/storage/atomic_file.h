// Whole-file reads and writes. A write goes to a temporary file in the target's folder that is
// renamed over the target only once every byte is written, so a failure never leaves a partial
// file and never harms the previous one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "storage/file_result.h"

namespace qm310::storage {

// Writes bytes as the whole new content of target. Returns the error, or nothing on success.
// A link is followed and the file behind it replaced; a replaced file keeps its permissions. A
// folder or any other non-regular file in target's place is refused.
std::optional<FileError> writeFileAtomically(const std::filesystem::path& target,
                                             std::span<const std::uint8_t> bytes);

// The first maxBytes bytes of a file (fewer when the file is shorter).
FileResult<std::vector<std::uint8_t>> readFilePrefix(const std::filesystem::path& path,
                                                     std::size_t maxBytes);

}  // namespace qm310::storage
