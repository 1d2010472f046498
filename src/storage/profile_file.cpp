#include "storage/profile_file.h"

#include <algorithm>

#include "storage/atomic_file.h"

namespace qm310::storage {

namespace {

// The caller has made sure that the file holds at least the signature's length.
bool startsWithSignature(std::span<const std::uint8_t> fileBytes) {
    return std::equal(kProfileSignature.begin(), kProfileSignature.end(), fileBytes.begin(),
                      [](char expected, std::uint8_t actual) {
                          return static_cast<std::uint8_t>(expected) == actual;
                      });
}

// Exactly kImageSize bytes: a short source is filled with 0xFF, the erased state of the radio's
// memory, and anything beyond the image is dropped.
model::MemoryImage fittedImage(std::span<const std::uint8_t> bytes) {
    model::MemoryImage image(model::kImageSize, 0xFF);
    const std::size_t count = std::min(bytes.size(), model::kImageSize);
    std::copy_n(bytes.begin(), count, image.begin());
    return image;
}

// The radio's password is a secret: a file holding one is created for its owner's eyes only.
bool holdsPassword(const model::MemoryImage& image) {
    model::RadioProfile profile;
    model::DecodeImage(image, profile);
    return !profile.commPassword.empty();
}

}  // namespace

FileResult<model::MemoryImage> parseProfileFile(std::span<const std::uint8_t> fileBytes) {
    if (fileBytes.size() < kProfileSignature.size()) {
        return FileError{FileErrorCode::NotAProfile, "it is shorter than the 5-byte signature"};
    }
    if (!startsWithSignature(fileBytes)) {
        return FileError{FileErrorCode::NotAProfile, "it does not begin with \"BKZ72\""};
    }
    return fittedImage(fileBytes.subspan(kProfileSignature.size()));
}

std::vector<std::uint8_t> profileFileBytes(const model::MemoryImage& image) {
    std::vector<std::uint8_t> bytes(kProfileSignature.begin(), kProfileSignature.end());
    const model::MemoryImage body = fittedImage(image);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

FileResult<model::MemoryImage> readProfileFile(const std::filesystem::path& path) {
    FileResult<std::vector<std::uint8_t>> bytes = readFilePrefix(path, kProfileReadLimit);
    if (!bytes.ok()) {
        return bytes.error();
    }
    return parseProfileFile(bytes.value());
}

std::optional<FileError> writeProfileFile(const std::filesystem::path& path,
                                          const model::MemoryImage& image,
                                          ExistingFile existingFile) {
    return writeFileAtomically(
        path, profileFileBytes(image),
        {.newFileAccess = holdsPassword(image) ? NewFileAccess::OwnerOnly : NewFileAccess::Shared,
         .existingFile = existingFile});
}

}  // namespace qm310::storage
