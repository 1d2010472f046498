// The one parser of the command lines: each kind of option, where files and options may stand,
// and the first mistake it reports, for a command of every kind of option and for the --port
// rule of the radio commands.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "cli/command.h"
#include "cli/port_option.h"

namespace qm310::cli {
namespace {

// Feeds argument lists to parseCommandLine and compares the whole outcome: either the files, flags
// and values it took, or the exact text of its refusal. The commands are made up, so that one
// small table covers a flag, a value, a file value and a repeated option. taken, help and refused
// each build a LineCase, and the parameterised test runs the same checks on them in both suites.
// The last two tests call the parser directly, for a command without arguments and for the lookups
// on a parsed line.
constexpr Option kToolOptions[] = {
    {.name = "verify", .description = "a flag"},
    {.name = "format", .kind = OptionKind::Value, .value = "json|csv", .description = "a value"},
    {.name = "log",
     .kind = OptionKind::Value,
     .value = "LOG.csv",
     .description = "a file",
     .needs = "a file"},
    {.name = "tag", .kind = OptionKind::Repeated, .value = "T", .description = "repeated"},
};
// Fills the function field of the made-up commands. The tests here parse and do not run a command,
// so its exit code is not looked at.
int runNothing(const CommandIo&) {
    return kExitSuccess;
}
// The 1 and 2 bound the number of files: {"in"} and {"in", "out"} are taken, while none and three
// are refused. The refusal quotes the name and the usage text, as in "tool expects IN [OUT], got 3
// arguments", so changing either string here changes expected errors below.
const Command kTool{"tool", "IN [OUT]", "", "", 1, 2, kToolOptions, &runNothing};

// Uses kOnePortOption itself and not a copy, so the messages compared below are the ones that
// option carries, such as the explanation when a second port is given.
constexpr Option kOneRadioOptions[] = {
    kOnePortOption,
    {.name = "service", .description = "a flag"},
};
const Command kOneRadio{"radio", "--port P FILE", "", "", 1, 1, kOneRadioOptions, &runNothing};

// With kPortsOption a second, different port is kept after the first, where kOnePortOption refuses
// it; the same port given again is still refused.
constexpr Option kFleetOptions[] = {kPortsOption};
// Its table lacks "service", so the flag that kOneRadio takes is an unknown option here.
const Command kFleet{"fleet",    "--port P [--port P2 ...] FILE", "", "", 1, 1, kFleetOptions,
                     &runNothing};

using Values = std::vector<std::pair<std::string, std::string>>;

// One command line and what must come of it. The cases outlive the expressions that build them, so
// command has to point at something that lasts as long as the tests, as the constants above do.
struct LineCase {
    const Command* command;
    std::vector<std::string> args;
    std::vector<std::string> files;
    std::vector<std::string> flags;
    // Pairs of option name, without its dashes, and value, in the order given. "--tag x in
    // --tag=y" gives {"tag", "x"} and then {"tag", "y"}, and a swapped order fails the comparison.
    Values values;
    bool help = false;
    // Doubles as the switch between the two outcomes: an empty text means that the line must be
    // taken.
    std::string error;  // the whole error when refused
};

// Keeps the address of command and not a copy, so a temporary Command must not be passed.
LineCase taken(const Command& command, std::vector<std::string> args,
               std::vector<std::string> files, std::vector<std::string> flags = {},
               Values values = {}) {
    return {&command, std::move(args), std::move(files), std::move(flags), std::move(values), false,
            {}};
}
// Leaves files, flags and values empty because the test does not compare them for a help line.
LineCase help(const Command& command, std::vector<std::string> args) {
    return {&command, std::move(args), {}, {}, {}, true, {}};
}
LineCase refused(const Command& command, std::vector<std::string> args, std::string error) {
    return {&command, std::move(args), {}, {}, {}, false, std::move(error)};
}

class CommandLineParse : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineParse, GivesTheFilesAndOptionsOrTheFirstMistake) {
    const LineCase& c = GetParam();
    const CommandLineResult result = parseCommandLine(c.args, *c.command);
    // A refused line has no parsed line to look into, so the test returns here before anything
    // below dereferences it.
    if (!c.error.empty()) {
        ASSERT_FALSE(result.line);
        EXPECT_EQ(result.error, c.error);
        return;
    }
    // ASSERT and not EXPECT: it ends the test before an empty line is dereferenced, and prints the
    // error the parser gave instead.
    ASSERT_TRUE(result.line) << result.error;
    EXPECT_EQ(result.line->help, c.help);
    // Help makes the rest of the line irrelevant. What the parser collected before it met the
    // option is left open.
    if (!c.help) {
        EXPECT_EQ(result.line->files, c.files);
        EXPECT_EQ(result.line->flags, c.flags);
        EXPECT_EQ(result.line->values, c.values);
    }
}

// Some cases hold two mistakes or more to fix which one counts. {"a", "b", "c", "-h", "--format"}
// has a file too many and a value missing, yet it is a request for help. {"--colour", "--format"}
// reports the option that stands first. "--format=a=b" splits at the first "=", and a flag given
// twice is listed once.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, CommandLineParse,
    ::testing::Values(
        taken(kTool, {"in"}, {"in"}),
        taken(kTool, {"in", "out", "--verify"}, {"in", "out"}, {"verify"}),
        taken(kTool, {"--verify", "in", "--verify"}, {"in"}, {"verify"}),
        taken(kTool, {"--format", "csv", "in"}, {"in"}, {}, {{"format", "csv"}}),
        taken(kTool, {"in", "--format=csv"}, {"in"}, {}, {{"format", "csv"}}),
        taken(kTool, {"in", "--format=a=b"}, {"in"}, {}, {{"format", "a=b"}}),
        taken(kTool, {"--tag", "x", "in", "--tag=y"}, {"in"}, {}, {{"tag", "x"}, {"tag", "y"}}),
        // After "--" nothing is an option; "-" and "" are files.
        taken(kTool, {"--", "--verify", "-x"}, {"--verify", "-x"}),
        taken(kTool, {"in", "--", "--help"}, {"in", "--help"}), taken(kTool, {"-", ""}, {"-", ""}),
        help(kTool, {"--help", "--colour"}), help(kTool, {"a", "b", "c", "-h", "--format"}),
        refused(kTool, {"in", "--format"}, "--format needs a value"),
        refused(kTool, {"in", "--format="}, "--format needs a value"),
        refused(kTool, {"in", "--format", ""}, "--format needs a value"),
        refused(kTool, {"in", "--tag="}, "--tag needs a value"),
        refused(kTool, {"in", "--log"}, "--log needs a file"),
        refused(kTool, {"in", "--format", "csv", "--format=json"}, "--format is given twice"),
        refused(kTool, {"in", "--tag", "x", "--tag", "x"}, "--tag is given twice: x"),
        refused(kTool, {"in", "--verify=yes"}, "--verify takes no value"),
        refused(kTool, {"in", "--colour"}, "unknown option \"--colour\""),
        refused(kTool, {"in", "-v"}, "unknown option \"-v\""),
        refused(kTool, {"in", "---verify"}, "unknown option \"---verify\""),
        refused(kTool, {"--colour", "--format"}, "unknown option \"--colour\""),
        refused(kTool, {}, "tool expects IN [OUT], got 0 arguments"),
        refused(kTool, {"a", "b", "--verify", "c"}, "tool expects IN [OUT], got 3 arguments")));

