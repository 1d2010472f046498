// export FILE.DAT [OUT.json]: a profile file as JSON.
#include "cli/cli_files.h"
#include "cli/command.h"
#include "cli/profile_json.h"

namespace qm310::cli {

namespace {

int runExport(const CommandIo& io) {
    if (io.args.size() == 2 && !outputIsNotInput(io.args[0], io.args[1], io.err)) {
        return kExitFile;
    }
    const std::optional<model::RadioProfile> profile = readProfile(io.args[0], io.err);
    if (!profile) {
        return kExitFile;
    }
    const std::string text = profileJsonText(*profile);
    if (io.args.size() == 1) {
        io.out << text;
        return kExitSuccess;
    }
    const bool holdsPassword = !profile->commPassword.empty();
    return writeText(io.args[1], text, holdsPassword, io.err) ? kExitSuccess : kExitFile;
}

}  // namespace

const Command kExportCommand{
    "export",
    "FILE.DAT [OUT.json]",
    "Writes the profile as JSON to OUT.json, or to standard output without OUT.json.",
    "Every member is written. The image is decoded onto the radio's start-up values, so a\n"
    "setting whose byte lies outside its range shows the start-up value. Tones are \"off\",\n"
    "\"\" (empty) or the tone text (\"67.0\", \"D023N\"); list cells are \"low\"/\"high\",\n"
    "\"off\"/\"carrier\", \"narrow\"/\"wide\", \"no\"/\"yes\" or \"\" for an empty channel.\n"
    "The JSON holds the communication password as it stands: a new OUT.json of a profile with a\n"
    "password is readable by its owner only. OUT.json may not be FILE.DAT itself.",
    1,
    2,
    &runExport,
};

}  // namespace qm310::cli
