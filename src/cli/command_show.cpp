// show FILE.DAT: a profile file as readable text.
#include "cli/cli_files.h"
#include "cli/command.h"
#include "cli/profile_text.h"

namespace qm310::cli {

namespace {

// Uses the first file without testing that there is one, so the command line must hold a file by
// the time this runs.
int runShow(const CommandIo& io) {
    const std::optional<model::RadioProfile> profile = readProfile(io.line.files[0], io.err);
    // Leaving here keeps io.out empty, so a redirected listing is never half a profile.
    if (!profile) {
        return kExitFile;
    }
    io.out << profileText(*profile);
    return kExitSuccess;
}

}  // namespace

const Command kShowCommand{
    "show",
    "FILE.DAT",
    "Shows the profile as text: the channel table, then each group of settings with its values\n"
    "and what they mean.",
    "Channels and test frequencies are numbered from 1 as on the radio. The communication\n"
    "password is not shown, only whether one is set.",
    1,
    1,
    {},
    &runShow,
};

}  // namespace qm310::cli