// Fixes the order of the checks. kOneRadio with no arguments lacks both port and file, and the
// port is reported; only with a port are the files counted. An unknown option comes before a
// missing port, as {"a.DAT", "--service"} for kFleet shows.
INSTANTIATE_TEST_SUITE_P(
    ThePortRule, CommandLineParse,
    ::testing::Values(
        taken(kOneRadio, {"--port", "COM3", "a.DAT"}, {"a.DAT"}, {}, {{"port", "COM3"}}),
        taken(kOneRadio, {"a.DAT", "--port=/dev/ttyUSB0", "--service"}, {"a.DAT"}, {"service"},
              {{"port", "/dev/ttyUSB0"}}),
        taken(kOneRadio, {"--port", "COM3", "--", "--service"}, {"--service"}, {},
              {{"port", "COM3"}}),
        taken(kOneRadio, {"--port", "COM3", "-"}, {"-"}, {}, {{"port", "COM3"}}),
        help(kOneRadio, {"--help", "--port"}), help(kOneRadio, {"a.DAT", "-h"}),
        refused(kOneRadio, {"a.DAT", "--port"}, "--port needs a port: COM1 to COM20 or a device"),
        refused(kOneRadio, {"a.DAT", "--port="}, "--port needs a port: COM1 to COM20 or a device"),
        refused(kOneRadio, {"a.DAT"}, "--port is missing: give COM1 to COM20 or a device"),
        refused(kOneRadio, {}, "--port is missing: give COM1 to COM20 or a device"),
        refused(kOneRadio, {"--port", "COM3"}, "radio expects --port P FILE, got 0 arguments"),
        refused(kOneRadio, {"--port", "COM3", "a.DAT", "-s"}, "unknown option \"-s\""),
        refused(kOneRadio, {"--port", "COM3", "a.DAT", "--baud", "9600"},
                "unknown option \"--baud\""),
        refused(kOneRadio, {"--port", "COM1", "--port", "COM2", "a.DAT"},
                "--port is given twice: this command talks to one radio (only write takes "
                "several ports)"),
        taken(kFleet, {"--port", "COM1", "a.DAT", "--port", "COM2"}, {"a.DAT"}, {},
              {{"port", "COM1"}, {"port", "COM2"}}),
        refused(kFleet, {"--port", "COM1", "--port", "COM1", "a.DAT"},
                "--port is given twice: COM1"),
        refused(kFleet, {"a.DAT", "--service"}, "unknown option \"--service\""),
        refused(kFleet, {"a.DAT"}, "--port is missing: give COM1 to COM20 or a device")));

