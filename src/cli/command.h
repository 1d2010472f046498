// One command of qm310-cli: its name, its help texts, its options and the function that runs it.
// Each command lives in its own command_<name>.cpp, with its table of options, and is listed once
// in command_table.cpp.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/command_line.h"

namespace qm310::cli {

// Exit codes shared by every command.
enum ExitCode : int {
    kExitSuccess = 0,
    kExitDifferences = 1,      // diff: the files differ
    kExitRadio = 1,            // read, write, password: the radio failed to answer or refused
    kExitUsage = 2,            // bad usage or invalid input
    kExitFile = 3,             // a file cannot be read or written, or is not a profile file; a port
                               // cannot be opened
    kExitVerifyDiffers = 4,    // write --verify: the radio holds other values than were written
    kExitIncompleteWrite = 5,  // write: broke off after the radio acknowledged its first block,
                               // so it may hold a mix of old and new settings
    kExitFindings = 6,         // check: a channel breaks a plan's limits, repeats another or
                               // lies outside the band
};

struct CommandIo {
    const CommandLine& line;  // the files and options after the command name, checked
    std::ostream& out;
    std::ostream& err;
};

struct Command {
    std::string_view name;
    std::string_view arguments;  // "FILE.DAT [OUT.json]", shown after the name
    std::string_view summary;    // one line for the command list
    std::string_view details;    // further lines for "help <command>", may be empty
    std::size_t minFiles;        // the arguments that are no options
    std::size_t maxFiles;
    std::span<const Option> options;  // besides --help, which every command takes
    int (*run)(const CommandIo& io);
    std::string_view otherArguments = {};  // further forms of the command line, one a line
};

// Every command, in the order the help lists them.
std::span<const Command* const> commands();
const Command* findCommand(std::string_view name);

// The help of one command ("Usage: qm310-cli export FILE.DAT [OUT.json]", its texts and the
// list of its options).
void printCommandHelp(std::ostream& out, const Command& command);
// Reports a usage error of a command on err, followed by its help, and gives kExitUsage.
int usageError(std::ostream& err, const Command& command, const std::string& message);

// Every message of the tool starts with the program's name, as terminal tools do.
inline constexpr std::string_view kProgramName = "qm310-cli";
std::ostream& errorLine(std::ostream& err);  // writes "qm310-cli: "
// Text from outside (a file's or a port's name, a cell, a device's or a program's name) as a
// line of the tool shows it: its control characters as \u escapes, so that it can neither
// drive the terminal nor start a line of its own.
std::string shown(std::string_view outside);

// The commands of the table.
extern const Command kNewCommand;
extern const Command kShowCommand;
extern const Command kExportCommand;
extern const Command kImportCommand;
extern const Command kHexCommand;
extern const Command kDiffCommand;
extern const Command kReadCommand;
extern const Command kWriteCommand;
extern const Command kPasswordCommand;
extern const Command kPortsCommand;
extern const Command kCardCommand;
extern const Command kDoctorCommand;
extern const Command kPlansCommand;
extern const Command kPlanCommand;
extern const Command kCheckCommand;

}  // namespace qm310::cli
