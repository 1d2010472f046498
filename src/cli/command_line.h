// The one parser of qm310-cli's command lines. Each command declares its options in a table of
// Option rows beside its Command; the parser checks the arguments against that table and the
// command's file count before the command runs, and the command's help lists the same rows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm310::cli {

enum class OptionKind {
    Flag,      // --verify
    Value,     // --format csv or --format=csv, at most once
    Repeated,  // --port COM1 --port COM2: every value, in order, none twice
};

// One row of a command's option table.
struct Option {
    std::string_view name;  // "format" for --format
    OptionKind kind = OptionKind::Flag;
    std::string_view value = {};        // the value's placeholder in the help: "json|csv"
    std::string_view description = {};  // one line for the help's option list
    // The end of "--NAME needs ..." when the value is missing or empty.
    std::string_view needs = "a value";
    // Not empty: the option must be given, else "--NAME is missing: <missing>".
    std::string_view missing = {};
    // Not empty: why a Value option is once only, after "--NAME is given twice: ".
    std::string_view onlyOnce = {};
};

// A command line that fits its command's table: its files and the options given.
struct CommandLine {
    std::vector<std::string> files;
    std::vector<std::string> flags;                           // without "--"
    std::vector<std::pair<std::string, std::string>> values;  // name without "--", value
    bool help = false;                                        // --help or -h: nothing else holds
    std::span<const Option> table;

    // A name that is not in the table is a fault of the command, and throws std::logic_error.
    bool hasFlag(std::string_view name) const;
    std::optional<std::string> value(std::string_view name) const;  // the first one given
    std::vector<std::string> allValues(std::string_view name) const;
};

struct CommandLineResult {
    std::optional<CommandLine> line;
    std::string error;  // why the arguments do not fit, when line is empty
};

struct Command;

// Takes "--NAME VALUE" or "--NAME=VALUE" for value options, "--NAME" for flags and every other
// argument (also "-" and "") as a file; "--" ends the options, so a file may start with a dash.
// --help or -h anywhere wins over every mistake around it. Otherwise the first mistake in the
// order given is the error, then a required option that is missing, then the file count.
CommandLineResult parseCommandLine(std::span<const std::string> args, const Command& command);

// "export expects FILE.DAT [OUT.json], got 3 arguments": a command given too few or too many files.
std::string fileCountError(const Command& command, std::size_t files);

// "--format json|csv", "--verify": an option as the help shows it.
std::string optionForm(const Option& option);

}  // namespace qm310::cli
