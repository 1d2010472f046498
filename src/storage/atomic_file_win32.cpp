// The writer and reader on Windows: wide-character Win32 calls, FlushFileBuffers before the new
// file takes its place, ReplaceFileW over a file that exists (it keeps that file's attributes
// and permissions) and MoveFileExW with write-through for a new one.
#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "storage/atomic_file.h"
#include "storage/link_resolution.h"

namespace qm310::storage {
namespace fs = std::filesystem;

namespace {

// Attempts at a fresh temporary name before giving up; a clash is already unlikely.
constexpr int kTempNameAttempts = 16;
// Short, so that a target whose name is near the file system's limit still gets a temporary.
constexpr std::wstring_view kTempPrefix = L".qm310-";
constexpr std::size_t kTempSuffixLength = 6;
// Every reader and writer may share the file, as a POSIX file is shared.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The biggest piece that one ReadFile or WriteFile takes.
constexpr std::size_t kMaxPiece = 1u << 30;
// What a replaced file hands on to its successor (read-only files are refused before).
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

constexpr const char* kNotRegular = "not a regular file";

std::string utf8(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(std::max(size, 0)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                          nullptr, nullptr);
    return out;
}

// The system's text for an error, in English where the system has it, without the closing
// full stop and line end, so that it reads like the POSIX reasons.
std::string systemReason(DWORD error) {
    constexpr DWORD kFlags =
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    wchar_t* buffer = nullptr;
    DWORD length = 0;
    for (const DWORD language : {DWORD{MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)}, DWORD{0}}) {
        length = ::FormatMessageW(kFlags, nullptr, error, language,
                                  reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
        if (length != 0) {
            break;
        }
    }
    if (length == 0) {
        return "Windows error " + std::to_string(error);
    }
    std::wstring text(buffer, length);
    ::LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' ||
                             text.back() == L'.')) {
        text.pop_back();
    }
    return utf8(text);
}

FileError windowsError(FileErrorCode code, DWORD error) {
    return {code, systemReason(error)};
}

class Handle {
  public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle() { reset(); }
    Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, INVALID_HANDLE_VALUE);
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    // Gives 0 or the system's error.
    DWORD close() {
        return ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) ? 0 : ::GetLastError();
    }

  private:
    void reset() {
        if (valid()) {
            ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
        }
    }
    HANDLE handle_;
};

// A file on disk, as opposed to a console, a serial port, NUL or a pipe.
bool isDiskFile(const Handle& file) {
    return ::GetFileType(file.get()) == FILE_TYPE_DISK;
}

// The target as it stands. Opening it for writing is the check that this process may write it:
// the read-only attribute and the access list both count.
struct Target {
    bool exists = false;
    DWORD attributes = 0;
    Handle file;
};

FileResult<Target> openTarget(const fs::path& destination) {
    Target target;
    const DWORD attributes = ::GetFileAttributesW(destination.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) {
            return target;
        }
        return windowsError(FileErrorCode::CannotOpen, error);
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return FileError{FileErrorCode::CannotOpen, std::strerror(EISDIR)};
    }
    target.file = Handle(::CreateFileW(destination.c_str(), GENERIC_WRITE, kShareAll, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!target.file.valid()) {
        return windowsError(FileErrorCode::CannotWrite, ::GetLastError());
    }
    if (!isDiskFile(target.file)) {
        return FileError{FileErrorCode::CannotOpen, kNotRegular};
    }
    target.exists = true;
    target.attributes = attributes;
    return target;
}

std::wstring randomSuffix() {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    static constexpr std::wstring_view kDigits = L"0123456789abcdefghijklmnopqrstuvwxyz";
    std::uniform_int_distribution<std::size_t> pick(0, kDigits.size() - 1);
    std::wstring suffix(kTempSuffixLength, L'0');
    for (wchar_t& c : suffix) {
        c = kDigits[pick(generator)];
    }
    return suffix;
}

// The access list of a file that only the user running this process may open: protected from
// the folder's inherited entries, with one entry for the user. The user is named by SID rather
// than as "owner rights", which not every implementation of the calls understands.
std::optional<std::wstring> ownerOnlySddl() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return std::nullopt;
    }
    const Handle tokenHandle(token);
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<std::uint8_t> buffer(size);
    if (size == 0 || !::GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        return std::nullopt;
    }
    wchar_t* sid = nullptr;
    if (!::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &sid)) {
        return std::nullopt;
    }
    std::wstring sddl = L"D:P(A;;FA;;;" + std::wstring(sid) + L")";
    ::LocalFree(sid);
    return sddl;
}

