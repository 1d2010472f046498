// read and write between the real qm310-cli and qm310-sim: what the radio holds comes back byte
// for byte, a write sends exactly its blocks, and ports that cannot be used are refused.
#include <gtest/gtest.h>

#include <fstream>

#include "cli/profile_generator.h"
#include "cli/radio_cli_support.h"
#include "model/image_layout.h"

namespace qm310::cli::test {
namespace {

namespace fs = std::filesystem;

// Compared with the whole of standard output, line break included, so extra text printed on
// success fails the tests.
constexpr const char* kReadSuccess = "Read frequency success!\n";
constexpr const char* kWriteSuccess = "Write frequency success!\n";
// After the reason a port does not open: what to do about it on the command line.
constexpr const char* kPortHint =
    "qm310-cli: give another port with --port; 'qm310-cli ports' lists them\n";

// The radio's memory after a write of image: the written blocks from the image, the rest as the
// radio had it.
model::MemoryImage afterWrite(model::MemoryImage radio, const model::MemoryImage& image,
                              bool service) {
    // Blocks are listed by radio address, while the image starts at ImageAddress, so each address
    // is shifted down to an index. No address may lie below ImageAddress, as the unsigned offset
    // would wrap to a huge value.
    for (std::uint16_t address : model::writtenBlocks(service)) {
        const std::size_t offset = address - model::ImageAddress;
        std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(offset), 16,
                    radio.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    // The radio image came in by value, so the caller's copy still holds the memory from before
    // the write.
    return radio;
}

// Counts every occurrence of the prefix, not only those at the start of a line. Each search
// resumes one character after the last hit, so overlapping hits count too: "aa" occurs twice in
// "aaa". The prefix must not be empty, as that matches at every position.
int countLines(const std::string& log, const std::string& prefix) {
    int count = 0;
    for (std::size_t at = log.find(prefix); at != std::string::npos;
         at = log.find(prefix, at + 1)) {
        ++count;
    }
    return count;
}

TEST(RadioTransfer, ReadGivesWhatTheRadioHoldsAndWriteThenReadGivesTheProfileBack) {
    ProfileGenerator generator(31);
    const model::MemoryImage radioMemory = generator.image();
    const model::MemoryImage profile = model::EncodeImage(generator.profile());
    SimulatedRadioProgram radio(radioMemory);
    const fs::path out = radio.path("out.DAT");

    // Gives the port as a separate word; the second read below uses the --port= form, so both
    // spellings are covered.
    CliRun read = runCli({"read", "--port", radio.device(), out.string()});
    EXPECT_EQ(read.code, 0) << read.err;
    EXPECT_EQ(read.out, kReadSuccess);
    EXPECT_EQ(read.err, "");  // no progress bar when standard error is no terminal
    EXPECT_EQ(readImageFile(out), radioMemory);
    EXPECT_EQ(readFileBytes(out).size(), 853u);

    const std::string file = writeImageFile(radio.path("profile.DAT"), profile);
    const CliRun write = runCli({"write", "--port", radio.device(), file});
    EXPECT_EQ(write.code, 0) << write.err;
    EXPECT_EQ(write.out, kWriteSuccess);
    EXPECT_EQ(write.err, "");

    read = runCli({"read", "--port=" + radio.device(), out.string()});
    EXPECT_EQ(read.code, 0) << read.err;
    // Without the service flag, block 0x0180 keeps what the radio had, so the result is a mix of
    // both images and not simply the profile.
    const model::MemoryImage expected = afterWrite(radioMemory, profile, false);
    EXPECT_EQ(readImageFile(out), expected);
    // Checks the simulator's own saved memory as well as the file read back, so a read and a write
    // that err in the same way cannot hide each other. It stops the radio, so it has to follow the
    // last run that uses the device.
    EXPECT_EQ(radio.stopAndSave(), expected);
}

// The parameter tells whether --service is on the command line.
class ServiceWrite : public ::testing::TestWithParam<bool> {};

TEST_P(ServiceWrite, WritesTheCalibrationBlockOnlyWithTheFlag) {
    const bool service = GetParam();
    ProfileGenerator generator(5);
    const model::MemoryImage radioMemory = generator.image();
    const model::MemoryImage profile = generator.image();
    // If both images held the same bytes in this block, writing it and leaving it alone would look
    // the same, and the memory comparison below would prove nothing about the flag.
    ASSERT_NE(blockAt(radioMemory, 0x0180), blockAt(profile, 0x0180));
    SimulatedRadioProgram radio(radioMemory);
    const std::string file = writeImageFile(radio.path("profile.DAT"), profile);
    // The file stands before --port here, unlike in the other tests, and --service may follow as
    // the last word, so options are also taken after the file name.
    std::vector<std::string> args{"write", file, "--port", radio.device()};
    if (service) {
        args.push_back("--service");
    }

    const CliRun write = runCli(args);
    EXPECT_EQ(write.code, 0) << write.err;
    EXPECT_EQ(write.out, kWriteSuccess);

    // The radio is stopped before its log is read, so the counts below cover the whole run.
    const model::MemoryImage saved = radio.stopAndSave();
    EXPECT_EQ(saved, afterWrite(radioMemory, profile, service));
    const std::string log = radio.log();
    // The flag adds exactly one block, 0x0180, to the 29 of a plain write.
    EXPECT_EQ(countLines(log, "qm310-sim: write 0x"), service ? 30 : 29) << log;
    // Checks both directions: the block must be in the log with the flag and absent without it.
    EXPECT_EQ(log.find("write 0x0180") != std::string::npos, service) << log;
    EXPECT_EQ(log.find("write 0x01C0"), std::string::npos) << log;
}

// Bool() runs the test with false and with true; the lambda makes the names end in Plain and
// Service instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Flag, ServiceWrite, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Service" : "Plain"; });

TEST(RadioTransfer, RepliesSplitIntoPiecesStillMakeAReadAndAWrite) {
    ProfileGenerator generator(9);
    const model::MemoryImage radioMemory = generator.image();
    const model::MemoryImage profile = generator.image();
    // The fault only changes how replies arrive, so the expected results are the same as for a
    // radio without it.
    SimulatedRadioProgram radio(radioMemory, {"--fault", "split"});
    const fs::path out = radio.path("out.DAT");

    const CliRun read = runCli({"read", "--port", radio.device(), out.string()});
    EXPECT_EQ(read.code, 0) << read.err;
    EXPECT_EQ(readImageFile(out), radioMemory);

    const std::string file = writeImageFile(radio.path("profile.DAT"), profile);
    const CliRun write = runCli({"write", "--port", radio.device(), file});
    EXPECT_EQ(write.code, 0) << write.err;
    EXPECT_EQ(radio.stopAndSave(), afterWrite(radioMemory, profile, false));
}

TEST(RadioTransfer, ComSlotLeadsToTheDeviceOfThePortMap) {
    ProfileGenerator generator(12);
    const model::MemoryImage radioMemory = generator.image();
    SimulatedRadioProgram radio(radioMemory);
    const fs::path config = radio.path("config");
    // An ofstream does not create folders, so the folder has to exist before the file is opened.
    fs::create_directories(config / "qm310");
    // The stream is a temporary and closes at the end of this statement, so the port map is
    // completely on disk before the tool starts.
    std::ofstream(config / "qm310" / "qm310.ini")
        << "[ports]\nCOM3=" << radio.device() << "\nCOM4=" << radio.path("unplugged").string()
        << "\n";
    // Points the tool at the port map in the radio's folder, so the result does not depend on the
    // settings of whoever runs the tests.
    const CliInput input{std::nullopt, {{"XDG_CONFIG_HOME", config.string()}}};
    const fs::path out = radio.path("out.DAT");

    const CliRun read = runCli({"read", "--port", "COM3", out.string()}, input);
    EXPECT_EQ(read.code, 0) << read.err;
    EXPECT_EQ(readImageFile(out), radioMemory);

    // COM4 is in the map, but nothing creates its device, so the slot is found and only the
    // opening fails.
    const CliRun missing = runCli({"read", "--port", "COM4", radio.path("x.DAT").string()}, input);
    EXPECT_EQ(missing.code, 3);
    // rfind with position 0 looks only at the start of the text, so this is a "starts with" check.
    // The message has to give both the slot and the device it is mapped to.
    EXPECT_EQ(
        missing.err.rfind("qm310-cli: COM4 (" + radio.path("unplugged").string() + "): missing", 0),
        0u)
        << missing.err;
    EXPECT_NE(missing.err.find(kPortHint), std::string::npos) << missing.err;
    EXPECT_EQ(missing.err.find("menu"), std::string::npos) << "the window's words";
    EXPECT_FALSE(fs::exists(radio.path("x.DAT")));
}

TEST(RadioTransfer, APortThatDoesNotExistGivesExitCode3AndLeavesTheFileAlone) {
    sim::TempFolder folder;
    const fs::path dir = (folder / "x").parent_path();
    // The same file is the target of the read and the source of the write, so one comparison of
    // its bytes serves both commands.
    const fs::path out = dir / "out.DAT";
    const std::string profile = writeImageFile(out, ProfileGenerator(2).image());
    const Bytes before = readFileBytes(out);
    // A path inside the fresh temporary folder, as a name under /dev could exist on some machine.
    const std::string port = (dir / "ttyUSB9").string();

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"read", "--port", port, out.string()},
          std::vector<std::string>{"write", "--port", port, profile}}) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.code, 3) << args[0];
        EXPECT_EQ(run.out, "");
        // Compares all of standard error. A port given as a path is named without the parentheses
        // that a COM slot gets.
        EXPECT_EQ(run.err,
                  "qm310-cli: " + port + ": missing: " + port + " does not exist\n" + kPortHint);
        EXPECT_EQ(readFileBytes(out), before);
    }
}