// The wording differs from the other count errors: "no arguments" takes the place of a usage text,
// and a single one is counted as "1 argument".
TEST(CommandLineParse, ACommandWithoutArgumentsSaysSo) {
    const CommandLineResult result =
        parseCommandLine(std::vector<std::string>{"x"}, kDoctorCommand);
    EXPECT_EQ(result.error, "doctor expects no arguments, got 1 argument");
}

// Covers the lookups a command makes after parsing. An option that is in the table but was not
// given is an ordinary case, while a name or kind that does not fit the table throws.
TEST(CommandLineParse, AskingForAnOptionOutsideTheTableIsAFaultOfTheCommand) {
    const CommandLineResult result =
        parseCommandLine(std::vector<std::string>{"in", "--format", "csv"}, kTool);
    ASSERT_TRUE(result.line);
    EXPECT_EQ(result.line->value("format"), "csv");
    // "tag" is in the table but not on the line, so the answer is an empty list and no exception.
    EXPECT_EQ(result.line->allValues("tag"), std::vector<std::string>{});
    // "fromat" is misspelt on purpose. Spelt correctly it would return "csv" and the expected
    // exception would not come.
    EXPECT_THROW(static_cast<void>(result.line->value("fromat")), std::logic_error);
    // The name exists, but as an option with a value; the next line asks the other way round, for
    // the value of a flag.
    EXPECT_THROW(static_cast<void>(result.line->hasFlag("format")), std::logic_error);
    EXPECT_THROW(static_cast<void>(result.line->value("verify")), std::logic_error);
}

}  // namespace
}  // namespace qm310::cli
