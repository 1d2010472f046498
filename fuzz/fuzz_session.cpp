// A programming session fed whatever a radio line could bring: stray bytes, replies of a
// simulated radio (well-behaved or faulty) cut anywhere, breaks, timer ticks, a lost port, a
// slow line and requests to stop, all in the order the input gives. Whatever comes, the radio
// gets only the listed blocks, in their order, and nothing but the one end command once the
// session is over; a read hands over the whole memory or nothing; a write that did not complete
// says how far it got; every fact reported has its cause; and every session ends within a bound
// however the radio answers. The checks are the observer's, in session_checker.h.
//
// Input: byte 0 picks the session (bits 0-1: read, write, write in service mode, password
// change; bit 2: the old password is the wrong one; bit 3: the port is closed at the start) and
// the radio (bits 4-5: well-behaved, ack-loop, double-ack, silent-after; bits 6-7 the block
// count of the last two); a password change then takes a length byte and the new password's
// bytes. Every further byte is an operation (low three bits) with an argument (high five bits),
// see runOperation.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/session_checker.h"
#include "link/programming_session.h"
#include "model/image_layout.h"
#include "sim/radio_fault.h"

namespace {

using namespace qm310;
using fuzz::Bytes;
using fuzz::Call;
using fuzz::Kind;
using fuzz::SessionChecker;

sim::Fault radioFault(std::uint8_t setup) {
    constexpr int kCounts[] = {0, 5, 12, 28};
    const int count = kCounts[(setup >> 6) & 3];
    switch ((setup >> 4) & 3) {
        case 1:
            return {sim::FaultKind::AckLoop};
        case 2:
            return {sim::FaultKind::DoubleAck, count};
        case 3:
            return {sim::FaultKind::SilentAfter, count};
        default:
            return {};
    }
}

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : rest_(data, size) {}
    bool empty() const { return rest_.empty(); }
    std::uint8_t byte() {
        if (rest_.empty()) {
            return 0;
        }
        const std::uint8_t b = rest_[0];
        rest_ = rest_.subspan(1);
        return b;
    }
    Bytes bytes(std::size_t count) {
        count = std::min(count, rest_.size());
        Bytes taken(rest_.begin(), rest_.begin() + static_cast<std::ptrdiff_t>(count));
        rest_ = rest_.subspan(count);
        return taken;
    }

  private:
    std::span<const std::uint8_t> rest_;
};

// A notification always carries at least one byte.
void deliver(const Bytes& bytes, link::ProgrammingSession& session, SessionChecker& checker) {
    if (bytes.empty()) {
        return;
    }
    checker.noteReceived(bytes);
    checker.during(Call::Receive, [&] { session.receive(bytes); });
}

// The bytes of the input, which no radio sent.
void deliverForeign(const Bytes& bytes, link::ProgrammingSession& session,
                    SessionChecker& checker) {
    if (!bytes.empty()) {
        checker.foulLine();
    }
    deliver(bytes, session, checker);
}

// What the front end asks of the session: a stop, abandoning it, or the port going away.
void endFromOutside(std::size_t argument, link::ProgrammingSession& session,
                    SessionChecker& checker) {
    const bool wasRunning = session.isRunning();
    if (argument == 26) {
        checker.stopRequested = checker.stopRequested || wasRunning;
        checker.during(Call::Stop, [&] { session.requestStop(); });
        // Only a block on the line keeps the session going until its answer.
        FUZZ_CHECK(!session.isRunning() || checker.blockOnTheLine());
        return;
    }
    if (argument == 27) {
        checker.abandoned = checker.abandoned || wasRunning;
        checker.during(Call::Abandon, [&] { session.abandon(); });
    } else {
        checker.linkOpen = false;
        checker.during(Call::LinkLost, [&] { session.linkLost(); });
    }
    FUZZ_CHECK(!session.isRunning());
}

