// new OUT.DAT [--band N]: a profile file holding the radio's start-up values, of any band.
#include "cli/band_option.h"
#include "cli/cli_files.h"
#include "cli/command.h"

namespace qm310::cli {

namespace {

constexpr Option kNewOptions[] = {kBandOption};

// The parser has made sure of exactly one file, so files[0] exists. It does not know which bands
// there are, so that is checked here, before anything is written.
int runNew(const CommandIo& io) {
    // Starts as the radio's start-up values; --band replaces the band and nothing else.
    model::RadioProfile profile;
    if (const std::optional<std::string> band = io.line.value("band")) {
        const std::optional<int> position = bandOfOption(*band);
        if (!position) {
            return usageError(io.err, kNewCommand, bandOptionError(*band));
        }
        profile.band = *position;
    }
    const model::MemoryImage image = model::EncodeImage(profile);
    return writeProfile(io.line.files[0], image, io.err) ? kExitSuccess : kExitFile;
}

}  // namespace

// One file at least and at most: the band is an option and does not count.
const Command kNewCommand{
    "new",
    "OUT.DAT [--band N|LOW-HIGH]",
    "Writes a profile file holding the radio's start-up values (all channels empty).",
    "--band sets its band instead of 400-480MHz: 0 to 6 as show numbers the bands, or the band's\n"
    "limits in MHz (136-174). An existing OUT.DAT is replaced; it stays untouched if the new file\n"
    "cannot be written.",
    1,
    1,
    kNewOptions,
    &runNew,
};

}  // namespace qm310::cli
