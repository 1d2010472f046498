// The session as the tool runs it, through the serial link on a real pseudo-terminal whose other
// side plays the radio byte by byte: bytes left on the line before a session, and an
// acknowledgement that comes while the block it is taken for is still on its way out (read from
// a stand-in for the driver's output queue, as a pseudo-terminal never holds any).
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <chrono>
#include <sstream>
#include <thread>

#include "cli/profile_generator.h"
#include "cli/terminal_session.h"
#include "link/serial_link.h"
#include "model/image_layout.h"
#include "sim/simulated_radio.h"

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

// The driver's output queue as the test says: the next reading shows what a reply that came
// early left still to send, every later one an empty queue (the line has caught up).
class FakeOutputQueue : public link::DriverOutputQueue {
  public:
    std::size_t queuedBytes(link::PortHandle) const override {
        ++readings;
        return std::exchange(nextReading, 0);
    }
    mutable std::size_t nextReading = 0;
    mutable int readings = 0;
};

// The radio on the master side of a pseudo-terminal: every byte the program sent goes into a
// simulated radio one at a time, and a reply that it gives before the rest of what the program
// sent has reached it is marked in the output queue as leaving that rest behind.
class RadioLine {
  public:
    RadioLine(sim::SimulatedRadio& radio, FakeOutputQueue* queue)
        : radio_(radio), queue_(queue), master_(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0) {
            slave_ = ::ptsname(master_);
        }
    }
    ~RadioLine() {
        delete notifier_;
        if (master_ >= 0) {
            ::close(master_);
        }
    }
    RadioLine(const RadioLine&) = delete;
    RadioLine& operator=(const RadioLine&) = delete;

    const std::string& slave() const { return slave_; }

    // Bytes that wait on the line for the program, as a killed program leaves them.
    void leaveOnTheLine(const Bytes& bytes) {
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        // They are in the terminal's input once another reader of it can see them.
        const int reader = ::open(slave_.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        int waiting = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (::ioctl(reader, FIONREAD, &waiting) == 0 &&
               waiting < static_cast<int>(bytes.size()) &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        ::close(reader);
        ASSERT_EQ(waiting, static_cast<int>(bytes.size()));
    }

    // From now on the radio answers on the event loop.
    void answer() {
        notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read);
        QObject::connect(notifier_, &QSocketNotifier::activated, notifier_, [this] { take(); });
    }

  private:
    void take() {
        std::uint8_t buffer[256];
        const ssize_t count = ::read(master_, buffer, sizeof buffer);
        if (count <= 0) {
            notifier_->setEnabled(false);
            return;
        }
        for (ssize_t k = 0; k < count; ++k) {
            for (const sim::Bytes& piece : radio_.feed({&buffer[k], 1})) {
                if (queue_ != nullptr && k + 1 < count) {
                    queue_->nextReading = static_cast<std::size_t>(count - k - 1);
                }
                ASSERT_EQ(::write(master_, piece.data(), piece.size()),
                          static_cast<ssize_t>(piece.size()));
            }
        }
    }

    sim::SimulatedRadio& radio_;
    FakeOutputQueue* queue_;
    int master_;
    std::string slave_;
    QSocketNotifier* notifier_ = nullptr;
};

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
