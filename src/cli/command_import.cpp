// import IN.json OUT.DAT: a profile file from JSON, refusing anything the radio cannot hold.
#include "cli/cli_files.h"
#include "cli/command.h"
#include "cli/profile_json.h"

namespace qm310::cli {

namespace {

// A profile's JSON is a few kilobytes; the cap keeps a wrong argument (a device, a huge file)
// from being read without end.
constexpr std::size_t kMaxJsonBytes = std::size_t{1024} * 1024;

int runImport(const CommandIo& io) {
    const std::string& jsonPath = io.args[0];
    if (!outputIsNotInput(jsonPath, io.args[1], io.err)) {
        return kExitFile;
    }
    const TextFileResult text = readTextFile(jsonPath, kMaxJsonBytes, io.err);
    if (!text.text) {
        return text.exitCode;
    }
    const JsonReadResult read = profileFromJsonText(*text.text);
    if (!read.ok) {
        errorLine(io.err) << jsonPath << ": " << read.error << '\n';
        return kExitUsage;
    }
    return writeProfile(io.args[1], model::EncodeImage(read.profile), io.err) ? kExitSuccess
                                                                              : kExitFile;
}

}  // namespace

const Command kImportCommand{
    "import",
    "IN.json OUT.DAT",
    "Writes a profile file from JSON in the form that export writes.",
    "Members that are missing keep the radio's start-up values, and so do the elements after the\n"
    "end of a shorter array (two channels given: channels 3 to 16 stay empty). Unknown members,\n"
    "wrong types and values the radio cannot hold are refused with their JSON path, e.g.\n"
    "  channels[3].power: expected \"low\", \"high\" or \"\"\n"
    "(array indexes count from 0: channels[3] is channel 4). Nothing is changed to make a value\n"
    "fit: texts take characters U+0000..U+00FE only, up to their field's length. OUT.DAT is\n"
    "written only when the whole JSON is accepted.",
    2,
    2,
    &runImport,
};

}  // namespace qm310::cli
