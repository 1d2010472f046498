/*
 * The command line's entry point and the help and error output that the commands share. runCli
 * picks the branch by the first argument; a command's arguments are then parsed against its own
 * table entry before its run function is called. Results and requested help go to out, while
 * errors and the help that follows them go to err. The value returned is the exit code, and a
 * failure to write out overrides whatever the command returned.
 */
#include "cli/cli.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "cli/command.h"
#include "i18n/control_characters.h"
#include "version.h"

namespace qm310::cli {

namespace {

constexpr std::string_view kIntroduction =
    "Reads, writes and compares profile files (.DAT) of the radio, and reads, writes and sets\n"
    "the password of the radio itself through a serial port.\n";

// This is plain text, printed as it stands: a change to an exit code or to the backups folder has
// to be repeated here by hand.
constexpr std::string_view kNotes =
    "JSON: export writes every member of the profile; import takes missing members from the\n"
    "radio's start-up values and refuses unknown members and values the radio cannot hold.\n"
    "Array indexes in JSON paths (messages, diff) count from 0: channels[0] is channel 1,\n"
    "testFrequencies[15] is the 16th test frequency. show numbers channels from 1.\n"
    "\n"
    "Exit codes:\n"
    "  0  success (diff: no differences)\n"
    "  1  diff: the files differ; read, write, password: the radio did not answer in time,\n"
    "     answered wrongly or refused the old password\n"
    "  2  bad usage or invalid input\n"
    "  3  a file cannot be read or written, or is not a profile file; the port cannot be opened;\n"
    "     doctor: no adapter is plugged in, or a check failed\n"
    "  4  write --verify: a radio holds other values than were written\n"
    "  5  write: broke off after the radio acknowledged its first block; the radio may hold a\n"
    "     mix of old and new settings\n"
    "  6  check: a channel breaks a channel plan's limits, repeats another or lies outside the\n"
    "     band\n"
    "\n"
    "Backups: every read and every write keeps what the radio held or was given as a profile\n"
    "file in the backups folder, named by time and direction (2026-12-19T14-03-22-read.DAT):\n"
    "~/.local/share/qm310/backups, or $QM310_DATA_DIR/backups when that is set. They are never\n"
    "replaced or removed; a backup that cannot be kept is a warning only. A backups folder that\n"
    "belongs to another user or that other users may write in is not used.\n";

void printUsageLine(std::ostream& out, const Command& command) {
    out << "  " << kProgramName << ' ' << command.name;
    if (!command.arguments.empty()) {
        out << ' ' << command.arguments;
    }
    out << '\n';
    // Further forms of the command line, one a line.
    for (std::string_view forms = command.otherArguments; !forms.empty();) {
        // For the last form end is npos, and substr(0, npos) takes all that is left. "A\nB" gives
        // two lines, and a line break at the very end adds no empty one.
        const std::size_t end = forms.find('\n');
        out << "  " << kProgramName << ' ' << command.name << ' ' << forms.substr(0, end) << '\n';
        forms = end == std::string_view::npos ? std::string_view() : forms.substr(end + 1);
    }
}

// Prints each line of the text indented by six spaces; an empty text prints nothing, so a command
// without details leaves no gap.
void printIndented(std::ostream& out, std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // An empty line between paragraphs gets no indent, which avoids trailing spaces.
        out << (line.empty() ? "" : "      ") << line << '\n';
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

void printHelp(std::ostream& out) {
    out << "Usage: " << kProgramName << " COMMAND [ARGUMENTS]\n\n"
        << kIntroduction << "\nCommands:\n";
    // The list comes from the same table that findCommand serves, and help and --version are added
    // by hand below because runCli handles them itself.
    for (const Command* command : commands()) {
        out << '\n';
        printUsageLine(out, *command);
        printIndented(out, command->summary);
        printIndented(out, command->details);
    }
    out << '\n';
    out << "  " << kProgramName << " help [COMMAND]\n";
    printIndented(out, "Shows this help, or the help of one command (also: COMMAND --help).");
    out << '\n' << "  " << kProgramName << " --version\n";
    printIndented(out, "Shows the version.");
    out << '\n' << kNotes;
}

// The bare word counts too, so "help", "--help" and "-h" in first place all lead to runHelp and
// may be followed by a command's name.
bool isHelpWord(std::string_view arg) {
    return arg == "--help" || arg == "-h" || arg == "help";
}

int runHelp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // "help help" and "help --help" show the general help instead of looking for a command of that
    // name.
    if (args.empty() || (args.size() == 1 && isHelpWord(args[0]))) {
        printHelp(out);
        return kExitSuccess;
    }
    // Two or more arguments leave the pointer null as well, so both mistakes share the branch
    // below, which tells them apart by the count.
    const Command* command = args.size() == 1 ? findCommand(args[0]) : nullptr;
    if (command == nullptr) {
        errorLine(err) << (args.size() == 1 ? "unknown command \"" + shown(args[0]) + "\""
                                            : std::string("help takes at most one command"))
                       << '\n';
        printHelp(err);
        return kExitUsage;
    }
    printCommandHelp(out, *command);
    return kExitSuccess;
}

int runCommand(const Command& command, const std::vector<std::string>& args, std::ostream& out,
               std::ostream& err) {
    const CommandLineResult parsed = parseCommandLine(args, command);
    // No parsed line means that the arguments broke the command's rules, and parsed.error then
    // says why.
    if (!parsed.line) {
        return usageError(err, command, parsed.error);
    }
    // Help is answered before the command runs, so asking for it has none of the command's
    // effects.
    if (parsed.line->help) {
        printCommandHelp(out, command);
        return kExitSuccess;
    }
    try {
        return command.run(CommandIo{*parsed.line, out, err});
    } catch (const std::exception& e) {
        // Nothing below throws on purpose; this is the last guard against a crash.
        errorLine(err) << command.name << " failed: " << e.what() << '\n';
        // An exception ends with the code for file trouble, not the one for bad usage, because the
        // arguments had already been accepted.
        return kExitFile;
    }
}

// "Options:" and a line for each option of the table, their texts in one column.
void printOptions(std::ostream& out, std::span<const Option> options) {
    if (options.empty()) {
        return;
    }
    // The first pass finds the widest form, so the subtraction in the second cannot go below zero.
    // With forms of 6 and 10 characters the shorter is followed by 10 - 6 + 2 = 6 spaces and the
    // longer by 2, and both descriptions start in the same column.
    std::size_t width = 0;
    for (const Option& option : options) {
        width = std::max(width, optionForm(option).size());
    }
    out << "\nOptions:\n";
    for (const Option& option : options) {
        const std::string form = optionForm(option);
        out << "  " << form << std::string(width - form.size() + 2, ' ') << option.description
            << '\n';
    }
}

}  // namespace

// Writes only the program's name; the caller adds the message and the line break to the returned
// stream.
std::ostream& errorLine(std::ostream& err) {
    return err << kProgramName << ": ";
}

// Text from outside the program, such as arguments, file names and cells, goes through here before
// it is printed, so that its control characters appear escaped and cannot break up a line or steer
// the terminal.
std::string shown(std::string_view outside) {
    return i18n::escapeControlCharacters(outside);
}

void printCommandHelp(std::ostream& out, const Command& command) {
    out << "Usage:\n";
    printUsageLine(out, command);
    printIndented(out, command.summary);
    printIndented(out, command.details);
    printOptions(out, command.options);
}

// Returns the exit code, so a caller can report and leave in one statement. The message is escaped
// here as a whole, so callers pass it in raw form.
int usageError(std::ostream& err, const Command& command, const std::string& message) {
    // A message may quote the command line, which may quote anything.
    errorLine(err) << shown(message) << '\n';
    printCommandHelp(err, command);
    return kExitUsage;
}

int runCli(int argc, char** argv, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args;
    // Starts at 1 to skip the program's own name.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    // Usage is the starting value, so the branches that only print an error need not set it.
    int code = kExitUsage;
    if (args.empty()) {
        errorLine(err) << "no command given\n";
        printHelp(err);
    } else if (args[0] == "--version") {
        if (args.size() == 1) {
            out << kProgramName << ' ' << kVersion << '\n';
            code = kExitSuccess;
        } else {
            errorLine(err) << "--version takes no arguments\n";
        }
    } else if (isHelpWord(args[0])) {
        code = runHelp(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
    } else if (const Command* command = findCommand(args[0])) {
        code =
            runCommand(*command, std::vector<std::string>(args.begin() + 1, args.end()), out, err);
    } else {
        errorLine(err) << "unknown command \"" << shown(args[0]) << "\"\n";
        printHelp(err);
    }
    // Output may still sit in the buffer, and a full disk or closed pipe may show only when it is
    // written. Without the flush, the test below could miss the failure and the tool would report
    // success for output that was cut short.
    out.flush();
    if (!out) {
        errorLine(err) << "cannot write to standard output\n";
        return kExitFile;
    }
    return code;
}

}  // namespace qm310::cli
