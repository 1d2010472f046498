/*
 * Turns the arguments of a radio command into RadioOptions or into one error text. A single pass
 * sorts them into files, flags, options with a value and ports, and keeps the first mistake aside.
 * The checks that need the whole line, a missing port and the number of files, come after it. The
 * shorter parseRadioOptions only builds rules for the full one, with --port as the sole option
 * that takes a value.
 */
#include "cli/radio_options.h"

#include <algorithm>

namespace qm310::cli {

namespace {

constexpr std::string_view kNeedsPort = "--port needs a port: COM1 to COM20 or a device";

bool named(std::initializer_list<std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool RadioOptions::hasFlag(std::string_view flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

std::optional<std::string> RadioOptions::value(std::string_view option) const {
    for (const auto& [name, given] : values) {
        if (name == option) {
            return given;
        }
    }
    return std::nullopt;
}

RadioOptionsResult parseRadioOptions(std::span<const std::string> args,
                                     std::initializer_list<std::string_view> allowedFlags,
                                     std::size_t fileCount) {
    // The rules only refer to the flag names; the array behind allowedFlags belongs to the caller
    // and lasts through this call.
    return parseRadioOptions(args, RadioOptionRules{allowedFlags, {}, fileCount, false});
}

RadioOptionsResult parseRadioOptions(std::span<const std::string> args,
                                     const RadioOptionRules& rules) {
    RadioOptions options;
    bool optionsEnded = false;
    // --help anywhere wins over every mistake around it.
    std::string error;
    // Remembers the first mistake and lets the loop go on, so that a later --help is still found.
    const auto refuse = [&error](std::string text) {
        if (error.empty()) {
            error = std::move(text);
        }
    };
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        // An empty argument and a lone "-" count as files, and after "--" everything does, even
        // "--help".
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            options.files.push_back(arg);
            continue;
        }
        // For "--port=COM3" the equals sign is at 6, so the name is the 4 characters from 2 on:
        // "port". An argument with a single dash gets an empty name.
        const std::size_t equals = arg.find('=');
        const std::string_view name =
            arg.starts_with("--")
                ? std::string_view(arg).substr(
                      2, equals == std::string::npos ? std::string_view::npos : equals - 2)
                : std::string_view();
        const bool takesValue = name == "port" || named(rules.values, name);
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (takesValue) {
            const std::string needs = name == "port" ? std::string(kNeedsPort)
                                                     : "--" + std::string(name) + " needs a file";
            // This is the last argument, so leaving the loop skips nothing.
            if (equals == std::string::npos && k + 1 == args.size()) {
                refuse(needs);
                break;
            }
            // Only the first equals sign splits: --log=a=b gives "a=b". Without one, ++k takes the
            // next argument as the value, even if it starts with a dash.
            std::string value = equals != std::string::npos ? arg.substr(equals + 1) : args[++k];
            if (value.empty()) {
                refuse(needs);
            } else if (name != "port") {
                if (options.value(name)) {
                    refuse("--" + std::string(name) + " is given twice");
                }
                options.values.emplace_back(name, std::move(value));
            } else if (std::find(options.ports.begin(), options.ports.end(), value) !=
                       options.ports.end()) {
                // The same text twice is refused even where several ports are allowed.
                refuse("--port is given twice: " + value);
            } else if (!options.ports.empty() && !rules.manyPorts) {
                refuse(
                    "--port is given twice: this command talks to one radio (only write "
                    "takes several ports)");
            } else {
                options.ports.push_back(std::move(value));
            }
        } else if (equals == std::string::npos && named(rules.flags, name)) {
            // Repeating a flag is no mistake; it is kept once.
            if (!options.hasFlag(name)) {
                options.flags.emplace_back(name);
            }
        } else {
            // A known flag with a value, such as --service=1, ends up here too.
            refuse("unknown option \"" + arg + "\"");
        }
    }
    // Must come before the error test, or a mistake would hide the help.
    if (options.help) {
        return {std::move(options), {}};
    }
    if (!error.empty()) {
        return {std::nullopt, error};
    }
    if (options.ports.empty()) {
        return {std::nullopt, "--port is missing: give COM1 to COM20 or a device"};
    }
    options.port = options.ports.front();
    const std::size_t fileCount = rules.fileCount;
    // Where no file is expected, the message names the stray argument instead of counting.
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
