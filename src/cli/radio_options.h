// The command line of the radio commands (read, write, password): the port to talk through, the
// files and the flags, checked before anything is opened.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm310::cli {

struct RadioOptions {
    std::string port;                // "COM3" or a device path: the first --port
    std::vector<std::string> ports;  // every --port, in the order given
    std::vector<std::string> files;
    std::vector<std::string> flags;                           // the flags given, without their "--"
    std::vector<std::pair<std::string, std::string>> values;  // options with a value: "log", path
    bool help = false;

    bool hasFlag(std::string_view flag) const;
    std::optional<std::string> value(std::string_view option) const;
};

// What a command takes besides --port.
struct RadioOptionRules {
    std::initializer_list<std::string_view> flags;   // "service" for --service
    std::initializer_list<std::string_view> values;  // "log" for --log FILE (or --log=FILE)
    std::size_t fileCount = 0;
    bool manyPorts = false;  // --port may be given more than once, for several radios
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
RadioOptionsResult parseRadioOptions(std::span<const std::string> args,
                                     const RadioOptionRules& rules);

}  // namespace qm310::cli
