// A programming session fed whatever a radio line could bring: stray bytes, replies of a
// simulated radio (well-behaved or faulty) cut anywhere, breaks, timer ticks, a lost port, a
// slow line and requests to stop, all in the order the input gives. Whatever comes, the radio
// gets only the listed blocks, in their order, and nothing but the one end command once the
// session is over; a read hands over the whole memory or nothing; a write that did not complete
// says how far it got; and every session ends within a bound however the radio answers.
//
// Input: byte 0 picks the session (bits 0-1: read, write, write in service mode, password
// change; bit 2: the old password is the wrong one; bit 3: the port is closed at the start) and
// the radio (bits 4-5: well-behaved, ack-loop, double-ack, silent-after; bits 6-7 the block
// count of the last two); a password change then takes a length byte and the new password's
// bytes. Every further byte is an operation (low three bits) with an argument (high five bits),
// see runOperation.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "link/programming_session.h"
#include "model/codecs.h"
#include "model/image_layout.h"
#include "model/memory_image.h"
#include "sim/simulated_radio.h"

namespace {

using namespace qm310;
using Bytes = std::vector<std::uint8_t>;

enum class Kind { Read, Write, ServiceWrite, Password };

constexpr std::string_view kRadioPassword = "1234";

// However the radio answers, a session sends no more than its handshake, the continues of the
// lone acknowledgements, the acknowledgement of the identification, the commands of its data
// phase (a read has the most: a request and an acknowledgement for each of its 16 blocks) and
// the end command; and it ends at the latest six ticks after its last command.
constexpr std::size_t kDataCommands = 2 * 16 + 1;
constexpr std::size_t kMaxCommands =
    1 + link::ProgrammingSession::kMaxLoneAcknowledgements + 1 + kDataCommands + 1;
constexpr int kMaxSessionTicks =
    link::ProgrammingSession::kHandshakeTicks +
    static_cast<int>(kDataCommands + 1) * link::ProgrammingSession::kTimeoutTicks;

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

// The blocks a write sends, in order.
std::vector<int> writeBlocks(bool service) {
    const std::vector<std::uint16_t> blocks = model::writtenBlocks(service);
    return {blocks.begin(), blocks.end()};
}

std::vector<int> readBlocks() {
    std::vector<int> blocks;
    for (int address = 0x0010; address <= 0x03D0; address += 0x40) {
        blocks.push_back(address);
    }
    return blocks;
}

// A pattern in which every byte differs from its neighbours, so a block taken from the wrong
// offset shows; the password block holds the radio's password.
model::MemoryImage patternImage() {
    model::MemoryImage image(model::kImageSize);
    for (std::size_t k = 0; k < image.size(); ++k) {
        image[k] = static_cast<std::uint8_t>(k * 7 + k / 251);
    }
    const std::size_t passwordOffset = 0x01C0 - model::ImageAddress;
    std::fill_n(image.begin() + passwordOffset, 16, 0xFF);
    std::copy(kRadioPassword.begin(), kRadioPassword.end(), image.begin() + passwordOffset);
    return image;
}

class CheckingObserver : public link::SessionObserver {
  public:
    CheckingObserver(Kind kind, sim::Fault fault, std::string oldPassword, std::string newPassword)
        : kind_(kind),
          image_(patternImage()),
          radio_(image_, fault),
          expectedWrites_(writeBlocks(kind == Kind::ServiceWrite)),
          expectedReads_(readBlocks()),
          oldPassword_(std::move(oldPassword)),
          newPassword_(std::move(newPassword)) {}

    bool linkOpen = true;
    // Part of the last command is still on its way out: no reply can be taken for its answer.
    bool outputLeaving = false;
    // A stop was asked for (requestStop) or the session was abandoned.
    bool stopRequested = false;
    bool abandoned = false;

    bool isLinkOpen() const override { return linkOpen; }

    void send(std::span<const std::uint8_t> command) override {
        // The end command is the last thing a session sends, and it is sent once.
        FUZZ_CHECK(!ended_);
        FUZZ_CHECK(endsSent_ == 0);
        FUZZ_CHECK(linkOpen);
        FUZZ_CHECK(commandsSent_ < kMaxCommands);
        // After a stop, nothing new starts: the block on the line finishes, then the end command.
        FUZZ_CHECK(!(stopRequested || abandoned) || (command.size() == 1 && command[0] == 0x45));
        checkCommand(command);
        replyBeforeLastCommand_ = std::move(reply_);
        reply_.clear();
        ++commandsSent_;
        for (const sim::Bytes& piece : radio_.feed(command)) {
            pending_.insert(pending_.end(), piece.begin(), piece.end());
        }
    }

