// A fresh folder under the system's temporary directory for one test, removed afterwards, and
// small helpers to put bytes into files and take a picture of a folder's contents.
#pragma once

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "storage/file_result.h"

namespace qm310::storage {

inline void PrintTo(const FileError& error, std::ostream* os) {
    *os << "FileError{" << static_cast<int>(error.code) << ", \"" << error.detail << "\"}";
}

namespace test {

using Bytes = std::vector<std::uint8_t>;

class TempFolder {
  public:
    TempFolder() {
        std::mt19937_64 generator{std::random_device{}()};
        const auto base = std::filesystem::temp_directory_path();
        do {
            path_ = base / ("qm310-storage-" + std::to_string(generator()));
        } while (!std::filesystem::create_directory(path_));
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

inline void writeBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

inline Bytes readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Bytes that differ from their neighbours, so a shifted or repeated block shows.
inline Bytes patternBytes(std::size_t count, std::uint8_t seed = 0) {
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + i / 256);
    }
    return bytes;
}

// Everything under a folder: each entry's relative path with its content (files), its link
// target (links), "<dir>" or "<special>", so a test can tell that nothing at all was changed or
// left behind.
inline void addSnapshot(const std::filesystem::path& folder, const std::filesystem::path& prefix,
                        std::map<std::string, std::string>& entries) {
    // By hand rather than with the recursive iterator, which follows links to learn whether to
    // descend and so throws on a link loop.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path name = prefix / entry.path().filename();
        const auto type = std::filesystem::symlink_status(entry.path()).type();
        if (type == std::filesystem::file_type::symlink) {
            entries[name.string()] = "-> " + std::filesystem::read_symlink(entry.path()).string();
        } else if (type == std::filesystem::file_type::directory) {
            entries[name.string()] = "<dir>";
            addSnapshot(entry.path(), name, entries);
        } else if (type == std::filesystem::file_type::regular) {
            const Bytes content = readBytes(entry.path());
            entries[name.string()] = std::string(content.begin(), content.end());
        } else {
            entries[name.string()] = "<special>";  // a pipe or a device is never opened
        }
    }
}

inline std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> entries;
    addSnapshot(folder, {}, entries);
    return entries;
}

#ifndef _WIN32
// Caps the size of files this process may write, so that a write fails part-way the way a full
// disk makes it fail, even for root. Restores the previous limit when it goes out of scope.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t maxBytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = maxBytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return active_; }

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
    bool active_ = false;
};
#endif

}  // namespace test
}  // namespace qm310::storage
