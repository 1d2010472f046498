// The session as the tool runs it, through the serial link on a real pseudo-terminal whose other
// side plays the radio byte by byte: bytes left on the line before a session, and an
// acknowledgement that comes while the block it is taken for is still on its way out (read from
// a stand-in for the driver's output queue, as a pseudo-terminal never holds any).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <sstream>

#include "cli/profile_generator.h"
#include "cli/terminal_session.h"
#include "link/serial_link.h"
#include "model/image_layout.h"
#include "sim/simulated_radio.h"
#include "support/radio_line.h"

namespace qm310::cli::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

void ensureApplication() {
    static int argc = 1;
    static char name[] = "cli_session_tests";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        new QCoreApplication(argc, argv);  // lives as long as the test program
    }
}

using qm310::testing::FakeOutputQueue;
using qm310::testing::RadioLine;

class TerminalSessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ensureApplication();
        ASSERT_FALSE(line.slave().empty());
        link.setDriverOutputQueue(std::unique_ptr<FakeOutputQueue>(queue));
        ASSERT_TRUE(link.openDevice(QString::fromStdString(line.slave())));
    }

    std::optional<link::SessionOutcome> run(RadioJob job, RadioJobSetup setup = {}) {
        session = std::make_unique<TerminalSession>(link, std::move(setup), messages, false);
        return session->run(job);
    }

    ProfileGenerator generator{9};
    model::MemoryImage memory = generator.image();
    sim::SimulatedRadio radio{memory};
    FakeOutputQueue* queue = new FakeOutputQueue;  // the link's from SetUp on
    RadioLine line{radio, queue};
    link::SerialLink link;
    std::ostringstream messages;
    std::unique_ptr<TerminalSession> session;
};

TEST_F(TerminalSessionTest, BytesLeftOnTheLineBeforeTheSessionAreNotTakenForItsAnswer) {
    // What a read killed halfway leaves: an acknowledgement and the start of a data reply.
    line.leaveOnTheLine({0x06, 0x57, 0x00, 0x90});
    line.answer();
    EXPECT_EQ(run(RadioJob::Read), link::SessionOutcome::Succeeded) << messages.str();
    const Bytes expected(radio.memory().begin() + model::ImageAddress, radio.memory().end());
    EXPECT_EQ(session->readBytes(), expected);
    EXPECT_EQ(messages.str(), "");
}

// A radio that acknowledges block 0x0060 a second time while 0x0070 is still going out, and
// drops 0x0070, being busy: the second acknowledgement is not taken for 0x0070's, so the write
// does not go on as if 0x0070 were written; it times out and says how far it got.
TEST_F(TerminalSessionTest, AnEarlyAcknowledgementIsDiscardedAndTheWriteSaysWhereItStopped) {
    radio.setFault({sim::FaultKind::DoubleAck, 5});
    line.answer();
    RadioJobSetup setup;
    setup.image = generator.image();
    EXPECT_EQ(run(RadioJob::Write, setup), link::SessionOutcome::TimedOut);
    EXPECT_EQ(session->writeBreakOff(), (link::WriteBreakOff{6, 7, 29}));
    const std::vector<std::uint16_t> blocks = model::writtenBlocks(false);
    EXPECT_EQ(radio.writtenBlocks(),
              std::vector<std::uint16_t>(blocks.begin(), blocks.begin() + 6));
    EXPECT_EQ(queue->readings, 8) << "the opening, six blocks and the early one";
}

// With nothing in the driver's queue, as on a pseudo-terminal, every acknowledgement counts.
TEST_F(TerminalSessionTest, AWriteWithAnEmptyOutputQueueSendsEveryBlock) {
    line.answer();
    RadioJobSetup setup;
    setup.image = generator.image();
    EXPECT_EQ(run(RadioJob::Write, setup), link::SessionOutcome::Succeeded) << messages.str();
    EXPECT_EQ(radio.writtenBlocks(), model::writtenBlocks(false));
    EXPECT_EQ(session->writeBreakOff(), std::nullopt);
    EXPECT_EQ(queue->readings, 30) << "one reading for each acknowledgement";
}

}  // namespace
}  // namespace qm310::cli::test
