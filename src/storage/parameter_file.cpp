/*
 * Loads and stores a few settings as fixed byte positions. Reading first creates a missing file,
 * then parses a bounded prefix, and falls back to default values on failure. Writing lays the
 * bytes out in the order that parsing expects, so both must change together.
 */
#include "storage/parameter_file.h"

#include <array>
#include <system_error>

#include "storage/atomic_file.h"

namespace qm310::storage {

namespace {

constexpr std::uint8_t kLockedByte = 1;

// A first run leaves an empty file behind, as the program always has. The creation is exclusive
// so that a file written meanwhile is never emptied.
void createEmptyIfMissing(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
    // symlink_status does not follow links, so a dangling link counts as present and nothing is
    // created through it.
    if (status.type() != std::filesystem::file_type::not_found) {
        return;
    }
    createEmptyFile(path);
}

}  // namespace

ParameterValues parseParameterFile(std::span<const std::uint8_t> fileBytes) {
    ParameterValues values;
    // All or nothing: two bytes give the defaults, not a partial result. Bytes 1, 3, 1 give
    // locked, port 3, language 1.
    if (fileBytes.size() < kParameterFileSize) {
        return values;
    }
    values.locked = fileBytes[0] == kLockedByte;
    values.portNumber = fileBytes[1];
    values.languageByte = fileBytes[2];
    return values;
}

ParameterValues readParameterFile(const std::filesystem::path& path) {
    createEmptyIfMissing(path);
    FileResult<std::vector<std::uint8_t>> bytes = readFilePrefix(path, kParameterFileSize);
    if (!bytes.ok()) {
        return ParameterValues{};
    }
    return parseParameterFile(bytes.value());
}

std::optional<FileError> writeParameterFile(const std::filesystem::path& path,
                                            const ParameterValues& values) {
    const std::array<std::uint8_t, kParameterFileSize> bytes{
        values.locked ? kLockedByte : std::uint8_t{0}, values.portNumber, values.languageByte};
    return writeFileAtomically(path, bytes);
}

}  // namespace qm310::storage
