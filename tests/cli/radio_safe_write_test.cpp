// Writing radios safely with the real qm310-cli against qm310-sim: the backups that reads and
// writes leave, the check after writing against a radio that stores a byte wrong, and one
// profile written into several radios at once with their summary, exit code and record.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <regex>

#include "cli/radio_cli_support.h"
#include "model/image_layout.h"
#include "storage/profile_file.h"

namespace qm310::cli::test {
namespace {

namespace fs = std::filesystem;

// This is the whole standard output of a successful write to one port. Tests compare it exactly,
// so a stray extra line on standard output fails them.
constexpr const char* kWriteSuccess = "Write frequency success!\n";

// The voice prompt's byte; flipping its lowest bit turns "English" (2) into 3, which the
// decoder does not take, and "Chinese" (1) into "off" (0).
constexpr const char* kVoicePromptAddress = "0x012F";

// The radio's memory after a write of image: the written blocks from the image, the rest as
// the radio had it.
model::MemoryImage afterWrite(model::MemoryImage radio, const model::MemoryImage& image) {
    // The argument false leaves out the service block, as a write without --service does. The
    // block list holds radio addresses while the image is indexed from zero, so ImageAddress is
    // subtracted before 16 bytes are copied.
    for (std::uint16_t address : model::writtenBlocks(false)) {
        const std::size_t offset = address - model::ImageAddress;
        std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(offset), 16,
                    radio.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    // The radio's image came in by value, so the caller's copy is untouched and can be used again
    // for the next expectation.
    return radio;
}

// A data folder of the test's own, and the backups that runs leave in it.
class SafeWrite : public ::testing::Test {
  protected:
    // Points the program at this test's data folder through its environment. Runs that should see
    // each other's backups must share this input; the tests with two runs depend on that.
    CliInput withData() const { return {std::nullopt, {{kDataFolderVariable, data.string()}}}; }
    // This is only a path. The folder may not exist yet, because the program creates it when it
    // first keeps a backup.
    fs::path backups() const { return data / "backups"; }

    // The backups' names that end in suffix ("-read.DAT"), sorted.
    std::vector<std::string> backupsEndingIn(const std::string& suffix) const {
        // Lists the folder afresh on each call, so a result taken before a run does not show what
        // that run added.
        std::vector<std::string> names;
        std::error_code error;
        // With the error code given, a folder that does not exist yields an empty range instead of
        // an exception, so "no backups yet" comes back as an empty list.
        for (const auto& entry : fs::directory_iterator(backups(), error)) {
            const std::string name = entry.path().filename().string();
            // The suffix selects the kind of backup: "-read.DAT" or "-written.DAT" picks one kind,
            // and plain ".DAT" counts both.
            if (name.ends_with(suffix)) {
                names.push_back(name);
            }
        }
        // Directory order is unspecified. The names begin with year, month, day and time in fixed
        // widths, so sorting the text also puts them in order of time.
        std::sort(names.begin(), names.end());
        return names;
    }

    // temp must stay declared above data, because members are initialised in order of declaration
    // and data is built from it.
    sim::TempFolder temp;
    fs::path data = temp / "data";
};

// Runs a read and then a write against the same radio and data folder, and after each looks for
// the one new backup and compares its content.
TEST_F(SafeWrite, EveryReadAndEveryWriteLeavesABackup) {
    // The radio holds values that differ from a default profile, so the backup can only match if
    // it really carries this radio's memory.
    model::RadioProfile held;
    held.commPassword = "1234";
    held.functionSettings.beep = 0;
    const model::MemoryImage memory = model::EncodeImage(held);
    SimulatedRadioProgram radio(memory);

    const CliRun read =
        runCli({"read", "--port", radio.device(), radio.path("out.DAT").string()}, withData());
    ASSERT_EQ(read.code, 0) << read.err;
    EXPECT_EQ(read.err, "");
    const std::vector<std::string> reads = backupsEndingIn("-read.DAT");
    // Stops the test here when the count is wrong, since reads[0] is used below and would be out
    // of range on an empty list.
    ASSERT_EQ(reads.size(), 1u);
    // The time in the name is separated by hyphens throughout, unlike the record of a fleet write,
    // whose times have colons and an offset from UTC.
    EXPECT_TRUE(
        std::regex_match(reads[0], std::regex(R"(\d{4}-\d\d-\d\dT\d\d-\d\d-\d\d-read\.DAT)")))
        << reads[0];
    // The backup is the radio's memory byte for byte, including the password that the radio was
    // given above.
    EXPECT_EQ(readImageFile(backups() / reads[0]), memory);
    // It holds the radio's password: for its owner's eyes, in a folder of the owner's alone.
    struct stat status {};
    // stat also reports the file type in st_mode, so the mask 0777 keeps just the permission bits:
    // 0600 is read and write for the owner and nothing for group and others.
    ASSERT_EQ(::stat((backups() / reads[0]).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(backups().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    const model::MemoryImage profile = model::EncodeImage(profileToWrite());
    const std::string file = writeImageFile(radio.path("profile.DAT"), profile);
    const CliRun write = runCli({"write", "--port", radio.device(), file}, withData());
    ASSERT_EQ(write.code, 0) << write.err;
    EXPECT_EQ(write.err, "");
    const std::vector<std::string> writes = backupsEndingIn("-written.DAT");
    ASSERT_EQ(writes.size(), 1u);
    // The backup of a write is the complete image from the file, not the radio's memory
    // afterwards. The two differ in the blocks that a plain write leaves alone, which is why
    // afterWrite is not used here.
    EXPECT_EQ(readImageFile(backups() / writes[0]), profile);
    EXPECT_EQ(backupsEndingIn("-read.DAT").size(), 1u);  // the first one is still there
}

TEST_F(SafeWrite, VerifyNamesTheFieldThatTheRadioStoredWrong) {
    const model::MemoryImage before = model::EncodeImage(model::RadioProfile{});
    SimulatedRadioProgram radio(before,
                                {"--fault", std::string("corrupt-write:") + kVoicePromptAddress});
    const model::MemoryImage profile = model::EncodeImage(profileToWrite());
    const std::string file = writeImageFile(radio.path("profile.DAT"), profile);

    const CliRun write = runCli({"write", "--port", radio.device(), file, "--verify"}, withData());
    EXPECT_EQ(write.code, 4) << write.err;
    EXPECT_EQ(write.out,
              "The radio was written, but it holds other values than were sent:\n"
              "functionSettings.voicePrompt: 1 -> 0\n")
        << "no success said first";
    EXPECT_EQ(write.err,
              "qm310-cli: the radio does not hold what was written: 1 value differs (listed on "
              "standard output)\n");
    // What was written and what the radio gave back are both kept.
    ASSERT_EQ(backupsEndingIn("-written.DAT").size(), 1u);
    const std::vector<std::string> reads = backupsEndingIn("-read.DAT");
    ASSERT_EQ(reads.size(), 1u);
    model::MemoryImage corrupted = afterWrite(before, profile);
    corrupted[0x012F - model::ImageAddress] ^= 0x01;
    EXPECT_EQ(readImageFile(backups() / reads[0]), corrupted);
    EXPECT_EQ(radio.stopAndSave(), corrupted);
}

// The counterpart of the test above: the radio differs from the file only where a write does not
// reach, and that must not be reported as a difference.
TEST_F(SafeWrite, VerifyOfAGoodRadioIsTheUsualSuccess) {
    // The radio's password and test frequencies are not written and do not count.
    model::RadioProfile held;
    // Neither value is in the profile being written, so comparing the two images over their full
    // length would find differences here and exit with 4.
    held.commPassword = "42";
    held.testFrequencies[3].rxFrequency = "440.00000";
    SimulatedRadioProgram radio(model::EncodeImage(held));
    const std::string file =
        writeImageFile(radio.path("profile.DAT"), model::EncodeImage(profileToWrite()));

    // The options stand before and after the file on purpose of coverage: their order must not
    // matter, and --verify has to work together with --service.
    const CliRun write =
        runCli({"write", "--verify", "--port", radio.device(), file, "--service"}, withData());
    EXPECT_EQ(write.code, 0) << write.err;
    EXPECT_EQ(write.out, kWriteSuccess);
    EXPECT_EQ(write.err, "");
    radio.stopAndSave();
    const std::string log = radio.log();
    // This is the only run against this radio, so a block read in its log was asked for by the
    // write command. Without this check, a --verify that never read anything back would pass.
    EXPECT_NE(log.find("qm310-sim: read 0x03D0"), std::string::npos) << log;
}

// Runs a read on one radio and a broken write on another, joined only by their data folder. The
// advice after the failure must name the backup of the first run.
TEST_F(SafeWrite, AWriteThatBreaksOffNamesTheLastBackupAsTheWayBack) {
    // A radio read first, then written through a cable that stops after five blocks.
    SimulatedRadioProgram healthy(model::EncodeImage(model::RadioProfile{}));
    const CliRun read =
        runCli({"read", "--port", healthy.device(), healthy.path("held.DAT").string()}, withData());
    ASSERT_EQ(read.code, 0) << read.err;
    const std::vector<std::string> reads = backupsEndingIn("-read.DAT");
    // Exactly one backup exists before the write, so "the last backup" in the message can mean no
    // other file.
    ASSERT_EQ(reads.size(), 1u);

    SimulatedRadioProgram radio(model::EncodeImage(model::RadioProfile{}),
                                {"--fault", "silent-after:5"});
    const std::string file =
        writeImageFile(radio.path("profile.DAT"), model::EncodeImage(profileToWrite()));
    const CliRun write = runCli({"write", "--port", radio.device(), file}, withData());
    // A write that breaks off partway has its own exit code, 5, apart from 4 for a failed check
    // and 3 for a port that cannot be opened.
    EXPECT_EQ(write.code, 5) << write.err;
    EXPECT_NE(write.err.find(" Or write back the last backup kept before this write: " +
                             (backups() / reads[0]).string() + "\n"),
              std::string::npos)
        << write.err;
    EXPECT_TRUE(backupsEndingIn("-written.DAT").empty()) << "nothing complete was written";
}

// --- several radios --------------------------------------------------------------------------

// The summary line of a port: "PORT: RESULT, S.S s, VERIFY".
std::string summaryOf(const std::string& out, const std::string& port) {
    // Searching for the port together with ": " keeps a port from matching a longer one that
    // begins the same way: "/dev/pts/1: " is not found in "/dev/pts/12: ".
    const std::size_t at = out.find(port + ": ");
    if (at == std::string::npos) {
        // An empty string makes the caller's comparison fail with a readable message, where substr
        // at npos would throw.
        return {};
    }
    // Takes the text up to the end of the line. If no newline follows, the length becomes huge and
    // substr cuts it at the end of the text.
    const std::string line = out.substr(at, out.find('\n', at) - at);
    // The duration changes from run to run, so it is replaced by a fixed letter: "COM3: ok, 1.4 s,
    // verified" becomes "COM3: ok, T, verified".
    return std::regex_replace(line, std::regex(R"(, \d+\.\d s,)"), ", T,");
}

// Writes four radios in one run, with the fault in the third, then checks the same outcome in four
// places: the summary, the radios' memories, the record and the backups.
TEST_F(SafeWrite, FourRadiosAtOnceOneOfThemStoringAByteWrong) {
    const model::MemoryImage before = model::EncodeImage(model::RadioProfile{});
    // Held through pointers, the simulators stay where they are when the vector grows, and need
    // not be movable.
    std::vector<std::unique_ptr<SimulatedRadioProgram>> radios;
    for (int i = 0; i < 4; ++i) {
        std::vector<std::string> extra;
        if (i == 2) {
            extra = {"--fault", std::string("corrupt-write:") + kVoicePromptAddress};
        }
        // The radios start from the same memory, so one pair of expected images serves them all.
        radios.push_back(std::make_unique<SimulatedRadioProgram>(before, extra));
    }
    const model::MemoryImage profile = model::EncodeImage(profileToWrite());
    const std::string file = writeImageFile(temp / "profile.DAT", profile);
    const std::string logFile = (temp / "fleet.csv").string();
    std::vector<std::string> args{"write"};
    for (const auto& radio : radios) {
        // Each port gets its own --port option, and the one file that goes to all of them follows
        // afterwards.
        args.insert(args.end(), {"--port", radio->device()});
    }
    args.insert(args.end(), {file, "--verify", "--log", logFile});

    const CliRun write = runCli(args, withData());
    // One radio that differs is enough to make the whole run exit with 4, although the other three
    // were verified.
    EXPECT_EQ(write.code, 4) << write.out << write.err;
    for (std::size_t i = 0; i < radios.size(); ++i) {
        const std::string& port = radios[i]->device();
        // The third radio still counts as "ok" because its write went through; only the last
        // column tells that the check found a difference.
        EXPECT_EQ(summaryOf(write.out, port),
                  port + (i == 2 ? ": ok, T, differs" : ": ok, T, verified"))
            << write.out;
    }
    // The leading newline and four spaces show that the difference is an indented line of its own,
    // below a summary line.
    EXPECT_NE(write.out.find("\n    functionSettings.voicePrompt: 1 -> 0\n"), std::string::npos)
        << write.out;
    // Four summary lines and one line for the differing field make five.
    EXPECT_EQ(lines(write.out).size(), 5u) << write.out;

    // Every radio got the profile; the third holds it with its one wrong byte.
    model::MemoryImage corrupted = afterWrite(before, profile);
    corrupted[0x012F - model::ImageAddress] ^= 0x01;
    for (std::size_t i = 0; i < radios.size(); ++i) {
        // The memory is taken from each radio once, after the run has ended, so what is compared
        // is the final state.
        EXPECT_EQ(radios[i]->stopAndSave(), i == 2 ? corrupted : afterWrite(before, profile)) << i;
    }

    // One line per radio in the record, after its header.
    std::ifstream log(logFile);
    const std::string record((std::istreambuf_iterator<char>(log)), {});
    const std::vector<std::string> rows = lines(record);
    // One header and four radios make five rows.
    ASSERT_EQ(rows.size(), 5u) << record;
    EXPECT_EQ(rows[0], "time,port,file,result,verify");
    const std::regex isoTime(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)");
    for (std::size_t i = 0; i < radios.size(); ++i) {
        const std::string expected =
            "," + radios[i]->device() + "," + file + ",ok," + (i == 2 ? "differs" : "verified");
        // The radios are written at once and may finish in a different order, so each row is
        // looked for by its ending instead of its position. The time is cut off at the first comma
        // and checked by its form. A count of exactly 1 also catches a row recorded twice.
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                                [&](const std::string& row) {
                                    return row.ends_with(expected) &&
                                           std::regex_match(row.substr(0, row.find(',')), isoTime);
                                }),
                  1)
            << expected << "\n"
            << record;
    }
    // One backup of what was written, one of each radio read back.
    EXPECT_EQ(backupsEndingIn("-written.DAT").size(), 1u);
    // The same image went to four radios but is kept once; the four read back images bring the
    // total to five. They may arrive within one second, so the count only holds if each gets a
    // file name of its own.
    EXPECT_EQ(backupsEndingIn(".DAT").size(), 5u);
}

// Places two unusable ports between two good ones. The last radio gets the profile only if both
// failures before it are contained.
TEST_F(SafeWrite, ASilentRadioAndAMissingPortNeverStopTheOthers) {
    const model::MemoryImage before = model::EncodeImage(model::RadioProfile{});
    SimulatedRadioProgram good(before);
    SimulatedRadioProgram silent(before, {"--fault", "no-answer"});
    SimulatedRadioProgram alsoGood(before);
    // Nothing is ever created at this path, so it acts like a cable that is not plugged in.
    const std::string missing = (temp / "unplugged").string();
    const model::MemoryImage profile = model::EncodeImage(profileToWrite());
    const std::string file = writeImageFile(temp / "profile.DAT", profile);
    const std::string logFile = (temp / "fleet.csv").string();
    // The record already has a header and an earlier row, so the run has to append instead of
    // starting the file anew.
    std::ofstream(logFile) << "time,port,file,result,verify\nearlier,COM9,old.DAT,ok,verified\n";

    const CliRun write =
        runCli({"write", "--port", good.device(), "--port", silent.device(), "--port", missing,
                "--port", alsoGood.device(), file, "--log", logFile},
               withData());
    // In a run over several ports these failures give exit code 1, whereas a missing port on its
    // own gives 3, as the transfer tests show.
    EXPECT_EQ(write.code, 1) << write.out << write.err;
    EXPECT_EQ(summaryOf(write.out, good.device()), good.device() + ": ok, T, not verified");
    EXPECT_EQ(summaryOf(write.out, silent.device()),
              silent.device() + ": failed: the radio did not answer in time, T, not verified");
    EXPECT_EQ(summaryOf(write.out, missing),
              missing + ": failed: the port cannot be opened, T, not verified");
    EXPECT_EQ(summaryOf(write.out, alsoGood.device()), alsoGood.device() + ": ok, T, not verified");
    // Standard error is no terminal: plain lines, each naming its port.
    EXPECT_NE(write.err.find("qm310-cli: " + silent.device() + ": Communication error"),
              std::string::npos)
        << write.err;
    EXPECT_NE(write.err.find("qm310-cli: " + missing + ": missing"), std::string::npos)
        << write.err;
    EXPECT_EQ(good.stopAndSave(), afterWrite(before, profile));
    EXPECT_EQ(alsoGood.stopAndSave(), afterWrite(before, profile));
    // The silent radio took part in the run but received nothing, so its memory is as it was.
    EXPECT_EQ(silent.stopAndSave(), before);

    // The record keeps what it had and gains a line per radio, without a second header.
    std::ifstream log(logFile);
    const std::vector<std::string> rows =
        lines(std::string((std::istreambuf_iterator<char>(log)), {}));
    // The header and the earlier row were there before; four ports, failed ones included, add four
    // rows, which makes six.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1], "earlier,COM9,old.DAT,ok,verified");
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [](const std::string& row) { return row.starts_with("time,"); }),
              1);
}

// A link to a port (as /dev/serial/by-id gives), or a COM slot of the port map, beside the port
// itself is one radio: it gets one session, whose commands no second session mixes with its
// own, and the second name is told to be the same port, for root as for anyone (who would
// otherwise find the port busy, held by this very program).
TEST_F(SafeWrite, TwoNamesForOnePortWriteTheRadioOnce) {
    const model::MemoryImage before = model::EncodeImage(model::RadioProfile{});
    for (const bool slot : {false, true}) {
        SimulatedRadioProgram radio(before);
        const fs::path link = radio.path("cable");
        fs::create_symlink(radio.device(), link);
        const fs::path config = radio.path("config");
        fs::create_directories(config / "qm310");
        std::ofstream(config / "qm310" / "qm310.ini") << "[ports]\nCOM3=" << link.string() << "\n";
        const std::string alias = slot ? std::string("COM3") : link.string();
        const model::MemoryImage profile = model::EncodeImage(profileToWrite());
        const std::string file = writeImageFile(temp / "profile.DAT", profile);
        CliInput input = withData();
        input.environment["XDG_CONFIG_HOME"] = config.string();

        const CliRun write =
            runCli({"write", "--port", radio.device(), "--port", alias, file}, input);
        EXPECT_EQ(write.code, 1) << write.out << write.err;
        EXPECT_EQ(summaryOf(write.out, radio.device()), radio.device() + ": ok, T, not verified");
        EXPECT_EQ(summaryOf(write.out, alias),
                  alias + ": failed: the same port as " + radio.device() + ", T, not verified")
            << write.out;
        EXPECT_EQ(radio.stopAndSave(), afterWrite(before, profile));
        EXPECT_EQ(radio.log().find("(not served)"), std::string::npos) << radio.log();
    }
}

// The way back that a broken write names is what was kept before the job: the image the job
// itself writes, kept once another radio has taken it, would only be the same write again.
TEST_F(SafeWrite, ABrokenWriteAmongSeveralNamesTheBackupFromBeforeTheJob) {
    // Three radios with equal memory take part: one is read before the job, one takes the write
    // and one breaks off during it.
    const model::MemoryImage before = model::EncodeImage(model::RadioProfile{});
    SimulatedRadioProgram held(before);
    const CliRun read =
        runCli({"read", "--port", held.device(), held.path("held.DAT").string()}, withData());
    ASSERT_EQ(read.code, 0) << read.err;
    const std::vector<std::string> reads = backupsEndingIn("-read.DAT");
    ASSERT_EQ(reads.size(), 1u);

    SimulatedRadioProgram good(before);
    SimulatedRadioProgram broken(before, {"--fault", "silent-after:5"});
    const std::string file =
        writeImageFile(temp / "profile.DAT", model::EncodeImage(profileToWrite()));
    const CliRun write =
        runCli({"write", "--port", good.device(), "--port", broken.device(), file}, withData());
    // A write that broke off decides the exit code of the whole run, as it does for a single port.
    EXPECT_EQ(write.code, 5) << write.out << write.err;
    EXPECT_EQ(summaryOf(write.out, good.device()), good.device() + ": ok, T, not verified");
    // This must hold before the next check means anything: with a "-written" backup present there
    // are two candidates, and the message has to name the older one.
    ASSERT_EQ(backupsEndingIn("-written.DAT").size(), 1u) << "the good radio took the image";
    EXPECT_NE(write.err.find(" Or write back the last backup kept before this write: " +
                             (backups() / reads[0]).string() + "\n"),
              std::string::npos)
        << write.err;
}

TEST_F(SafeWrite, ALogThatCannotBeWrittenStopsTheWriteBeforeAnyRadio) {
    SimulatedRadioProgram radio(model::EncodeImage(model::RadioProfile{}));
    const std::string file =
        writeImageFile(temp / "profile.DAT", model::EncodeImage(profileToWrite()));
    // A folder at the record's path cannot be opened as a file, whatever the user's permissions
    // are.
    fs::create_directories(temp / "a-folder");
    // The second port makes this a write to several ports. It needs no radio behind it, because
    // the run has to end before a port is used.
    const CliRun write = runCli({"write", "--port", radio.device(), "--port", "/dev/null", file,
                                 "--log", (temp / "a-folder").string()},
                                withData());
    EXPECT_EQ(write.code, 3);
    EXPECT_EQ(
        write.err.rfind("qm310-cli: cannot write \"" + (temp / "a-folder").string() + "\"", 0), 0u)
        << write.err;
    // No summary is printed, since no port was tried.
    EXPECT_EQ(write.out, "");
    radio.stopAndSave();
    // The radio's log is read after it has stopped. No handshake in it means that the program
    // never began to talk to the radio.
    EXPECT_EQ(radio.log().find("handshake"), std::string::npos) << radio.log();
}

TEST_F(SafeWrite, OnlyWriteTakesSeveralPorts) {
    // No simulator is needed here: the arguments are refused as a usage error, exit code 2, before
    // the named ports matter.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"read", "--port", "COM1", "--port", "COM2", "out.DAT"},
          std::vector<std::string>{"password", "--port", "COM1", "--port", "COM2"}}) {
        const CliRun run = runCli(args, withData());
        EXPECT_EQ(run.code, 2) << args[0];
        // The message is followed by more text, so only its beginning is compared.
        EXPECT_EQ(run.err.rfind("qm310-cli: --port is given twice: this command talks to one "
                                "radio (only write takes several ports)\n",
                                0),
                  0u)
            << run.err;
    }
}

}  // namespace
}  // namespace qm310::cli::test
