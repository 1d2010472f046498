// The command line of the file commands that take options (export, import, card): their files,
// options with a value such as "--format csv", and flags such as "--replace".
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm310::cli {

struct FileOptions {
    std::vector<std::string> files;
    std::map<std::string, std::string, std::less<>> values;  // by option name without "--"
    std::vector<std::string> flags;                          // without "--"
    bool help = false;

    bool hasFlag(std::string_view flag) const;
    std::optional<std::string> value(std::string_view option) const;
};

struct FileOptionsResult {
    std::optional<FileOptions> options;
    std::string error;  // why the arguments do not fit, when options is empty
};

// Takes "--NAME VALUE" or "--NAME=VALUE" for the names in valueOptions, the flags named in
// flags, and every other argument as a file; "--" ends the options, so a file may start with a
// dash. --help anywhere wins over every mistake around it. The caller counts the files.
FileOptionsResult parseFileOptions(std::span<const std::string> args,
                                   std::initializer_list<std::string_view> valueOptions,
                                   std::initializer_list<std::string_view> flags);

struct Command;
struct CommandIo;

// A command's options when it is to run; otherwise the exit code of a command line that is done
// with: --help shown (kExitSuccess), or a usage error or a wrong number of files reported with
// the command's help (kExitUsage).
struct CommandLine {
    std::optional<FileOptions> options;
    int exitCode = 0;
};
CommandLine parseCommandLine(const CommandIo& io, const Command& command,
                             std::initializer_list<std::string_view> valueOptions,
                             std::initializer_list<std::string_view> flags, std::size_t minFiles,
                             std::size_t maxFiles);

// The format an option or a file's extension names, lower case: "--format CSV" gives "csv",
// "OUT.Csv" gives "csv"; empty when neither names one.
std::string formatOf(const std::optional<std::string>& option, std::string_view path);

}  // namespace qm310::cli
