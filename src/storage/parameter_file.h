// The three-byte parameter file: lock state, serial port number and interface language.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "storage/file_result.h"

namespace qm310::storage {

inline constexpr std::size_t kParameterFileSize = 3;

struct ParameterValues {
    bool locked = false;            // byte 0: 1 locked; any other value starts unlocked
    std::uint8_t portNumber = 0;    // byte 1: 1..20 for COM1..COM20, 0 none stored
    std::uint8_t languageByte = 0;  // byte 2: 0 Chinese, 1 English, taken as it stands
    bool operator==(const ParameterValues&) const = default;
};

// The values of a file's bytes; a file shorter than three bytes gives the empty-file values.
ParameterValues parseParameterFile(std::span<const std::uint8_t> fileBytes);

// Never fails: a missing, short or unreadable file gives the empty-file values. A missing file is
// created empty when the folder allows it.
ParameterValues readParameterFile(const std::filesystem::path& path);
// The error is returned for the caller to report or ignore; shut-down goes on either way.
std::optional<FileError> writeParameterFile(const std::filesystem::path& path,
                                            const ParameterValues& values);

}  // namespace qm310::storage