    void discardWaitingInput() override {
        // Before the handshake, and only then.
        FUZZ_CHECK(commandsSent_ == 0);
        ++discards_;
    }
    bool commandStillLeaving() const override { return outputLeaving; }

    void setControlsEnabled(bool) override {}
    void focusBandSelection() override { FUZZ_CHECK(kind_ != Kind::Password); }
    void setProgress(bool, int maximum, int value) override {
        FUZZ_CHECK(value >= 0 && value <= maximum);
    }
    void setStatusText(i18n::MessageId) override {}
    void setStatusVisible(bool) override {}
    void setTimerEnabled(link::SessionTimer, bool) override {}
    void showMessage(i18n::MessageId message, link::MessageIcon) override {
        messages_.push_back(message);
    }

    model::MemoryImage encodeImage() override {
        FUZZ_CHECK(kind_ == Kind::Write || kind_ == Kind::ServiceWrite);
        FUZZ_CHECK(!ended_);
        return image_;
    }
    void decodeImage(std::span<const std::uint8_t> image) override {
        FUZZ_CHECK(kind_ == Kind::Read);
        FUZZ_CHECK(!ended_ && !decoded_);
        FUZZ_CHECK(image.size() == 1024);
        // Every block was asked for, so each byte is the answer to its own request.
        FUZZ_CHECK(readsSent_ == expectedReads_.size());
        decoded_ = true;
    }
    bool serviceFlag() const override { return kind_ == Kind::ServiceWrite; }
    std::string passwordField() const override { return oldPassword_; }
    std::string commPassword() const override { return newPassword_; }

    void sessionEnded(link::SessionOutcome outcome) override {
        FUZZ_CHECK(!ended_);
        ended_ = true;
        // The radio is told to leave programming mode whenever there is a port to tell it.
        FUZZ_CHECK(endsSent_ == (linkOpen ? 1 : 0));
        switch (outcome) {
            case link::SessionOutcome::Succeeded:
                checkComplete();
                break;
            case link::SessionOutcome::WrongPassword:
                FUZZ_CHECK(kind_ == Kind::Password && passwordRead_ && !passwordConfirmed_);
                // The end command went out in answer to the radio's password block.
                FUZZ_CHECK(radioPassword(replyBeforeLastCommand_) != oldPassword_);
                break;
            case link::SessionOutcome::TimedOut:
            case link::SessionOutcome::LinkLost:
                FUZZ_CHECK(!messages_.empty() &&
                           messages_.back() == i18n::MessageId::CommunicationError);
                FUZZ_CHECK(!decoded_);
                break;
            case link::SessionOutcome::Stopped:
                FUZZ_CHECK(stopRequested || abandoned);
                FUZZ_CHECK(messages_.empty());
                FUZZ_CHECK(!decoded_);
                break;
        }
    }

    // What the session tells of a write that did not complete, against what it sent.
    void checkBreakOff(const link::ProgrammingSession& session) const {
        const std::optional<link::WriteBreakOff> breakOff = session.writeBreakOff();
        const bool write = kind_ == Kind::Write || kind_ == Kind::ServiceWrite;
        if (!write || session.lastOutcome() == link::SessionOutcome::Succeeded ||
            writesSent_ == 0) {
            FUZZ_CHECK(!breakOff);
            return;
        }
        FUZZ_CHECK(breakOff.has_value());
        FUZZ_CHECK(breakOff->sent == static_cast<int>(writesSent_));
        FUZZ_CHECK(breakOff->total == static_cast<int>(expectedWrites_.size()));
        FUZZ_CHECK(breakOff->acknowledged == breakOff->sent ||
                   breakOff->acknowledged + 1 == breakOff->sent);
        // A stop waits for the block on the line; only abandoning leaves it unanswered.
        if (session.lastOutcome() == link::SessionOutcome::Stopped && !abandoned) {
            FUZZ_CHECK(breakOff->acknowledged == breakOff->sent);
        }
    }

    bool ended() const { return ended_; }
    std::size_t commandsSent() const { return commandsSent_; }
    int discards() const { return discards_; }
    bool radioBytesWaiting() const { return !pending_.empty(); }
    bool onlyPortMessage() const {
        return messages_.size() == 1 && messages_[0] == i18n::MessageId::PortNotOpen;
    }

