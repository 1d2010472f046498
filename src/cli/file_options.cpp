/*
 * Sorts a file command's arguments into files, options with values and flags, and derives a format
 * name from an option or a file's extension. Commands enter through parseCommandLine, which lets
 * parseFileOptions do the sorting and then either passes the options on or prints the help or an
 * error and gives the exit code to end with. Sorting goes on after a mistake, because a later
 * --help still cancels it.
 */
#include "cli/file_options.h"

#include <algorithm>

#include "cli/command.h"

namespace qm310::cli {
namespace {

bool listed(std::initializer_list<std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Changes A-Z only, whatever the locale, so the bytes of UTF-8 characters pass through untouched.
std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

}  // namespace

bool FileOptions::hasFlag(std::string_view flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

std::optional<std::string> FileOptions::value(std::string_view option) const {
    const auto found = values.find(option);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

FileOptionsResult parseFileOptions(std::span<const std::string> args,
                                   std::initializer_list<std::string_view> valueOptions,
                                   std::initializer_list<std::string_view> flags) {
    FileOptions options;
    std::string error;
    // Keeps the first mistake only; later ones may merely follow from it.
    const auto refuse = [&error](std::string text) {
        if (error.empty()) {
            error = std::move(text);
        }
    };
    bool optionsEnded = false;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        // An empty argument and a lone "-" are too short to be options and count as files.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            options.files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        // For "--format=csv" equals is 8, so the 6 characters from position 2 give "format".
        // Without "=" the count is npos and the rest of the argument is the name.
        const std::string name = arg.substr(2, equals == std::string::npos ? equals : equals - 2);
        if (!arg.starts_with("--") || (!listed(valueOptions, name) && !listed(flags, name))) {
            refuse("unknown option \"" + arg + "\"");
        } else if (listed(flags, name)) {
            if (equals != std::string::npos) {
                refuse("--" + name + " takes no value");
            } else if (!options.hasFlag(name)) {
                options.flags.push_back(name);
            }
        } else if (options.values.contains(name)) {
            // The value behind a repeated option is not skipped and lands among the files; the
            // recorded mistake keeps that from mattering.
            refuse("--" + name + " is given twice");
        } else if (equals == std::string::npos && k + 1 == args.size()) {
            refuse("--" + name + " needs a value");
        } else {
            // Without "=" the next argument is the value as it stands, even if it starts with a
            // dash, and ++k keeps the loop from reading it again. "--format=" stores an empty
            // value.
            options.values[name] = equals == std::string::npos ? args[++k] : arg.substr(equals + 1);
        }
    }
    if (options.help) {
        return {std::move(options), {}};
    }
    if (!error.empty()) {
        return {std::nullopt, error};
    }
    return {std::move(options), {}};
}

CommandLine parseCommandLine(const CommandIo& io, const Command& command,
                             std::initializer_list<std::string_view> valueOptions,
                             std::initializer_list<std::string_view> flags, std::size_t minFiles,
                             std::size_t maxFiles) {
    FileOptionsResult parsed = parseFileOptions(io.args, valueOptions, flags);
    if (!parsed.options) {
        return {std::nullopt, usageError(io.err, command, parsed.error)};
    }
    if (parsed.options->help) {
        printCommandHelp(io.out, command);
        return {std::nullopt, kExitSuccess};
    }
    const std::size_t files = parsed.options->files.size();
    // Counted only after the help case, so --help works without any file.
    if (files < minFiles || files > maxFiles) {
        return {std::nullopt, argumentCountError(io.err, command, files)};
    }
    return {std::move(parsed.options), kExitSuccess};
}

std::string formatOf(const std::optional<std::string>& option, std::string_view path) {
    if (option) {
        return lowerCase(*option);
    }
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // Only the name behind the last slash is searched, so "a.b/OUT" has no extension. A name such
    // as ".csv", whose only dot comes first, has none either.
    return dot == std::string_view::npos || dot == 0 ? std::string()
                                                     : lowerCase(name.substr(dot + 1));
}

}  // namespace qm310::cli
