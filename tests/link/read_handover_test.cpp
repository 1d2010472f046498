// Bytes read on another thread reach the receiver's thread whole, in order, and never into a
// delivery that is still under way.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "link/read_handover.h"

namespace qm310::link {
namespace {

// Checks how bytes given to ReadHandover::hand reach a callback tied to a receiver QObject. The
// tests hand bytes over from their own thread or from a second one, then run the Qt event loop,
// from which the callback is delivered. Where the content matters, the fixture's pieces_ keeps one
// entry per delivery, so a test sees both the bytes and how they were divided.
constexpr int kWaitMs = 5000;

// QCoreApplication keeps references to argc and argv, hence the static storage: locals would
// dangle once this returns.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "link_read_handover_tests";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        new QCoreApplication(argc, argv);  // lives as long as the test program
    }
}

template <typename Condition>
bool processEventsUntil(Condition condition) {
    const QDeadlineTimer deadline(kWaitMs);
    while (!condition() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Asked once more, so a condition met in the last pass counts even if the deadline has expired
    // meanwhile.
    return condition();
}

class ReadHandoverTest : public ::testing::Test {
  protected:
    void SetUp() override { ensureApplication(); }

    std::string received() const {
        std::string all;
        for (const QByteArray& piece : pieces_) {
            all += piece.toStdString();
        }
        return all;
    }

    QObject receiver_;
    std::vector<QByteArray> pieces_;
};

TEST_F(ReadHandoverTest, WhatCameMeanwhileArrivesInOnePieceInItsOrder) {
    auto handover = ReadHandover::create(
        receiver_, [this](const QByteArray& bytes) { pieces_.push_back(bytes); });
    std::thread reader([&handover] {
        for (const char* piece : {"RW", "-P", "RO", "G"}) {
            handover->hand(piece, static_cast<qsizetype>(std::char_traits<char>::length(piece)));
        }
    });
    // Joining before any event is processed leaves all four pieces waiting for the first delivery:
    // 2 + 2 + 2 + 1 bytes make the seven of RW-PROG.
    reader.join();
    ASSERT_TRUE(processEventsUntil([this] { return !pieces_.empty(); }));
    // One more pass gives a surplus delivery the chance to show up before the pieces are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(pieces_.size(), 1U);
    EXPECT_EQ(pieces_.front(), QByteArray("RW-PROG"));
}

TEST_F(ReadHandoverTest, ANestedEventLoopOfTheReceiverGetsNothingNew) {
    std::shared_ptr<ReadHandover> handover;
    int depth = 0;
    int deepest = 0;
    handover = ReadHandover::create(receiver_, [&](const QByteArray& bytes) {
        ++depth;
        deepest = std::max(deepest, depth);
        pieces_.push_back(bytes);
        if (bytes == "first") {
            // A question to the user while the reader goes on: its event loop runs the call
            // that the new bytes queued, which must leave them to this delivery.
            std::thread([&handover] { handover->hand("second", 6); }).join();
            QCoreApplication::processEvents();
        }
        --depth;
    });
    handover->hand("first", 5);
    ASSERT_TRUE(processEventsUntil([this] { return pieces_.size() == 2; }));
    // A depth of 2 would mean that the callback was entered again from its own processEvents call.
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(received(), "firstsecond");
}

TEST_F(ReadHandoverTest, DroppedBytesNeverArriveAndLaterOnesDo) {
    auto handover = ReadHandover::create(
        receiver_, [this](const QByteArray& bytes) { pieces_.push_back(bytes); });
    handover->hand("stale", 5);
    handover->drop();
    handover->hand("\x06", 1);
    ASSERT_TRUE(processEventsUntil([this] { return !pieces_.empty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(received(), "\x06");
}

TEST_F(ReadHandoverTest, NothingReachesAReceiverThatIsGone) {
    int calls = 0;
    auto receiver = std::make_unique<QObject>();
    auto handover = ReadHandover::create(*receiver, [&calls](const QByteArray&) { ++calls; });
    handover->hand("late", 4);
    // No event has run since hand, so the receiver dies with the delivery still pending.
    receiver.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace qm310::link
