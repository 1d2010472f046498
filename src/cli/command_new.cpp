// new OUT.DAT: a profile file holding the radio's start-up values.
#include "cli/cli_files.h"
#include "cli/command.h"

namespace qm310::cli {

namespace {

int runNew(const CommandIo& io) {
    const model::MemoryImage image = model::EncodeImage(model::RadioProfile{});
    return writeProfile(io.line.files[0], image, io.err) ? kExitSuccess : kExitFile;
}

}  // namespace

const Command kNewCommand{
    "new",
    "OUT.DAT",
    "Writes a profile file holding the radio's start-up values (all channels empty).",
    "An existing OUT.DAT is replaced; it stays untouched if the new file cannot be written.",
    1,
    1,
    {},
    &runNew,
};

}  // namespace qm310::cli
