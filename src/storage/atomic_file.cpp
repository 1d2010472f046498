#include "storage/atomic_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace qm310::storage {
namespace fs = std::filesystem;

namespace {

// Enough to follow any sensible chain of links, few enough to stop on a loop.
constexpr int kMaxLinkDepth = 40;
// Attempts at a fresh temporary name before giving up; a clash is already unlikely.
constexpr int kTempNameAttempts = 16;

std::string systemReason(int errorNumber, const char* fallback) {
    return errorNumber != 0 ? std::string(std::strerror(errorNumber)) : std::string(fallback);
}

FileError errorOf(FileErrorCode code, const std::error_code& ec) {
    return {code, ec.message()};
}

FileError errorOf(FileErrorCode code, std::errc condition) {
    return errorOf(code, std::make_error_code(condition));
}

// The file that a write to target really changes: symbolic links are followed so that the
// user's link stays a link and the file behind it gets the new bytes. A dangling link gives
// the path it points to, where the new file will be created.
FileResult<fs::path> resolveLinks(const fs::path& target) {
    fs::path current = target;
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(current, ec);
        if (ec || !fs::is_symlink(status)) {
            return current;  // missing or a real file: the write goes here
        }
        fs::path next = fs::read_symlink(current, ec);
        if (ec) {
            return errorOf(FileErrorCode::CannotOpen, ec);
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return errorOf(FileErrorCode::CannotOpen, std::errc::too_many_symbolic_link_levels);
}

std::string randomSuffix() {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    static constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uniform_int_distribution<std::size_t> pick(0, kDigits.size() - 1);
    std::string suffix(8, '0');
    for (char& c : suffix) {
        c = kDigits[pick(generator)];
    }
    return suffix;
}

struct TempFile {
    std::FILE* stream = nullptr;
    fs::path path;
};

// Creates a new file beside the destination, never opening one that exists already.
FileResult<TempFile> createTempBeside(const fs::path& destination) {
    const fs::path folder = destination.parent_path();
    const std::string base = "." + destination.filename().string() + ".";
    int lastError = 0;
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        TempFile temp;
        temp.path = folder / (base + randomSuffix() + ".tmp");
        errno = 0;
        temp.stream = std::fopen(temp.path.c_str(), "wbx");
        if (temp.stream != nullptr) {
            return temp;
        }
        lastError = errno;
        if (lastError != EEXIST) {
            break;
        }
    }
    return FileError{FileErrorCode::CannotOpen,
                     systemReason(lastError, "the temporary file could not be created")};
}

void discard(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// Writes, flushes and closes the stream; every step can report a full disk or a lost device.
std::optional<FileError> writeAndClose(std::FILE* stream, std::span<const std::uint8_t> bytes) {
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size()) {
        const int writeError = errno;
        std::fclose(stream);
        return FileError{FileErrorCode::CannotWrite,
                         systemReason(writeError, "not every byte could be written")};
    }
    if (std::fflush(stream) != 0) {
        const int flushError = errno;
        std::fclose(stream);
        return FileError{FileErrorCode::CannotWrite,
                         systemReason(flushError, "the file could not be flushed")};
    }
    if (std::fclose(stream) != 0) {
        return FileError{FileErrorCode::CannotWrite,
                         systemReason(errno, "the file could not be closed")};
    }
    return std::nullopt;
}

}  // namespace

std::optional<FileError> writeFileAtomically(const fs::path& target,
                                             std::span<const std::uint8_t> bytes) {
    FileResult<fs::path> resolved = resolveLinks(target);
    if (!resolved.ok()) {
        return resolved.error();
    }
    const fs::path& destination = resolved.value();

    std::error_code ec;
    const fs::file_status existing = fs::status(destination, ec);
    const bool exists = !ec && fs::exists(existing);
    if (exists && fs::is_directory(existing)) {
        return errorOf(FileErrorCode::CannotOpen, std::errc::is_a_directory);
    }
    if (exists && !fs::is_regular_file(existing)) {
        // Renaming over a device or a pipe would replace it with a plain file.
        return FileError{FileErrorCode::CannotOpen, "not a regular file"};
    }

    FileResult<TempFile> temp = createTempBeside(destination);
    if (!temp.ok()) {
        return temp.error();
    }
    const fs::path tempPath = temp.value().path;

    if (std::optional<FileError> failed = writeAndClose(temp.value().stream, bytes)) {
        discard(tempPath);
        return failed;
    }
    if (exists) {
        fs::permissions(tempPath, existing.permissions(), fs::perm_options::replace, ec);
        if (ec) {
            discard(tempPath);
            return errorOf(FileErrorCode::CannotWrite, ec);
        }
    }
    fs::rename(tempPath, destination, ec);
    if (ec) {
        discard(tempPath);
        return errorOf(FileErrorCode::CannotWrite, ec);
    }
    return std::nullopt;
}

FileResult<std::vector<std::uint8_t>> readFilePrefix(const fs::path& path, std::size_t maxBytes) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        return errorOf(FileErrorCode::CannotOpen, std::errc::is_a_directory);
    }
    errno = 0;
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    if (stream == nullptr) {
        return FileError{FileErrorCode::CannotOpen,
                         systemReason(errno, "the file could not be opened")};
    }

    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 4096> chunk{};
    while (bytes.size() < maxBytes) {
        const std::size_t wanted = std::min(chunk.size(), maxBytes - bytes.size());
        errno = 0;
        const std::size_t got = std::fread(chunk.data(), 1, wanted, stream);
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
        if (got < wanted) {
            if (std::ferror(stream) != 0) {
                const int readError = errno;
                std::fclose(stream);
                return FileError{FileErrorCode::CannotRead,
                                 systemReason(readError, "the file could not be read")};
            }
            break;  // end of file
        }
    }
    std::fclose(stream);
    return bytes;
}

}  // namespace qm310::storage