TEST(RadioTransfer, ProgressBarAndStatusOnATerminal) {
    ProfileGenerator generator(4);
    const model::MemoryImage radioMemory = generator.image();
    SimulatedRadioProgram radio(radioMemory);
    const fs::path out = radio.path("out.DAT");

    // Runs the same read as the first test but with a terminal, where standard error carries the
    // bar instead of staying empty.
    TerminalCli cli({"read", "--port", radio.device(), out.string()});
    const CliRun run = cli.finish();
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, kReadSuccess);
    // One filled cell is enough; how often the bar is redrawn depends on timing.
    EXPECT_NE(run.err.find("\rIs communication, please later…… [#"), std::string::npos) << run.err;
    // The bar is wiped once the transfer ends.
    EXPECT_EQ(run.err.back(), '\r') << run.err;
    EXPECT_EQ(readImageFile(out), radioMemory);
}

// One command line to be refused. A word that starts with "./" stands for a file in the radio's
// folder; words that are no placeholder are passed on unchanged.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;  // "DEV" stands for the radio's device, "FILE" for a profile
    int code;
    const char* message;  // the start of standard error
};

class RadioUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(RadioUsage, IsRefusedBeforeTheRadioIsAsked) {
    SimulatedRadioProgram radio(model::EncodeImage(model::RadioProfile{}));
    const std::string profile = writeImageFile(radio.path("p.DAT"), ProfileGenerator(3).image());
    std::ofstream(radio.path("text.DAT")) << "not a profile";
    std::vector<std::string> args;
    // For example, {"write", "--port", "DEV", "./text.DAT"} becomes write, --port, the device path
    // and the full path of text.DAT, as substr(2) drops the "./".
    for (const std::string& arg : GetParam().args) {
        args.push_back(arg == "DEV"            ? radio.device()
                       : arg == "FILE"         ? profile
                       : arg.starts_with("./") ? radio.path(arg.substr(2)).string()
                                               : arg);
    }

