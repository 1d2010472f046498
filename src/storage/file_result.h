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

struct FileError {
    FileErrorCode code;
    std::string detail;  // the system's reason, in English, for front ends to show after their text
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
