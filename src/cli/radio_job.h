// What the radio commands share: the port opened by its COM slot or device name, a programming
// session run on it to the end, and the session's outcome told on the terminal and as exit code.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/terminal_session.h"

namespace qm310::link {
class SerialLink;
}

namespace qm310::cli {

struct RadioJobResult {
    int exitCode = kExitRadio;
    // After a successful read: radio addresses 0x0010 to 0x040F.
    std::vector<std::uint8_t> readBytes;
    // After a success: the session's success text, for the command to print once its own part
    // (writing the file) is done.
    std::optional<i18n::MessageId> successText;
};

// Opens port ("COM1" to "COM20" through the COM slots, anything else as a device), runs the
// job and closes the port again, which lets the end command reach the radio. A port that does
// not open is reported on io.err with the reason and gives kExitFile.
RadioJobResult runRadioJob(RadioJob job, const std::string& port, RadioJobSetup setup,
                           const CommandIo& io);

// Opens port on link as runRadioJob does; a port that does not open is reported on err.
bool openPort(link::SerialLink& link, const std::string& port, std::ostream& err);
// The device a port's name stands for: a COM slot's by the slot map, any other name itself;
// empty for a slot without a device.
std::string deviceOfPort(const std::string& port);

// The words of a session's end for a summary: "the radio did not answer in time", ...
std::string_view outcomeWords(link::SessionOutcome outcome);

}  // namespace qm310::cli