    // Up to count bytes the radio has sent and the program not yet received; 0 takes them all.
    Bytes takeRadioBytes(std::size_t count) {
        const std::size_t n = count == 0 ? pending_.size() : std::min(count, pending_.size());
        Bytes bytes(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
        return bytes;
    }
    void dropRadioBytes() { pending_.clear(); }

    // The bytes handed to the session, kept as the program's reply buffer holds them.
    void noteReceived(std::span<const std::uint8_t> bytes) {
        reply_.insert(reply_.end(), bytes.begin(), bytes.end());
        if (breakSeen_ && !reply_.empty()) {
            reply_.erase(reply_.begin());
        }
        breakSeen_ = false;
    }
    void noteBreak() { breakSeen_ = true; }

  private:
    // What the radio sent since the last command, as the program sees it: a break costs the
    // first byte held at the next notification.
    static std::string radioPassword(const Bytes& reply) {
        FUZZ_CHECK(reply.size() == 20 && reply[0] == 0x57 && reply[1] == 0x01 && reply[2] == 0xC0);
        return model::decodeText(std::span(reply).subspan(4));
    }

    static int addressOf(std::span<const std::uint8_t> command) {
        return command[1] << 8 | command[2];
    }

    void checkCommand(std::span<const std::uint8_t> command) {
        if (command.size() == 7) {
            const std::string text(command.begin(), command.end());
            FUZZ_CHECK(text == "RW-PROG");
            FUZZ_CHECK(commandsSent_ == 0);
            return;
        }
        FUZZ_CHECK(commandsSent_ > 0);  // the handshake comes first
        if (command.size() == 1) {
            FUZZ_CHECK(command[0] == 0x02 || command[0] == 0x06 || command[0] == 0x45);
            endsSent_ += command[0] == 0x45 ? 1 : 0;
            if (command[0] == 0x06 && passwordRead_ && !passwordConfirmed_) {
                // Acknowledging the radio's password block: it must hold the old password.
                FUZZ_CHECK(radioPassword(reply_) == oldPassword_ && !oldPassword_.empty());
                passwordConfirmed_ = true;
            }
            return;
        }
        if (command.size() == 4) {
            FUZZ_CHECK(command[0] == 'R');
            checkRead(addressOf(command), command[3]);
            return;
        }
        FUZZ_CHECK(command.size() == 20 && command[0] == 'W' && command[3] == 0x10);
        checkWrite(addressOf(command), command.subspan(4));
    }

    void checkRead(int address, int length) {
        if (kind_ == Kind::Password) {
            FUZZ_CHECK(address == 0x01C0 && length == 0x10 && !passwordRead_);
            passwordRead_ = true;
            return;
        }
        FUZZ_CHECK(kind_ == Kind::Read && length == 0x40);
        FUZZ_CHECK(readsSent_ < expectedReads_.size() && address == expectedReads_[readsSent_]);
        ++readsSent_;
    }

    void checkWrite(int address, std::span<const std::uint8_t> data) {
        if (kind_ == Kind::Password) {
            FUZZ_CHECK(address == 0x01C0 && passwordConfirmed_ && !passwordWritten_);
            Bytes expected(16);
            model::encodeText(model::trimSpaces(newPassword_), expected);
            FUZZ_CHECK(std::equal(data.begin(), data.end(), expected.begin(), expected.end()));
            passwordWritten_ = true;
            return;
        }
        FUZZ_CHECK(kind_ != Kind::Read);
        FUZZ_CHECK(writesSent_ < expectedWrites_.size() && address == expectedWrites_[writesSent_]);
        const auto offset = static_cast<std::ptrdiff_t>(address - model::ImageAddress);
        FUZZ_CHECK(std::equal(data.begin(), data.end(), image_.begin() + offset));
        ++writesSent_;
    }

    void checkComplete() const {
        switch (kind_) {
            case Kind::Read:
                FUZZ_CHECK(decoded_);
                break;
            case Kind::Write:
            case Kind::ServiceWrite:
                FUZZ_CHECK(writesSent_ == expectedWrites_.size());
                break;
            case Kind::Password:
                FUZZ_CHECK(passwordWritten_);
                break;
        }
    }

    Kind kind_;
    model::MemoryImage image_;
    sim::SimulatedRadio radio_;
    std::deque<std::uint8_t> pending_;
    Bytes reply_;
    Bytes replyBeforeLastCommand_;
    bool breakSeen_ = false;
    std::vector<int> expectedWrites_;
    std::vector<int> expectedReads_;
    std::string oldPassword_;
    std::string newPassword_;
    std::vector<i18n::MessageId> messages_;
    std::size_t commandsSent_ = 0;
    int discards_ = 0;
    std::size_t readsSent_ = 0;
    std::size_t writesSent_ = 0;
    int endsSent_ = 0;
    bool passwordRead_ = false;
    bool passwordConfirmed_ = false;
    bool passwordWritten_ = false;
    bool decoded_ = false;
    bool ended_ = false;
};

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
void deliver(const Bytes& bytes, link::ProgrammingSession& session, CheckingObserver& observer) {
    if (bytes.empty()) {
        return;
    }
    observer.noteReceived(bytes);
    session.receive(bytes);
}

// Supervision ticks, counted while the session runs: it must be over within the bound.
class TickCounter {
  public:
    void tick(link::ProgrammingSession& session) {
        if (session.isRunning()) {
            ++ticks_;
            FUZZ_CHECK(ticks_ <= kMaxSessionTicks);
        }
        session.supervisionTick();
    }