// The security of a new file that holds a secret.
class OwnerOnlySecurity {
  public:
    OwnerOnlySecurity() {
        const std::optional<std::wstring> sddl = ownerOnlySddl();
        ok_ = sddl && ::ConvertStringSecurityDescriptorToSecurityDescriptorW(
                          sddl->c_str(), SDDL_REVISION_1, &descriptor_, nullptr) != 0;
        attributes_.nLength = sizeof attributes_;
        attributes_.lpSecurityDescriptor = descriptor_;
        attributes_.bInheritHandle = FALSE;
    }
    ~OwnerOnlySecurity() { ::LocalFree(descriptor_); }
    OwnerOnlySecurity(const OwnerOnlySecurity&) = delete;
    OwnerOnlySecurity& operator=(const OwnerOnlySecurity&) = delete;

    bool ok() const { return ok_; }
    SECURITY_ATTRIBUTES* attributes() { return &attributes_; }

  private:
    PSECURITY_DESCRIPTOR descriptor_ = nullptr;
    SECURITY_ATTRIBUTES attributes_{};
    bool ok_ = false;
};

struct TempFile {
    Handle file;
    fs::path path;
};

// A new file beside the destination, never one that exists already. Gives 0 or the system's
// error.
DWORD createTemp(const fs::path& folder, SECURITY_ATTRIBUTES* security, TempFile& temp) {
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        temp.path = folder / (std::wstring(kTempPrefix) + randomSuffix());
        temp.file = Handle(::CreateFileW(temp.path.c_str(), GENERIC_WRITE, 0, security, CREATE_NEW,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
        if (temp.file.valid()) {
            return 0;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            return error;
        }
    }
    return ERROR_FILE_EXISTS;
}

// Gives 0 or the system's error.
DWORD writeAll(const Handle& file, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const auto piece = static_cast<DWORD>(std::min(bytes.size(), kMaxPiece));
        DWORD written = 0;
        if (!::WriteFile(file.get(), bytes.data(), piece, &written, nullptr)) {
            return ::GetLastError();
        }
        if (written == 0) {
            return ERROR_WRITE_FAULT;
        }
        bytes = bytes.subspan(written);
    }
    return 0;
}

// Writes, flushes to disk and closes; every step can report a full disk or a lost device.
std::optional<FileError> writeFlushAndClose(Handle& file, std::span<const std::uint8_t> bytes,
                                            bool cut) {
    DWORD error = writeAll(file, bytes);
    if (error == 0 && cut && !::SetEndOfFile(file.get())) {
        error = ::GetLastError();
    }
    if (error == 0 && !::FlushFileBuffers(file.get())) {
        error = ::GetLastError();
    }
    if (error == 0) {
        error = file.close();
    }
    if (error != 0) {
        return windowsError(FileErrorCode::CannotWrite, error);
    }
    return std::nullopt;
}

// The new file in the old one's place. ReplaceFileW keeps what the old file had (attributes,
// access list, creation time); a new target is moved into place with write-through.
// With keepExisting a file that appeared in the meantime stays and the move fails.
std::optional<FileError> putInPlace(const TempFile& temp, const fs::path& destination,
                                    bool replacing, bool keepExisting) {
    constexpr DWORD kMoveFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    if (!replacing) {
        if (::MoveFileExW(temp.path.c_str(), destination.c_str(),
                          keepExisting ? DWORD{MOVEFILE_WRITE_THROUGH} : kMoveFlags)) {
            return std::nullopt;
        }
        const DWORD error = ::GetLastError();
        ::DeleteFileW(temp.path.c_str());
        const bool taken = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
        return windowsError(taken ? FileErrorCode::AlreadyExists : FileErrorCode::CannotWrite,
                            error);
    }
    if (::ReplaceFileW(destination.c_str(), temp.path.c_str(), nullptr,
                       REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        return std::nullopt;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT) {
        // The old file is gone already and the new one lacks only its name: it is the one copy
        // left, so it stays where it is if the move fails too.
        if (::MoveFileExW(temp.path.c_str(), destination.c_str(), kMoveFlags)) {
            return std::nullopt;
        }
        return windowsError(FileErrorCode::CannotWrite, ::GetLastError());
    }
    ::DeleteFileW(temp.path.c_str());
    return windowsError(FileErrorCode::CannotWrite, error);
}

}  // namespace

