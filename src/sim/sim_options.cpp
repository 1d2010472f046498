/*
 * Turns the argument list into a SimOptions in one pass from left to right, and holds the usage
 * text. Each argument is first split into a name and perhaps a value, then checked for whether
 * that name takes one, and only then stored by the chain of comparisons. The first problem ends
 * the pass with a message and no options. Fault texts go to parseFault, and their help comes from
 * faultHelp.
 */
#include "sim/sim_options.h"

#include <optional>

#include "model/decimal_number.h"

namespace qm310::sim {
namespace {

// Must name exactly the options whose branches in parseSimOptions read *value. Those branches do
// not test the optional again, so one missing here would read an empty optional.
bool takesValue(const std::string& name) {
    return name == "--image" || name == "--save" || name == "--baud" || name == "--fault" ||
           name == "--transcript";
}

std::optional<int> parseBaud(const std::string& text) {
    const std::optional<long long> baud = model::readWholeNumber(text);
    // The limit of 4,000,000 also fits an int, so the cast below keeps the number. Zero passes and
    // means no pacing.
    if (!baud || *baud > kMaxBaud) {
        return std::nullopt;
    }
    return static_cast<int>(*baud);
}

}  // namespace

SimOptionsResult parseSimOptions(const std::vector<std::string>& args) {
    SimOptions options;
    bool faultGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Splits at the first equals sign, so "--image=a=b" gives the value "a=b". The value is
        // copied out before resize cuts it off the name. Without two leading dashes nothing is
        // split: "-h=1" stays whole and is an unknown option.
        if (const auto equals = name.find('='); name.starts_with("--") && equals != name.npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        // An empty value still counts as given: "--save=" does not go on to use the next argument.
        if (takesValue(name) && !value) {
            if (i + 1 == args.size()) {
                return {std::nullopt, name + " needs a value"};
            }
            // Stepping i here keeps the loop from reading the value as an option. The argument is
            // taken as it stands, even if it begins with dashes.
            value = args[++i];
        } else if (!takesValue(name) && value) {
            return {std::nullopt, name + " takes no value"};
        }

        if (name == "--image") {
            options.imageFile = *value;
        } else if (name == "--save") {
            options.saveFile = *value;
        } else if (name == "--transcript") {
            options.transcriptFile = *value;
        } else if (name == "--baud") {
            const auto baud = parseBaud(*value);
            if (!baud) {
                return {std::nullopt, "--baud takes a whole number from 0 to " +
                                          std::to_string(kMaxBaud) + ", not \"" + *value + "\""};
            }
            options.baud = *baud;
        } else if (name == "--fault") {
            // A second fault is an error, whereas a repeated file or baud option simply replaces
            // the earlier value.
            if (faultGiven) {
                return {std::nullopt, "only one --fault at a time"};
            }
            FaultParseResult parsed = parseFault(*value);
            if (!parsed.fault) {
                return {std::nullopt, parsed.error};
            }
            options.fault = *parsed.fault;
            faultGiven = true;
        } else if (name == "--once") {
            options.once = true;
        } else if (name == "--watch-stdin") {
            options.watchStdin = true;
        } else if (name == "--verbose") {
            options.verbose = true;
        } else if (name == "--help" || name == "-h") {
            // Only sets a flag. Parsing goes on, so a bad option after --help still gives an error
            // instead of options.
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else {
            return {std::nullopt, "unknown option \"" + name + "\"; see --help"};
        }
    }
    return {options, {}};
}

std::string simUsage() {
    // The option texts start at column 22, which is also where faultHelp puts its own, so the
    // inserted lines fall into line. The default of 9600 is typed out here and has to be changed
    // together with kDefaultBaud.
    return "Usage: qm310-sim [OPTIONS]\n"
           "A simulated GT415 radio on a pseudo-terminal. The first line of standard output is\n"
           "the device to open; the radio answers the programming protocol on it until it is\n"
           "told to end (SIGINT, SIGTERM or SIGHUP, or the ends below). A program may close and\n"
           "reopen the device as often as it likes; closing it drops the radio out of a session.\n"
           "\n"
           "Options:\n"
           "  --image FILE.DAT    start with the memory of this profile file (default: the\n"
           "                      start-up values of a new profile)\n"
           "  --save FILE.DAT     when ending, write the memory 0x0010-0x035F as a profile file\n"
           "  --transcript FILE   write down every byte both ways: \"> \" and the hex bytes the\n"
           "                      program sent before each answer, \"< \" and the answer, and\n"
           "                      \"= \" at each end command with the session's time from its\n"
           "                      first byte to the end command's last\n"
           "  --baud N            take commands in and send replies at N baud, 10 bits a byte\n"
           "                      (default 9600; 0 = as fast as the system goes)\n"
           "  --fault NAME[:N]    behave like a faulty radio (one fault at a time):\n" +
           faultHelp() +
           "                      N counts data blocks: read replies and acknowledged writes\n"
           "                      of the current session.\n"
           "  --once              end after the first session's end command\n"
           "  --watch-stdin       also end when standard input closes\n"
           "  --verbose           print every command received on standard error\n"
           "  --help              show this help\n"
           "  --version           show the version\n"
           "\n"
           "Exit status: 0 ended normally, 1 no pseudo-terminal, 2 bad options, 3 --image file\n"
           "unreadable or not a profile file, 4 --save file could not be written.\n";
}

}  // namespace qm310::sim