    const CliRun run = runCli(args);
    EXPECT_EQ(run.code, GetParam().code) << run.err;
    EXPECT_EQ(run.err.rfind(GetParam().message, 0), 0u) << run.err;
    radio.stopAndSave();
    // A missing handshake shows that the refusal came before any session. For
    // ReadIntoMissingFolder this means the output path is tried before the radio is read.
    EXPECT_EQ(radio.log().find("handshake"), std::string::npos);
}

// Exit code 2 stands for a wrong command line, 3 for a file that cannot be read, written or used
// as a profile. The names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadioUsage,
    ::testing::Values(
        UsageCase{"ReadWithoutPort", {"read", "./out.DAT"}, 2, "qm310-cli: --port is missing"},
        UsageCase{"ReadTwoFiles",
                  {"read", "--port", "DEV", "./a.DAT", "./b.DAT"},
                  2,
                  "qm310-cli: read expects --port P OUT.DAT, got 2 arguments"},
        UsageCase{"WriteUnknownFlag",
                  {"write", "--port", "DEV", "FILE", "--servcie"},
                  2,
                  "qm310-cli: unknown option \"--servcie\""},
        UsageCase{"PortTwice",
                  {"write", "--port", "DEV", "--port", "DEV", "FILE"},
                  2,
                  "qm310-cli: --port is given twice"},
        UsageCase{"WriteNotAProfile", {"write", "--port", "DEV", "./text.DAT"}, 3, "qm310-cli: \""},
        UsageCase{"WriteMissingFile",
                  {"write", "--port", "DEV", "./none.DAT"},
                  3,
                  "qm310-cli: cannot open"},
        UsageCase{"ReadIntoMissingFolder",
                  {"read", "--port", "DEV", "./no/out.DAT"},
                  3,
                  "qm310-cli: cannot write"},
        UsageCase{"PasswordAsArgument",
                  {"password", "--port", "DEV", "1234"},
                  2,
                  "qm310-cli: password expects --port P, got 1 argument"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm310::cli::test