std::optional<FileError> writeFileAtomically(const fs::path& target,
                                             std::span<const std::uint8_t> bytes,
                                             WriteOptions options) {
    const bool keepExisting = options.existingFile == ExistingFile::Keep;
    if (keepExisting && ::GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) {
        return windowsError(FileErrorCode::AlreadyExists, ERROR_FILE_EXISTS);
    }
    FileResult<fs::path> resolved =
        keepExisting ? FileResult<fs::path>(target) : resolveLinks(target, nullptr);
    if (!resolved.ok()) {
        return resolved.error();
    }
    const fs::path& destination = resolved.value();
    FileResult<Target> existing = openTarget(destination);
    if (!existing.ok()) {
        return existing.error();
    }
    Target& old = existing.value();

    // A file that exists takes the old file's access list in the replace; a new secret is
    // created for its owner alone.
    OwnerOnlySecurity ownerOnly;
    const bool secret = !old.exists && options.newFileAccess == NewFileAccess::OwnerOnly;
    if (secret && !ownerOnly.ok()) {
        return windowsError(FileErrorCode::CannotOpen, ::GetLastError());
    }
    TempFile temp;
    if (const DWORD error =
            createTemp(folderOf(destination), secret ? ownerOnly.attributes() : nullptr, temp);
        error != 0) {
        if (error == ERROR_ACCESS_DENIED && old.exists) {
            // A folder where no file may be created: the one case that is written in place.
            return writeFlushAndClose(old.file, bytes, true);
        }
        return windowsError(FileErrorCode::CannotOpen, error);
    }
    old.file = Handle();  // the replace opens the old file itself
    std::optional<FileError> failed = writeFlushAndClose(temp.file, bytes, false);
    // ReplaceFileW hands the attributes on as well, but not every implementation of it does.
    if (!failed && old.exists &&
        !::SetFileAttributesW(temp.path.c_str(), old.attributes & kKeptAttributes)) {
        failed = windowsError(FileErrorCode::CannotWrite, ::GetLastError());
    }
    if (failed) {
        ::DeleteFileW(temp.path.c_str());
        return failed;
    }
    return putInPlace(temp, destination, old.exists, keepExisting);
}

std::optional<FileError> appendToFile(const fs::path& path, std::span<const std::uint8_t> bytes,
                                      std::span<const std::uint8_t> header) {
    // FILE_APPEND_DATA alone: every write goes to the end, whatever else writes the file.
    Handle file(::CreateFileW(path.c_str(), FILE_APPEND_DATA, kShareAll, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        return windowsError(FileErrorCode::CannotOpen, ::GetLastError());
    }
    if (!isDiskFile(file)) {
        return FileError{FileErrorCode::CannotOpen, kNotRegular};
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size)) {
        return windowsError(FileErrorCode::CannotOpen, ::GetLastError());
    }
    std::vector<std::uint8_t> all;
    if (size.QuadPart == 0) {
        all.assign(header.begin(), header.end());
    }
    all.insert(all.end(), bytes.begin(), bytes.end());
    DWORD written = 0;
    if (!all.empty() &&
        (!::WriteFile(file.get(), all.data(), static_cast<DWORD>(all.size()), &written, nullptr) ||
         written != all.size())) {
        return windowsError(FileErrorCode::CannotWrite, ::GetLastError());
    }
    if (!::FlushFileBuffers(file.get())) {
        return windowsError(FileErrorCode::CannotWrite, ::GetLastError());
    }
    if (const DWORD error = file.close(); error != 0) {
        return windowsError(FileErrorCode::CannotWrite, error);
    }
    return std::nullopt;
}

bool createEmptyFile(const fs::path& path) {
    const Handle file(::CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.valid();
}

FileResult<std::vector<std::uint8_t>> readFilePrefix(const fs::path& path, std::size_t maxBytes) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return windowsError(FileErrorCode::CannotOpen, ::GetLastError());
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return FileError{FileErrorCode::CannotOpen, std::strerror(EISDIR)};
    }
    Handle file(::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        return windowsError(FileErrorCode::CannotOpen, ::GetLastError());
    }
    if (!isDiskFile(file)) {
        return FileError{FileErrorCode::CannotOpen, kNotRegular};
    }

    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 4096> chunk{};
    while (bytes.size() < maxBytes) {
        const auto wanted = static_cast<DWORD>(std::min(chunk.size(), maxBytes - bytes.size()));
        DWORD got = 0;
        if (!::ReadFile(file.get(), chunk.data(), wanted, &got, nullptr)) {
            return windowsError(FileErrorCode::CannotRead, ::GetLastError());
        }
        if (got == 0) {
            break;  // end of file
        }
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    }
    return bytes;
}

}  // namespace qm310::storage
