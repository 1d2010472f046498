/*
 * Turns the arguments into flags, a file name or an error, in one pass from left to right. A
 * separate scan finds out whether help or version is asked for, without judging the other
 * arguments. Both take "--" as the end of the options, and their spellings of help and version
 * must stay the same.
 */
#include "ui/main/window_command_line.h"

#include <algorithm>

namespace qm310::ui {

WindowCommandLine parseWindowCommandLine(const std::vector<std::string>& args) {
    WindowCommandLine line;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            line.help = true;
        } else if (!optionsEnded && arg == "--version") {
            line.version = true;
        } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            // A lone "-" is too short to get here and counts as a file name. Flags already set
            // stay beside the error: "--help --bad" gives both.
            line.error = "unknown option \"" + arg + "\"; see --help";
            return line;
        } else if (line.file) {
            line.error =
                "one profile file at a time, not \"" + *line.file + "\" and \"" + arg + "\"";
            return line;
        } else {
            // After "--" everything lands here, even "--help" or a second "--".
            line.file = arg;
        }
    }
    return line;
}

bool asksForTextOnly(const std::vector<std::string>& args) {
    const auto end = std::find(args.begin(), args.end(), "--");
    // Without "--" the whole list is searched; for "-- --help" the range is empty and the answer
    // false. "--bad --help" gives true, although the parser stops at "--bad".
    return std::any_of(args.begin(), end, [](const std::string& arg) {
        return arg == "--help" || arg == "-h" || arg == "--version";
    });
}

std::string windowUsage() {
    return "Usage: qm310 [OPTIONS] [FILE.DAT]\n"
           "The programming window of the QM310 hand-held radio: reads the radio's memory over\n"
           "a serial programming cable, edits its 16 channels and its settings, writes them\n"
           "back and keeps them in .DAT profile files. FILE.DAT is opened at start-up, as\n"
           "File > Open does.\n"
           "\n"
           "Options:\n"
           "  --help        show this help\n"
           "  --version     show the version\n"
           "  --            what follows is a file name, even when it starts with -\n"
           "Qt's own options, such as -platform NAME, are taken as well.\n"
           "\n"
           "Environment:\n"
           "  QM310_CONFIG_DIR  a folder for the parameter file and the settings, instead of\n"
           "                    the user's own (the demo and the tests use it)\n"
           "  QM310_DATA_DIR    a folder whose backups folder takes the backups of reads and\n"
           "                    writes, instead of ~/.local/share/qm310/backups\n"
           "\n"
           "Exit status: 0 when the window was closed, 2 bad options.\n";
}

}  // namespace qm310::ui
