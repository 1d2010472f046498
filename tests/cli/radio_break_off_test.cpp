// A write that breaks off, between the real qm310-cli and qm310-sim: the report of how far it got
// and exit code 5 once the radio took a block, whether the radio went silent, the line went away
// or the user pressed Ctrl+C; and what a signal does to the other commands.
#include <signal.h>

#include <gtest/gtest.h>

#include <regex>

#include "cli/profile_generator.h"
#include "cli/radio_cli_support.h"
#include "model/image_layout.h"

namespace qm310::cli::test {
namespace {

constexpr int kTotalBlocks = 29;
constexpr const char* kCommunicationError =
    "qm310-cli: Communication error, please check the intercom model, fault, attachment and "
    "computer serial choice!";

std::string reportLine(int acknowledged) {
    return "qm310-cli: Write broke off: " + std::to_string(acknowledged) + " of the " +
           std::to_string(kTotalBlocks) +
           " blocks were sent and acknowledged. The radio may now hold a mix of old and new "
           "settings; write again.";
}

// The blocks the report counts, from standard error; -1 without a report.
int reportedBlocks(const std::string& err) {
    static const std::regex report("Write broke off: ([0-9]+) of the 29 blocks");
    std::smatch match;
    return std::regex_search(err, match, report) ? std::stoi(match[1]) : -1;
}

// The radio's memory after the first count blocks of the write of image.
model::MemoryImage firstBlocksWritten(model::MemoryImage radio, const model::MemoryImage& image,
                                      int count) {
    const std::vector<std::uint16_t> blocks = model::writtenBlocks(false);
    for (int k = 0; k < count; ++k) {
        const auto offset = static_cast<std::ptrdiff_t>(blocks[k] - model::ImageAddress);
        std::copy_n(image.begin() + offset, 16, radio.begin() + offset);
    }
    return radio;
}

// The radio was told to leave programming mode, and nothing came after that but the hang-up.
void expectEndedWithTheEndCommand(const std::string& log) {
    const std::size_t end = log.rfind("qm310-sim: end");
    ASSERT_NE(end, std::string::npos) << log;
    EXPECT_EQ(log.find("qm310-sim: ", end + 1), log.rfind("qm310-sim: line closed")) << log;
}

struct Images {
    ProfileGenerator generator{41};
    model::MemoryImage radio = generator.image();
    model::MemoryImage profile = generator.image();
};

// A write of a generated profile into a simulated radio at 9600 baud that goes silent after
// silentAfter blocks, run on a terminal as a user runs it.
struct TerminalWrite {
    explicit TerminalWrite(int silentAfter)
        : radio(images.radio,
                {"--fault", "silent-after:" + std::to_string(silentAfter), "--baud", "9600"}),
          cli({"write", "--port", radio.device(),
               writeImageFile(radio.path("profile.DAT"), images.profile)}) {}

    model::MemoryImage firstBlocks(int count) const {
        return firstBlocksWritten(images.radio, images.profile, count);
    }

    Images images;
    SimulatedRadioProgram radio;
    TerminalCli cli;
};

struct BrokenCase {
    const char* name;
    std::vector<std::string> simOptions;
    int acknowledged;  // blocks the report counts
    int inTheRadio;    // blocks the radio took: one more where it took a block without answering
};

class BrokenWrite : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenWrite, ReportsHowFarItGotAndExitsWithFive) {
    const BrokenCase& c = GetParam();
    Images images;
    SimulatedRadioProgram radio(images.radio, c.simOptions);
    const std::string file = writeImageFile(radio.path("profile.DAT"), images.profile);

    const CliRun run = runCli({"write", "--port", radio.device(), file});
    EXPECT_EQ(run.code, 5);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string(kCommunicationError) + "\n" + reportLine(c.acknowledged) + "\n");
    EXPECT_EQ(radio.stopOnceTheLineClosed(),
              firstBlocksWritten(images.radio, images.profile, c.inTheRadio));
    expectEndedWithTheEndCommand(radio.log());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenWrite,
    ::testing::Values(BrokenCase{"SilentAfterTwelveBlocksAt9600Baud",
                                 {"--fault", "silent-after:12", "--baud", "9600"},
                                 12,
                                 12},
                      // The eighth block reaches the radio, but its acknowledgement is spoilt.
                      BrokenCase{"GarbageAfterSevenBlocks", {"--fault", "garbage:7"}, 7, 8}),
    [](const auto& info) { return std::string(info.param.name); });

// Ctrl+C, a kill or a closed terminal: the block on the line finishes, the radio is told to
// leave programming mode, and the report says how far the write got. The radio goes silent
// after twenty blocks, so the write cannot complete before the signal is taken.
class SignalDuringWrite : public ::testing::TestWithParam<int> {};

TEST_P(SignalDuringWrite, FinishesTheBlockOnTheLineAndReports) {
    TerminalWrite write(20);
    ASSERT_TRUE(write.radio.waitForLog("qm310-sim: write 0x0050"));
    write.cli.signal(GetParam());
    const CliRun run = write.cli.finish();
    EXPECT_EQ(run.code, 5) << run.err;
    const int acknowledged = reportedBlocks(run.err);
    ASSERT_GE(acknowledged, 5) << run.err;
    ASSERT_LE(acknowledged, 20) << run.err;
    // Only a radio that went silent before the signal was taken ends it in a time-out.
    EXPECT_EQ(run.err.find(kCommunicationError) != std::string::npos, acknowledged == 20)
        << run.err;
    EXPECT_EQ(write.radio.stopOnceTheLineClosed(), write.firstBlocks(acknowledged));
    const std::string log = write.radio.log();
    expectEndedWithTheEndCommand(log);
    if (acknowledged < 20) {
        EXPECT_EQ(log.find("(not served)"), std::string::npos) << "nothing after the stop";
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringWrite, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) {
                             return std::string(info.param == SIGINT    ? "Interrupt"
                                                : info.param == SIGTERM ? "Terminate"
                                                                        : "HangUp");
                         });

