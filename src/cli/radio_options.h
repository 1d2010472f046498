// The command line of the radio commands (read, write, password): the port to talk through, the
// files and the flags, checked before anything is opened.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm310::cli {

struct RadioOptions {
    std::string port;  // "COM3" or a device path
    std::vector<std::string> files;
    std::vector<std::string> flags;  // the flags given, without their "--"
    bool help = false;

    bool hasFlag(std::string_view flag) const;
};

struct RadioOptionsResult {
    std::optional<RadioOptions> options;
    std::string error;  // why the arguments do not fit, when options is empty
};

// Takes "--port P" or "--port=P" (required unless --help is given), the flags named in
// allowedFlags ("service" for --service) and exactly fileCount file arguments; "--" ends the
// options, so a file may start with a dash.
RadioOptionsResult parseRadioOptions(std::span<const std::string> args,
                                     std::initializer_list<std::string_view> allowedFlags,
                                     std::size_t fileCount);

}  // namespace qm310::cli
