// What the storage functions give back: a value, or an error with the system's reason.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace qm310::storage {

enum class FileErrorCode {
    CannotOpen,     // missing, no permission, a folder
    CannotRead,     // opened, but reading failed
    CannotWrite,    // the file or its temporary could not be written or put in place
    NotAProfile,    // the first five bytes are not the profile signature
    AlreadyExists,  // a write that keeps existing files found one in its place
};

// The refusals that are the program's own rather than the system's, for front ends that put
// them in the user's language; their English is in detail too.
enum class FileRefusal {
    None,            // detail is the system's reason
    ForeignLink,     // a link of another user in a shared folder, not followed
    ForeignFile,     // a file of another user in a shared folder, not written
    ForeignFolder,   // a backups folder that belongs to another user
    WritableFolder,  // a backups folder that other users may write in
};

struct FileError {
    FileErrorCode code;
    std::string detail;  // the system's reason, in English, for front ends to show after their text
    FileRefusal refusal = FileRefusal::None;
};

template <typename T>
class FileResult {
  public:
    FileResult(T value) : value_(std::move(value)) {}          // NOLINT: implicit on purpose
    FileResult(FileError error) : error_(std::move(error)) {}  // NOLINT

    bool ok() const { return value_.has_value(); }
    const T& value() const { return *value_; }
    T& value() { return *value_; }
    const FileError& error() const { return *error_; }

  private:
    std::optional<T> value_;
    std::optional<FileError> error_;
};

}  // namespace qm310::storage
