/*
 * Turns the outcomes of the storage calls into what a command needs: a value or nothing, true or
 * false, and one line on err when a call fails. Reading a profile goes through readImage and then
 * decodes, so both ways of reading a profile file give the same messages. The writers pass writing
 * = true to fileErrorMessage, which words the text for them. No state is kept between calls.
 */
#include "cli/cli_files.h"

#include <filesystem>

#include "cli/command.h"
#include "storage/atomic_file.h"
#include "storage/profile_file.h"

namespace qm310::cli {

namespace {

// Paths come from the command line, so their control characters are escaped before they reach a
// message.
std::string quoted(const std::string& path) {
    return "\"" + shown(path) + "\"";
}

}  // namespace

std::string fileErrorMessage(const std::string& path, const storage::FileError& error,
                             bool writing) {
    std::string text;
    // For a write the error's own code is set aside: a CannotOpen met while writing still reads
    // "cannot write", and only the detail tells which step failed.
    switch (writing ? storage::FileErrorCode::CannotWrite : error.code) {
        case storage::FileErrorCode::CannotOpen:
            text = "cannot open " + quoted(path);
            break;
        case storage::FileErrorCode::CannotRead:
            text = "cannot read " + quoted(path);
            break;
        case storage::FileErrorCode::CannotWrite:
        case storage::FileErrorCode::AlreadyExists:
            text = "cannot write " + quoted(path);
            break;
        // Returns at once, so error.detail is not appended here as it is for the other codes.
        case storage::FileErrorCode::NotAProfile:
            // The only reason there is; said in this tool's words.
            return quoted(path) + " is not a profile file: it does not begin with \"" +
                   std::string(storage::kProfileSignature) + "\"";
    }
    return error.detail.empty() ? text : text + ": " + error.detail;
}

std::optional<model::MemoryImage> readImage(const std::string& path, std::ostream& err) {
    storage::FileResult<model::MemoryImage> image = storage::readProfileFile(path);
    if (!image.ok()) {
        errorLine(err) << fileErrorMessage(path, image.error()) << '\n';
        return std::nullopt;
    }
    return std::move(image.value());
}

std::optional<model::RadioProfile> readProfile(const std::string& path, std::ostream& err) {
    const std::optional<model::MemoryImage> image = readImage(path, err);
    if (!image) {
        return std::nullopt;
    }
    // The start-up values must be in place before DecodeImage runs, because a field it leaves
    // alone keeps what the profile already holds.
    model::RadioProfile profile;
    model::DecodeImage(*image, profile);
    return profile;
}

bool writeProfile(const std::string& path, const model::MemoryImage& image, std::ostream& err) {
    if (const auto error = storage::writeProfileFile(path, image)) {
        errorLine(err) << fileErrorMessage(path, *error, true) << '\n';
        return false;
    }
    return true;
}

bool writeText(const std::string& path, std::string_view text, bool holdsSecret,
               std::ostream& err) {
    // Only a view of the caller's bytes is passed on, without a copy; text has to stay alive until
    // the write returns.
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    const storage::WriteOptions options{.newFileAccess = holdsSecret
                                                             ? storage::NewFileAccess::OwnerOnly
                                                             : storage::NewFileAccess::Shared};
    if (const auto error = storage::writeFileAtomically(path, {data, text.size()}, options)) {
        errorLine(err) << fileErrorMessage(path, *error, true) << '\n';
        return false;
    }
    return true;
}

bool outputIsNotInput(const std::string& input, const std::string& output, std::ostream& err) {
    std::error_code ec;
    // The overload with ec reports a missing file as false instead of throwing, so an output that
    // does not exist yet passes.
    if (!std::filesystem::equivalent(input, output, ec)) {
        return true;  // different files, or one of them missing
    }
    errorLine(err) << "cannot write " << quoted(output) << ": it is the input file "
                   << quoted(input) << '\n';
    return false;
}

TextFileResult readTextFile(const std::string& path, std::size_t maxBytes, std::string_view what,
                            std::ostream& err) {
    // One byte beyond the limit is asked for, to tell a full file from a longer one without
    // reading the rest: with maxBytes 1000, a 1000-byte file passes, while a 5000-byte file yields
    // 1001 bytes and is refused.
    storage::FileResult<std::vector<std::uint8_t>> bytes =
        storage::readFilePrefix(path, maxBytes + 1);
    if (!bytes.ok()) {
        errorLine(err) << fileErrorMessage(path, bytes.error()) << '\n';
        return {std::nullopt, kExitFile};
    }
    if (bytes.value().size() > maxBytes) {
        errorLine(err) << shown(path) << ": too large for " << what << " (more than " << maxBytes
                       << " bytes)\n";
        return {std::nullopt, kExitUsage};
    }
    return {std::string(bytes.value().begin(), bytes.value().end()), kExitSuccess};
}

}  // namespace qm310::cli