void runOperation(std::uint8_t op, Input& input, link::ProgrammingSession& session,
                  SessionChecker& checker) {
    const std::size_t argument = op >> 3;
    switch (op & 7) {
        case 0:  // 1 to 32 bytes of the input as one notification
            deliverForeign(input.bytes(argument + 1), session, checker);
            break;
        case 1:  // the simulated radio's next bytes: all of them, or 1 to 31
        case 2:
            deliver(checker.takeRadioBytes(argument), session, checker);
            break;
        case 3:
            checker.noteBreak();
            checker.during(Call::Break, [&] { session.receiveBreak(); });
            break;
        case 4:
            for (std::size_t k = 0; k <= argument % 8; ++k) {
                checker.tick(session);
            }
            break;
        case 5:  // the radio's next 1 to 32 bytes, each as a notification of its own
            for (std::size_t k = 0; k <= argument; ++k) {
                deliver(checker.takeRadioBytes(1), session, checker);
            }
            break;
        case 6:  // what the radio said is lost on the way, a slow line, a stop, or the port goes
            if (argument < 24) {
                checker.dropRadioBytes();
            } else if (argument < 26) {
                checker.outputLeaving = !checker.outputLeaving;
            } else {
                endFromOutside(argument, session, checker);
            }
            break;
        default:  // a notification of one byte from the input
            deliverForeign(input.bytes(1), session, checker);
            break;
    }
}

bool start(Kind kind, const std::string& oldPassword, const std::string& newPassword,
           link::ProgrammingSession& session, SessionChecker& checker) {
    return checker.during(Call::Start, [&] {
        switch (kind) {
            case Kind::Read:
                return session.startRead();
            case Kind::Write:
                return session.startWrite(checker.image(), model::WriteScope::Normal);
            case Kind::ServiceWrite:
                return session.startWrite(checker.image(), model::WriteScope::Service);
            case Kind::Password:
                return session.startPasswordChange(oldPassword, newPassword);
        }
        return false;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const std::uint8_t setup = input.byte();
    const auto kind = static_cast<Kind>(setup & 3);
    const bool wrongOldPassword = (setup & 4) != 0;
    const bool portClosed = (setup & 8) != 0;
    std::string newPassword;
    if (kind == Kind::Password) {
        const Bytes text = input.bytes(input.byte() % 24);
        newPassword.assign(text.begin(), text.end());
    }
    const std::string oldPassword = wrongOldPassword ? "1235" : std::string(fuzz::kRadioPassword);

    SessionChecker checker(kind, radioFault(setup), oldPassword, newPassword);
    checker.linkOpen = !portClosed;
    link::ProgrammingSession session(checker);
    checker.watch(session);
    const bool started = start(kind, oldPassword, newPassword, session, checker);
    FUZZ_CHECK(started == !portClosed);
    if (!started) {
        // A closed port starts nothing and reports nothing; the front end tells the user.
        FUZZ_CHECK(checker.untouched());
        FUZZ_CHECK(!session.isRunning() && !session.lastOutcome());
        return 0;
    }

    FUZZ_CHECK(checker.startedCleanly());
    checker.checkBetweenCalls();
    while (!input.empty()) {
        runOperation(input.byte(), input, session, checker);
        checker.checkBetweenCalls();
    }

    if (size % 2 == 0) {
        // Left alone, every session is over within six supervision ticks.
        for (int k = 0; k < link::ProgrammingSession::kTimeoutTicks; ++k) {
            checker.tick(session);
        }
    } else {
        // The radio answers everything from here, and where it has nothing to say it
        // acknowledges, as a peer in a loop would; the line is fast again. The session still
        // ends within the bound, which the tick count checks.
        checker.outputLeaving = false;
        while (session.isRunning()) {
            if (checker.radioBytesWaiting()) {
                deliver(checker.takeRadioBytes(0), session, checker);
            } else {
                deliverForeign({0x06}, session, checker);
            }
            checker.checkBetweenCalls();
            checker.tick(session);
        }
    }
    FUZZ_CHECK(!session.isRunning() && checker.ended());
    checker.checkBetweenCalls();
    // Nothing the line or the timer brings now makes the session send or report anything.
    deliver(checker.takeRadioBytes(0), session, checker);
    deliverForeign({0x06}, session, checker);
    checker.tick(session);
    checker.checkBetweenCalls();
    return 0;
}
