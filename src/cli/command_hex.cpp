// hex FILE.DAT: the memory image of a profile file as hex digits, as the radio holds it.
#include "cli/cli_files.h"
#include "cli/command.h"
#include "model/codecs.h"

namespace qm310::cli {

namespace {

int runHex(const CommandIo& io) {
    const std::optional<model::MemoryImage> image = readImage(io.line.files[0], io.err);
    if (!image) {
        return kExitFile;
    }
    io.out << model::bytesToHex(*image) << '\n';
    return kExitSuccess;
}

}  // namespace

const Command kHexCommand{
    "hex",
    "FILE.DAT",
    "Prints the 848-byte memory image (radio addresses 0x0010-0x035F) as 1696 upper-case hex\n"
    "digits on one line.",
    "Bytes missing from a short file are shown as FF.",
    1,
    1,
    {},
    &runHex,
};

}  // namespace qm310::cli