TEST(SignalDuringWrite, WhileTheRadioIsSilentWaitsForTheTimeOutThenReports) {
    TerminalWrite write(8);
    ASSERT_TRUE(write.radio.waitForLog("qm310-sim: write 0x0090 16 (not served)"));
    write.cli.signal(SIGINT);
    const CliRun run = write.cli.finish();
    EXPECT_EQ(run.code, 5);
    // The terminal turns each line end into "\r\n".
    EXPECT_NE(run.err.find(std::string(kCommunicationError) + "\r\n" + reportLine(8) + "\r\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(write.radio.stopOnceTheLineClosed(), write.firstBlocks(8));
    expectEndedWithTheEndCommand(write.radio.log());
}

TEST(SignalDuringWrite, ASecondSignalEndsTheProgramAtOnce) {
    TerminalWrite write(8);
    ASSERT_TRUE(write.radio.waitForLog("qm310-sim: write 0x0090 16 (not served)"));
    write.cli.signal(SIGINT);
    write.cli.signal(SIGTERM);
    const CliRun run = write.cli.finish();
    EXPECT_EQ(run.signal, SIGTERM) << run.err;
    EXPECT_EQ(reportedBlocks(run.err), -1) << run.err;
}

// Started as nohup starts it, with SIGHUP ignored: the terminal that goes away (here a hang-up
// sent by hand) does not break off the write, which runs to its end.
TEST(SignalDuringWrite, AHangUpTheProgramWasStartedToIgnoreLeavesTheWriteAlone) {
    Images images;
    SimulatedRadioProgram radio(images.radio, {"--baud", "9600"});
    const std::string file = writeImageFile(radio.path("profile.DAT"), images.profile);
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &previous), 0);
    TerminalCli cli({"write", "--port", radio.device(), file});  // inherits the ignored signal
    ::sigaction(SIGHUP, &previous, nullptr);
    ASSERT_TRUE(radio.waitForLog("qm310-sim: write 0x0050"));
    cli.signal(SIGHUP);
    const CliRun run = cli.finish();
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(reportedBlocks(run.err), -1) << run.err;
    EXPECT_EQ(radio.stopOnceTheLineClosed(),
              firstBlocksWritten(images.radio, images.profile, kTotalBlocks));
}

// Radios stopped before any of them took a block: the program ends as the signal ends it, but
// only after the summary it printed has reached standard output, here a file.
TEST(SignalDuringWrite, IntoSeveralRadiosBeforeABlockKeepsTheSummaryItPrinted) {
    Images images;
    SimulatedRadioProgram first(images.radio, {"--fault", "no-answer"});
    SimulatedRadioProgram second(images.radio, {"--fault", "no-answer"});
    TerminalCli cli({"write", "--port", first.device(), "--port", second.device(),
                     writeImageFile(first.path("profile.DAT"), images.profile)});
    ASSERT_TRUE(first.waitForLog("qm310-sim: handshake"));
    ASSERT_TRUE(second.waitForLog("qm310-sim: handshake"));
    cli.signal(SIGTERM);
    const CliRun run = cli.finish();
    EXPECT_EQ(run.signal, SIGTERM) << run.err;
    const std::string summary = std::regex_replace(run.out, std::regex(R"(, \d+\.\d s,)"), ", T,");
    EXPECT_EQ(summary, first.device() + ": failed: stopped on request, T, not verified\n" +
                           second.device() + ": failed: stopped on request, T, not verified\n");
}

TEST(SignalDuringRead, EndsTheReadWithTheEndCommandAndThenAsTheSignalDoes) {
    // Silent after five blocks, so the read cannot complete before the signal is taken.
    SimulatedRadioProgram radio(model::EncodeImage(model::RadioProfile{}),
                                {"--fault", "silent-after:5", "--baud", "9600"});
    const std::filesystem::path out = radio.path("new.DAT");

    TerminalCli cli({"read", "--port", radio.device(), out.string()});
    ASSERT_TRUE(radio.waitForLog("qm310-sim: read 0x0090"));
    cli.signal(SIGINT);
    const CliRun run = cli.finish();
    EXPECT_EQ(run.signal, SIGINT);
    EXPECT_FALSE(std::filesystem::exists(out));
    radio.stopOnceTheLineClosed();
    expectEndedWithTheEndCommand(radio.log());
}

TEST(LineGoneDuringWrite, ReportsHowFarTheWriteGot) {
    TerminalWrite write(20);
    ASSERT_TRUE(write.radio.waitForLog("qm310-sim: write 0x0070"));
    write.radio.kill();
    const CliRun run = write.cli.finish();
    EXPECT_EQ(run.code, 5) << run.err;
    EXPECT_NE(run.err.find(std::string(kCommunicationError) + "\r\n"), std::string::npos)
        << run.err;
    EXPECT_GE(reportedBlocks(run.err), 6) << run.err;
}

}  // namespace
}  // namespace qm310::cli::test
