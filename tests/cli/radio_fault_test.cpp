// Every fault of the simulated radio ends a read, or a write before its first block, with the
// communication-error message and exit code 1 after the time-out, and a failed read leaves its
// output file as it was. (A write that breaks off later has its own report.)
#include <gtest/gtest.h>

#include "cli/profile_generator.h"
#include "cli/radio_cli_support.h"

namespace qm310::cli::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCommunicationError =
    "qm310-cli: Communication error, please check the intercom model, fault, attachment and "
    "computer serial choice!\n";

std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct FaultCase {
    const char* name;
    const char* fault;
    bool write;
};

class RadioFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(RadioFault, EndsInTheCommunicationErrorAndChangesNoFile) {
    const FaultCase& c = GetParam();
    ProfileGenerator generator(17);
    const model::MemoryImage radioMemory = generator.image();
    SimulatedRadioProgram radio(radioMemory, {"--fault", c.fault});
    // An earlier read's file: a failed read must not touch it.
    const fs::path out = radio.path("out.DAT");
    const std::string profile = writeImageFile(out, generator.image());
    const Bytes before = readFileBytes(out);
    const std::vector<std::string> entries = folderEntries(radio.folder());

    const CliRun run = runCli({c.write ? "write" : "read", "--port", radio.device(), out.string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, kCommunicationError);
    EXPECT_EQ(readFileBytes(out), before);
    // Nothing half-written is left behind either.
    EXPECT_EQ(folderEntries(radio.folder()), entries);

    // The radio is told to leave programming mode all the same.
    const model::MemoryImage saved = radio.stopOnceTheLineClosed();
    const std::string log = radio.log();
    const std::size_t end = log.rfind("qm310-sim: end");
    ASSERT_NE(end, std::string::npos) << log;
    EXPECT_EQ(log.find("qm310-sim: ", end + 1), log.rfind("qm310-sim: line closed"));
    if (!c.write) {
        EXPECT_EQ(saved, radioMemory);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, RadioFault,
                         ::testing::Values(FaultCase{"ReadNoAnswer", "no-answer", false},
                                           FaultCase{"ReadBadId", "bad-id", false},
                                           FaultCase{"ReadLongId", "long-id", false},
                                           FaultCase{"ReadWrongBlock", "wrong-block", false},
                                           FaultCase{"ReadGarbage", "garbage:3", false},
                                           FaultCase{"ReadSilentAfter", "silent-after:5", false},
                                           FaultCase{"ReadAckLoop", "ack-loop", false},
                                           FaultCase{"WriteAckLoop", "ack-loop", true},
                                           FaultCase{"WriteNoAnswer", "no-answer", true},
                                           FaultCase{"WriteSilentBeforeTheFirstBlock",
                                                     "silent-after:0", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RadioFault, AFailedReadCreatesNoFile) {
    SimulatedRadioProgram radio(model::EncodeImage(model::RadioProfile{}),
                                {"--fault", "silent-after:15"});
    const fs::path out = radio.path("new.DAT");

    const CliRun run = runCli({"read", "--port", radio.device(), out.string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, kCommunicationError);
    EXPECT_FALSE(fs::exists(out));
}

TEST(RadioFault, ALineThatGoesAwayMidReadEndsTheReadWithoutAFile) {
    // The radio falls silent after a few blocks, so the read cannot be over, however slowly
    // this test runs, when the line goes: the program is waiting for the next reply.
    SimulatedRadioProgram radio(model::EncodeImage(model::RadioProfile{}),
                                {"--fault", "silent-after:5"});
    const fs::path out = radio.path("new.DAT");

    TerminalCli cli({"read", "--port", radio.device(), out.string()});
    ASSERT_TRUE(radio.waitForLog("(not answered)"));
    radio.kill();
    const CliRun run = cli.finish();
    EXPECT_EQ(run.code, 1);
    // The terminal turns the line end into "\r\n".
    const std::string message(kCommunicationError);
    EXPECT_NE(run.err.find(message.substr(0, message.size() - 1) + "\r\n"), std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
}  // namespace qm310::cli::test
