/*
 * Turns a command's arguments into a CommandLine that fits its option table, or into the text of
 * one error. readArguments sorts the arguments in a single pass, and parseCommandLine then adds
 * the checks that need the whole line: required options and the number of files. The lookups of
 * CommandLine serve both the parser, which finds repeated options with them, and the commands that
 * run later. They check each name against the table, so the table has to be set before the first
 * lookup.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <stdexcept>

#include "cli/command.h"

namespace qm310::cli {

namespace {

// The pointer returned points into the table itself and is null when no row has that name.
const Option* findOption(std::span<const Option> table, std::string_view name) {
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const Option& o) { return o.name == name; });
    return found == table.end() ? nullptr : &*found;
}

// Callers use this for its throw: a name that is missing, or of the other kind, is a mistake in
// the command and not in what the user typed. Value and Repeated both count as not a flag, so
// hasFlag("format") throws.
const Option& declared(std::span<const Option> table, std::string_view name, bool flag) {
    const Option* option = findOption(table, name);
    if (option == nullptr || (option->kind == OptionKind::Flag) != flag) {
        throw std::logic_error("--" + std::string(name) + " is not in the command's table");
    }
    return *option;
}

std::string argumentCount(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " argument" : " arguments");
}

// Reads the options; the first mistake goes into error, and reading goes on for a --help.
CommandLine readArguments(std::span<const std::string> args, std::span<const Option> table,
                          std::string& error) {
    CommandLine line;
    line.table = table;
    const auto refuse = [&error](std::string text) {
        if (error.empty()) {
            error = std::move(text);
        }
    };
    bool optionsEnded = false;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        // The size test stands before arg[0], which an empty argument does not have.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            line.files.push_back(arg);
            continue;
        }
        // Only the first "--" is dropped; a second one meets optionsEnded above and becomes a
        // file.
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            line.help = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        // For "--format=csv" equals is 8, so 6 characters from position 2 give "format". Without
        // "=" the count is npos and takes the rest.
        const std::string name = arg.substr(2, equals == std::string::npos ? equals : equals - 2);
        // An argument with a single dash is not looked up, so it ends as an unknown option.
        const Option* option = arg.starts_with("--") ? findOption(table, name) : nullptr;
        if (option == nullptr) {
            refuse("unknown option \"" + arg + "\"");
            continue;
        }
        const std::string dashed = "--" + name;
        if (option->kind == OptionKind::Flag) {
            // A flag given twice is kept once and is no error, but "--fit=yes" is refused.
            if (equals != std::string::npos) {
                refuse(dashed + " takes no value");
            } else if (!line.hasFlag(name)) {
                line.flags.push_back(name);
            }
            continue;
        }
        if (equals == std::string::npos && k + 1 == args.size()) {
            refuse(dashed + " needs " + std::string(option->needs));
            continue;
        }
        // Taking the next argument also moves k past it, so that the loop does not read it again
        // as a file.
        std::string value = equals == std::string::npos ? args[++k] : arg.substr(equals + 1);
        // Fetched before the new value is added. A Value option is refused if anything is there, a
        // Repeated one only if the same value is: COM1 then COM2 passes, COM1 twice does not.
        const std::vector<std::string> given = line.allValues(name);
        if (value.empty()) {
            refuse(dashed + " needs " + std::string(option->needs));
        } else if (option->kind == OptionKind::Value && !given.empty()) {
            refuse(dashed + " is given twice" +
                   (option->onlyOnce.empty() ? "" : ": " + std::string(option->onlyOnce)));
        } else if (std::find(given.begin(), given.end(), value) != given.end()) {
            refuse(dashed + " is given twice: " + value);
        } else {
            line.values.emplace_back(name, std::move(value));
        }
    }
    return line;
}

}  // namespace

bool CommandLine::hasFlag(std::string_view name) const {
    declared(table, name, true);
    return std::find(flags.begin(), flags.end(), name) != flags.end();
}

// For a Value option the first is also the only one, as the parser refuses a second. An option not
// given yields an empty result, but a flag's name throws.
std::optional<std::string> CommandLine::value(std::string_view name) const {
    std::vector<std::string> given = allValues(name);
    return given.empty() ? std::nullopt : std::optional(std::move(given.front()));
}

std::vector<std::string> CommandLine::allValues(std::string_view name) const {
    declared(table, name, false);
    std::vector<std::string> given;
    for (const auto& [option, value] : values) {
        if (option == name) {
            given.push_back(value);
        }
    }
    return given;
}

CommandLineResult parseCommandLine(std::span<const std::string> args, const Command& command) {
    std::string error;
    CommandLine line = readArguments(args, command.options, error);
    // Help returns before the checks below and drops any error found, so a line with help set may
    // lack files and required options.
    if (line.help) {
        return {std::move(line), {}};
    }
    for (const Option& option : command.options) {
        // value throws for a flag, so a table may set missing only on options that take a value.
        // The test for an empty missing keeps flags away from that call.
        if (error.empty() && !option.missing.empty() && !line.value(option.name)) {
            error = "--" + std::string(option.name) + " is missing: " + std::string(option.missing);
        }
    }
    const std::size_t files = line.files.size();
    // Counted last, so that a mistyped option is reported rather than the file count it may have
    // upset.
    if (error.empty() && (files < command.minFiles || files > command.maxFiles)) {
        error = fileCountError(command, files);
    }
    if (!error.empty()) {
        return {std::nullopt, std::move(error)};
    }
    return {std::move(line), {}};
}

// Also called by runImport, whose own count is stricter than the command's limits. A command with
// empty arguments reads "plans expects no arguments, got 1 argument".
std::string fileCountError(const Command& command, std::size_t files) {
    const std::string_view expected =
        command.arguments.empty() ? "no arguments" : command.arguments;
    return std::string(command.name) + " expects " + std::string(expected) + ", got " +
           argumentCount(files);
}

std::string optionForm(const Option& option) {
    std::string form = "--" + std::string(option.name);
    return option.value.empty() ? form : form + ' ' + std::string(option.value);
}

}  // namespace qm310::cli
