// qm310-sim as a program: a session over its pseudo-terminal with raw POSIX reads and writes,
// the profile files it loads and saves, and how it ends.
#include <signal.h>

#include <gtest/gtest.h>

#include "model/memory_image.h"
#include "radio_test_support.h"
#include "sim/simulated_radio.h"
#include "sim_process.h"
#include "storage/atomic_file.h"
#include "storage/profile_file.h"

namespace qm310::sim {
namespace {

// Bytes a terminal in its usual mode would eat or change: line ends, interrupt and quit keys,
// flow control, erase, end of file, and the two values around them.
const Bytes kTerminalSensitive{0x0A, 0x0D, 0x03, 0x1C, 0x11, 0x13, 0x7F, 0x08,
                               0x04, 0x1A, 0x15, 0x17, 0x12, 0x16, 0x00, 0xFF};

// Starts from a valid default profile and overwrites its first 16 bytes, which a read at radio
// address 0x0010 returns. The bytes thereby travel from the simulator to the client.
model::MemoryImage imageWithSensitiveBytes() {
    model::MemoryImage image = model::EncodeImage(model::RadioProfile{});
    std::copy(kTerminalSensitive.begin(), kTerminalSensitive.end(), image.begin());
    return image;
}

// Handshake, identification and the acknowledgement that opens the data phase.
void startSession(PtyClient& line) {
    // A failed ASSERT leaves just this helper, so the calling test goes on and reports its own
    // failures as well.
    ASSERT_TRUE(line.send(kHandshake));
    ASSERT_EQ(line.receive(1), kAck);
    ASSERT_TRUE(line.send({0x02}));
    ASSERT_EQ(line.receive(8), kId);
    ASSERT_TRUE(line.send(kAck));
    ASSERT_EQ(line.receive(1), kAck);
}

TEST(SimProgram, ServesASessionOverThePtyAndSavesOnSigterm) {
    TempFolder folder;
    const model::MemoryImage image = imageWithSensitiveBytes();
    // The write returns an error if there is one, so false means that the file was written.
    ASSERT_FALSE(storage::writeProfileFile(folder / "in.DAT", image));

    SimProcess sim(
        {"--image", (folder / "in.DAT").string(), "--save", (folder / "out.DAT").string()});
    ASSERT_FALSE(sim.devicePath().empty());
    PtyClient line(sim.devicePath());
    ASSERT_TRUE(line.isOpen());
    startSession(line);

    ASSERT_TRUE(line.send(readCommand(0x0010, 0x40)));
    // The reply is 4 bytes of header and 64 of data. Radio address 0x0010 is the first byte of the
    // image, so the data are its first 64 bytes.
    EXPECT_EQ(line.receive(68),
              concat({{0x57, 0x00, 0x10, 0x40}, Bytes(image.begin(), image.begin() + 64)}));
    ASSERT_TRUE(line.send(kAck));
    EXPECT_EQ(line.receive(1), kAck);
    // Now the sensitive bytes go the other way, from client to simulator, as the data of one
    // 16-byte block.
    ASSERT_TRUE(line.send(writeCommand(0x0180, kTerminalSensitive)));
    EXPECT_EQ(line.receive(1), kAck);
    ASSERT_TRUE(line.send({0x45}));
    line.close();

    sim.signal(SIGTERM);
    // The program handles the signal and exits with 0; a death by the signal itself would give
    // nullopt here.
    EXPECT_EQ(sim.waitForExit(), 0);
    const auto saved = storage::readProfileFile(folder / "out.DAT");
    ASSERT_TRUE(saved.ok());
    model::MemoryImage expected = image;
    // Radio address 0x0180 is offset 0x0170 in the image. The whole file is compared, so a byte
    // changed anywhere else shows too.
    std::copy(kTerminalSensitive.begin(), kTerminalSensitive.end(),
              expected.begin() + (0x0180 - 0x0010));
    EXPECT_EQ(saved.value(), expected);
}

TEST(SimProgram, AStopRightAfterTheProgramEndedStillTakesItsLastCommands) {
    TempFolder folder;
    SimProcess sim({"--baud", "0", "--verbose", "--save", (folder / "out.DAT").string()});
    PtyClient line(sim.devicePath());
    startSession(line);
    // The program's last write and end command are still on the line, unread, when the stop
    // comes: the simulator does not run between them.
    sim.suspend();
    ASSERT_TRUE(line.send(writeCommand(0x0020, Bytes(16, 0x77))));
    ASSERT_TRUE(line.send({0x45}));
    line.close();
    // A stopped process does not act on SIGTERM until it is continued, so the stop request and the
    // unread bytes are both waiting when resume() lets it run.
    sim.signal(SIGTERM);
    sim.resume();

    EXPECT_EQ(sim.waitForExit(), 0);
    const std::string log = sim.stderrText();
    const std::size_t write = log.find("qm310-sim: write 0x0020 16\n");
    const std::size_t end = log.find("qm310-sim: end\n");
    const std::size_t closed = log.find("qm310-sim: line closed");
    ASSERT_NE(write, std::string::npos) << log;
    // The order in the log is the order of handling: write, end, line closed. A missing end would
    // be npos, the largest value, and pass this check, but it would then fail the comparison with
    // closed.
    EXPECT_LT(write, end) << log;
    EXPECT_NE(closed, std::string::npos) << log;
    EXPECT_LT(end, closed) << log;
    const auto saved = storage::readProfileFile(folder / "out.DAT");
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(Bytes(saved.value().begin() + 0x10, saved.value().begin() + 0x20), Bytes(16, 0x77));
}

TEST(SimProgram, AProgramThatLeavesMidSessionAndComesBackIsServedAgain) {
    SimProcess sim({"--baud", "0", "--verbose"});
    ASSERT_FALSE(sim.devicePath().empty());
    {
        PtyClient line(sim.devicePath());
        startSession(line);
        // Half a write block: without the closed line the handshake below would be taken as
        // its data.
        ASSERT_TRUE(line.send({0x57, 0x01, 0x80, 0x10, 0x01, 0x02}));
    }
    // Opening again before the simulator has noticed the closed line could join both visits into
    // one. The write announced 0x10 data bytes and sent two, so 14 are still awaited until the
    // closing discards them.
    ASSERT_TRUE(sim.waitForStderr("line closed"));
    // The first visit follows a session broken off in the middle, the second one that was ended
    // properly, and both must be served alike.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        PtyClient line(sim.devicePath());
        startSession(line);
        ASSERT_TRUE(line.send(readCommand(0x01C0, 0x10)));
        // Four bytes of header and 0x10 of data.
        EXPECT_EQ(line.receive(20).size(), 20u);
        ASSERT_TRUE(line.send({0x45}));
    }
    sim.signal(SIGINT);
    EXPECT_EQ(sim.waitForExit(), 0);
}

TEST(SimProgram, OnceEndsAfterTheFirstSessionAndSaves) {
    TempFolder folder;
    SimProcess sim({"--once", "--baud", "0", "--save", (folder / "out.DAT").string()});
    PtyClient line(sim.devicePath());
    startSession(line);
    ASSERT_TRUE(line.send(writeCommand(0x0020, Bytes(16, 0x77))));
    ASSERT_EQ(line.receive(1), kAck);
    // The line stays open and no signal is sent, so it is the end command alone that makes the
    // program finish and save.
    ASSERT_TRUE(line.send({0x45}));

    EXPECT_EQ(sim.waitForExit(), 0);
    const auto saved = storage::readProfileFile(folder / "out.DAT");
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(Bytes(saved.value().begin() + 0x10, saved.value().begin() + 0x20), Bytes(16, 0x77));
}

TEST(SimProgram, FaultFromTheCommandLineReachesTheRadio) {
    SimProcess sim({"--fault", "bad-id"});
    PtyClient line(sim.devicePath());
    ASSERT_TRUE(line.send(kHandshake));
    ASSERT_EQ(line.receive(1), kAck);
    ASSERT_TRUE(line.send({0x02}));
    // Receiving the foreign identification shows that the option got through to the radio; the
    // handshake before it is still answered normally.
    EXPECT_EQ(line.receive(8), Bytes(kForeignIdentification.begin(), kForeignIdentification.end()));
}

TEST(SimProgram, WatchStdinEndsWhenStandardInputCloses) {
    // SimProcess gives its child /dev/null as standard input, so end of file is there from the
    // start. The other tests run with the same empty input but without the option, and there the
    // program stays up.
    SimProcess sim({"--watch-stdin"});
    EXPECT_FALSE(sim.devicePath().empty());
    EXPECT_EQ(sim.waitForExit(), 0);
}

TEST(SimProgram, RefusesAFileThatIsNotAProfile) {
    TempFolder folder;
    const Bytes notAProfile = text("bkz72 is not the signature");
    ASSERT_FALSE(storage::writeFileAtomically(folder / "wrong.DAT", notAProfile));
    // One file exists with the wrong content, the other does not exist at all; both end with the
    // same exit code, and the message names the file.
    for (const std::string name : {"wrong.DAT", "missing.DAT"}) {
        SCOPED_TRACE(name);
        SimProcess sim({"--image", (folder / name).string()});
        // The image is checked before the device is announced, so no path is printed and a client
        // never finds a radio without its memory.
        EXPECT_TRUE(sim.devicePath().empty());
        EXPECT_EQ(sim.waitForExit(), 3);
        EXPECT_NE(sim.stderrText().find(name), std::string::npos);
    }
}

TEST(SimProgram, BadOptionsAndAnUnwritableSaveFileGiveTheirExitCodes) {
    {
        SimProcess sim({"--fault", "sometimes"});
        // Exit code 2 stands for a bad command line, apart from 3 for an image that cannot be
        // loaded and 4 for a failed save.
        EXPECT_EQ(sim.waitForExit(), 2);
        EXPECT_NE(sim.stderrText().find("unknown fault"), std::string::npos);
    }
    {
        TempFolder folder;
        // The folder is missing, but that does not stop the program from starting: the device is
        // offered as usual and the failure shows at the save, after SIGTERM.
        SimProcess sim({"--save", (folder / "no-such-folder" / "out.DAT").string()});
        ASSERT_FALSE(sim.devicePath().empty());
        sim.signal(SIGTERM);
        EXPECT_EQ(sim.waitForExit(), 4);
        EXPECT_NE(sim.stderrText().find("cannot save"), std::string::npos);
    }
}

}  // namespace
}  // namespace qm310::sim
