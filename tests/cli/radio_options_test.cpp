// The command line of the radio commands: where the port and the files may stand, and what is
// refused before any port is touched.
#include "cli/radio_options.h"

#include <gtest/gtest.h>

namespace qm310::cli {
namespace {

// accepted(), help() and refused() fill this by position, so a new or moved field has to be
// followed in all three.
struct OptionsCase {
    std::vector<std::string> args;
    std::string port;  // empty: refused, or help
    std::vector<std::string> files;
    bool service = false;
    bool help = false;
    std::string error;  // the start of the error when refused
};

class RadioOptionsParse : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(RadioOptionsParse, GivesThePortFilesAndFlagsOrTheReason) {
    const OptionsCase& c = GetParam();
    // The flag is named without its dashes, and 1 is the number of files the command takes.
    const RadioOptionsResult result = parseRadioOptions(c.args, {"service"}, 1);
    if (!c.error.empty()) {
        ASSERT_FALSE(result.options);
        // rfind from position 0 can match only at the start, so a case may give just the beginning
        // of a longer message.
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << result.error;
        return;
    }
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->help, c.help);
    // A request for help wins over an incomplete line, as in --help followed by a --port without a
    // value, so port and files mean nothing then and are not compared.
    if (!c.help) {
        EXPECT_EQ(result.options->port, c.port);
        EXPECT_EQ(result.options->files, c.files);
        EXPECT_EQ(result.options->hasFlag("service"), c.service);
    }
}

OptionsCase accepted(std::vector<std::string> args, std::string port,
                     std::vector<std::string> files, bool service = false) {
    return {std::move(args), std::move(port), std::move(files), service, false, {}};
}
OptionsCase help(std::vector<std::string> args) {
    return {std::move(args), {}, {}, false, true, {}};
}
OptionsCase refused(std::vector<std::string> args, std::string error) {
    return {std::move(args), {}, {}, false, false, std::move(error)};
}

// After -- even --service is a file name, and so is a single dash. The refusals cover a port
// without a value in both spellings, a missing port, a missing file and unknown options.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadioOptionsParse,
    ::testing::Values(
        accepted({"--port", "COM3", "a.DAT"}, "COM3", {"a.DAT"}),
        accepted({"a.DAT", "--port=/dev/ttyUSB0", "--service"}, "/dev/ttyUSB0", {"a.DAT"}, true),
        accepted({"--port", "COM3", "--", "--service"}, "COM3", {"--service"}),
        accepted({"--port", "COM3", "-"}, "COM3", {"-"}), help({"--help", "--port"}),
        help({"a.DAT", "-h"}), refused({"a.DAT", "--port"}, "--port needs a port"),
        refused({"a.DAT", "--port="}, "--port needs a port"),
        refused({"a.DAT"}, "--port is missing"),
        refused({"--port", "COM3"}, "expected 1 file, got 0"),
        refused({"--port", "COM3", "a.DAT", "-s"}, "unknown option \"-s\""),
        refused({"--port", "COM3", "a.DAT", "--baud", "9600"}, "unknown option \"--baud\"")));

// The flag list is empty here, so the --service that the cases above accept is refused.
TEST(RadioOptionsParse, AFlagOfAnotherCommandIsUnknown) {
    const RadioOptionsResult result =
        parseRadioOptions(std::vector<std::string>{"--port", "COM1", "--service", "a.DAT"}, {}, 1);
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.error, "unknown option \"--service\"");
}

}  // namespace
}  // namespace qm310::cli
