// Ports whose names hold control characters, with the real qm310-cli against qm310-sim: the
// radio behind such a name is written as any other, and every line that names the port shows
// its control characters as escapes, so that no name can forge a summary line or drive the
// terminal.
#include <gtest/gtest.h>

#include <fstream>

#include "cli/radio_cli_support.h"

namespace qm310::cli::test {
namespace {

namespace fs = std::filesystem;

std::string escapedName(const std::string& folder) {
    return folder + "/radio\\u000aCOM9: ok, 0.1 s, verified\\u001b[2J";
}

TEST(PortNames, WithControlCharactersAreEscapedInEveryLine) {
    sim::TempFolder temp;
    SimulatedRadioProgram first(model::EncodeImage({}));
    SimulatedRadioProgram second(model::EncodeImage({}));
    const fs::path forged = temp / "radio\nCOM9: ok, 0.1 s, verified\x1b[2J";
    fs::create_symlink(first.device(), forged);
    const std::string file =
        writeImageFile(temp / "profile.DAT", model::EncodeImage(profileToWrite()));
    const std::string logFile = (temp / "fleet.csv").string();

    const CliRun write = runCli(
        {"write", "--port", forged.string(), "--port", second.device(), file, "--log", logFile});
    EXPECT_EQ(write.code, 0) << write.out << write.err;
    const std::vector<std::string> summary = lines(write.out);
    ASSERT_EQ(summary.size(), 2u) << write.out;
    EXPECT_EQ(summary[0].rfind(escapedName((temp / "x").parent_path().string()) + ": ok, ", 0), 0u)
        << write.out;
    EXPECT_EQ(summary[1].rfind(second.device() + ": ok, ", 0), 0u) << write.out;
    EXPECT_EQ(write.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(write.err.find('\x1b'), std::string::npos) << write.err;

    // The record keeps the name as it is, quoted as CSV quotes a line break.
    std::ifstream log(logFile);
    const std::string record((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(record.find(",\"" + forged.string() + "\"," + file + ",ok,not verified\n"),
              std::string::npos)
        << record;

    // A port that does not open says so on one line.
    fs::remove(forged);
    const CliRun read = runCli({"read", "--port", forged.string(), (temp / "out.DAT").string()});
    EXPECT_EQ(read.code, 3);
    EXPECT_NE(read.err.find("\nqm310-cli: " + escapedName((temp / "x").parent_path().string()) +
                            ": missing: "),
              std::string::npos)
        << read.err;
    EXPECT_EQ(read.err.find('\x1b'), std::string::npos) << read.err;
}

}  // namespace
}  // namespace qm310::cli::test