  private:
    int ticks_ = 0;
};

void runOperation(std::uint8_t op, Input& input, link::ProgrammingSession& session,
                  CheckingObserver& observer, TickCounter& ticks) {
    const std::size_t argument = op >> 3;
    switch (op & 7) {
        case 0:  // 1 to 32 bytes of the input as one notification
            deliver(input.bytes(argument + 1), session, observer);
            break;
        case 1:  // the simulated radio's next bytes: all of them, or 1 to 31
        case 2:
            deliver(observer.takeRadioBytes(argument), session, observer);
            break;
        case 3:
            observer.noteBreak();
            session.receiveBreak();
            break;
        case 4:
            for (std::size_t k = 0; k <= argument % 8; ++k) {
                ticks.tick(session);
            }
            break;
        case 5:
            for (std::size_t k = 0; k <= argument % 12; ++k) {
                session.displayTick();
            }
            break;
        case 6:  // what the radio said is lost on the way, a slow line, a stop, or the port goes
            if (argument < 24) {
                observer.dropRadioBytes();
            } else if (argument < 26) {
                observer.outputLeaving = !observer.outputLeaving;
            } else if (argument == 26) {
                observer.stopRequested = observer.stopRequested || session.isRunning();
                session.requestStop();
            } else if (argument == 27) {
                observer.abandoned = observer.abandoned || session.isRunning();
                session.abandon();
            } else {
                observer.linkOpen = false;
                session.linkLost();
            }
            break;
        default:  // a notification of one byte from the input
            deliver(input.bytes(1), session, observer);
            break;
    }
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

    CheckingObserver observer(kind, radioFault(setup),
                              wrongOldPassword ? "1235" : std::string(kRadioPassword), newPassword);
    observer.linkOpen = !portClosed;
    link::ProgrammingSession session(observer);
    const bool started = kind == Kind::Read ? session.startRead()
                         : kind == Kind::Write || kind == Kind::ServiceWrite
                             ? session.startWrite()
                             : session.startPasswordChange();
    FUZZ_CHECK(started == !portClosed);
    if (!started) {
        FUZZ_CHECK(observer.commandsSent() == 0 && observer.onlyPortMessage());
        FUZZ_CHECK(!session.isRunning());
        return 0;
    }

    FUZZ_CHECK(observer.discards() == 1);
    TickCounter ticks;
    while (!input.empty()) {
        runOperation(input.byte(), input, session, observer, ticks);
        FUZZ_CHECK(session.isRunning() == !observer.ended());
        if (observer.ended()) {
            observer.checkBreakOff(session);
        }
    }

    if (size % 2 == 0) {
        // Left alone, every session is over within six supervision ticks.
        for (int k = 0; k < link::ProgrammingSession::kTimeoutTicks; ++k) {
            ticks.tick(session);
        }
    } else {
        // The radio answers everything from here, and where it has nothing to say it
        // acknowledges, as a peer in a loop would; the line is fast again. The session still
        // ends within the bound, which the tick counter checks.
        observer.outputLeaving = false;
        while (session.isRunning()) {
            deliver(observer.radioBytesWaiting() ? observer.takeRadioBytes(0) : Bytes{0x06},
                    session, observer);
            ticks.tick(session);
        }
    }
    FUZZ_CHECK(!session.isRunning() && observer.ended());
    observer.checkBreakOff(session);
    // Its success display ends within ten display ticks.
    for (int k = 0; k < link::ProgrammingSession::kSuccessTicks; ++k) {
        session.displayTick();
    }
    FUZZ_CHECK(!session.isShowingSuccess());
    // Nothing the line brings now makes the session send anything.
    deliver(observer.takeRadioBytes(0), session, observer);
    deliver({0x06}, session, observer);
    return 0;
}
