// The radio on the master side of a pseudo-terminal, for tests of the session on a real serial
// link: every byte the program sent goes into a simulated radio one at a time, and a reply that
// it gives before the rest of what the program sent has reached it is marked in a stand-in for
// the driver's output queue as leaving that rest behind (a pseudo-terminal never holds any).
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QSocketNotifier>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "link/output_queue.h"
#include "sim/simulated_radio.h"

namespace qm310::testing {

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

class RadioLine {
  public:
    using Bytes = std::vector<std::uint8_t>;

    RadioLine(sim::SimulatedRadio& radio, FakeOutputQueue* queue = nullptr)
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

    // For a line on which the radio does not answer: whatever the program has written to it
    // so far and the radio has not taken yet.
    Bytes written() {
        Bytes bytes;
        for (;;) {
            std::uint8_t buffer[256];
            const int flags = ::fcntl(master_, F_GETFL);
            ::fcntl(master_, F_SETFL, flags | O_NONBLOCK);
            const ssize_t count = ::read(master_, buffer, sizeof buffer);
            ::fcntl(master_, F_SETFL, flags);
            if (count <= 0) {
                return bytes;
            }
            bytes.insert(bytes.end(), buffer, buffer + count);
        }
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

}  // namespace qm310::testing
