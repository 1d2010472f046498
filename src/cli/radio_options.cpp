#include "cli/radio_options.h"

#include <algorithm>

namespace qm310::cli {

bool RadioOptions::hasFlag(std::string_view flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

RadioOptionsResult parseRadioOptions(std::span<const std::string> args,
                                     std::initializer_list<std::string_view> allowedFlags,
                                     std::size_t fileCount) {
    RadioOptions options;
    std::optional<std::string> port;
    bool optionsEnded = false;
    // --help anywhere wins over every mistake around it.
    std::string error;
    const auto refuse = [&error](std::string text) {
        if (error.empty()) {
            error = std::move(text);
        }
    };
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            options.files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--port" || arg.starts_with("--port=")) {
            if (port) {
                refuse("--port is given twice");
            }
            if (arg == "--port" && k + 1 == args.size()) {
                refuse("--port needs a port: COM1 to COM20 or a device");
                break;
            }
            port = arg == "--port" ? args[++k] : arg.substr(7);
            if (port->empty()) {
                refuse("--port needs a port: COM1 to COM20 or a device");
            }
        } else if (const std::string_view name = std::string_view(arg).substr(2);
                   arg.starts_with("--") && std::find(allowedFlags.begin(), allowedFlags.end(),
                                                      name) != allowedFlags.end()) {
            if (!options.hasFlag(name)) {
                options.flags.emplace_back(name);
            }
        } else {
            refuse("unknown option \"" + arg + "\"");
        }
    }
    if (options.help) {
        return {std::move(options), {}};
    }
    if (!error.empty()) {
        return {std::nullopt, error};
    }
    if (!port) {
        return {std::nullopt, "--port is missing: give COM1 to COM20 or a device"};
    }
    options.port = std::move(*port);
    if (fileCount == 0 && !options.files.empty()) {
        return {std::nullopt, "unexpected argument \"" + options.files[0] + "\""};
    }
    if (options.files.size() != fileCount) {
        return {std::nullopt, "expected " + std::to_string(fileCount) +
                                  (fileCount == 1 ? " file" : " files") + ", got " +
                                  std::to_string(options.files.size())};
    }
    return {std::move(options), {}};
}

}  // namespace qm310::cli
