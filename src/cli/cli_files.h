// The files the commands read and write, with the messages that say which file failed and why.
// Each function reports its failure on err itself; the caller only picks the exit code.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "model/memory_image.h"
#include "model/radio_profile.h"
#include "storage/file_result.h"

namespace qm310::cli {

// "cannot open "a.DAT": No such file or directory", and the like. A file being written is
// "cannot write" whichever step failed.
std::string fileErrorMessage(const std::string& path, const storage::FileError& error,
                             bool writing = false);

// The image of a profile file as it stands, 848 bytes.
std::optional<model::MemoryImage> readImage(const std::string& path, std::ostream& err);
// The file's image decoded onto the start-up values, so a byte outside its field's range shows
// the start-up value.
std::optional<model::RadioProfile> readProfile(const std::string& path, std::ostream& err);

// A new profile file that holds a password is readable by its owner only, and so is a text file
// written with holdsSecret.
bool writeProfile(const std::string& path, const model::MemoryImage& image, std::ostream& err);
bool writeText(const std::string& path, std::string_view text, bool holdsSecret, std::ostream& err);

// False, with the message, when output names the command's own input, under whatever path or
// link: writing it would destroy what the command reads.
bool outputIsNotInput(const std::string& input, const std::string& output, std::ostream& err);

// A text file of at most maxBytes; a longer one is refused (kExitUsage) rather than read on, as
// "too large for <what>" (a profile, a channel list).
struct TextFileResult {
    std::optional<std::string> text;
    int exitCode = 0;  // when text is empty
};
TextFileResult readTextFile(const std::string& path, std::size_t maxBytes, std::string_view what,
                            std::ostream& err);

}  // namespace qm310::cli
