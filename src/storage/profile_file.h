// Profile files (.DAT): the five signature bytes "BKZ72" followed by the 848-byte memory image.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/memory_image.h"
#include "storage/atomic_file.h"
#include "storage/file_result.h"

namespace qm310::storage {

inline constexpr std::string_view kProfileSignature = "BKZ72";
inline constexpr std::size_t kProfileFileSize = 853;   // as Save writes it
inline constexpr std::size_t kProfileReadLimit = 855;  // bytes read by Open; the rest is ignored

// The image held by the bytes of a profile file: always kImageSize bytes, those missing from a
// short file read as 0xFF. A file that does not start with the signature (shorter than five
// bytes included) is NotAProfile.
FileResult<model::MemoryImage> parseProfileFile(std::span<const std::uint8_t> fileBytes);
// The 853 bytes of a file holding image; an image of any other length is cut or filled with 0xFF
// so that the file always has its one size.
std::vector<std::uint8_t> profileFileBytes(const model::MemoryImage& image);

FileResult<model::MemoryImage> readProfileFile(const std::filesystem::path& path);
// A new file whose image holds a communication password is readable by its owner only. With
// ExistingFile::Keep a file in path's place is never replaced (AlreadyExists).
std::optional<FileError> writeProfileFile(const std::filesystem::path& path,
                                          const model::MemoryImage& image,
                                          ExistingFile existingFile = ExistingFile::Replace);

}  // namespace qm310::storage
