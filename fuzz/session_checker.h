// The fuzzed session's observer: it plays the simulated radio behind the line and checks every
// command the session sends and every fact it reports against what the radio was asked and
// answered. The fuzz target (fuzz_session.cpp) drives the session and tells it which call of the
// session is under way, so that each report can be held against its cause.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/sent_commands.h"
#include "link/programming_session.h"
#include "link/session_facts.h"
#include "link/session_observer.h"
#include "model/memory_image.h"
#include "sim/simulated_radio.h"

namespace qm310::fuzz {

// The call of the session that is running when it sends or reports something.
enum class Call { None, Start, Receive, Break, Tick, LinkLost, Stop, Abandon };

// Every session ends at the latest six ticks after its last command, and its handshake within
// twenty.
inline constexpr int kMaxSessionTicks =
    link::ProgrammingSession::kHandshakeTicks +
    static_cast<int>(kDataCommands + 1) * link::ProgrammingSession::kTimeoutTicks;

class SessionChecker : public link::SessionObserver {
  public:
    SessionChecker(Kind kind, sim::Fault fault, std::string oldPassword, std::string newPassword)
        : kind_(kind),
          facts_(factsOf(kind)),
          image_(patternImage()),
          radio_(image_, fault),
          oldPassword_(oldPassword),
          sent_(kind, image_, std::move(oldPassword), std::move(newPassword)) {}

    // The session whose facts are checked against its own queries.
    void watch(const link::ProgrammingSession& session) { session_ = &session; }

    bool linkOpen = true;
    // Part of the last command is still on its way out: no reply can be taken for its answer.
    bool outputLeaving = false;
    // A stop was asked for (requestStop) or the session was abandoned while it ran.
    bool stopRequested = false;
    bool abandoned = false;

    // Runs f as the session's call c.
    template <typename F>
    auto during(Call c, F f) {
        call_ = c;
        struct Reset {
            Call& call;
            ~Reset() { call = Call::None; }
        } reset{call_};
        return f();
    }

    // --- SessionObserver ---
    bool isLinkOpen() const override { return linkOpen; }

    void send(std::span<const std::uint8_t> command) override {
        // The end command is the last thing a session sends, and it is sent once.
        FUZZ_CHECK(sent_.ends() == 0);
        FUZZ_CHECK(linkOpen);
        // A start sends the handshake and nothing else does.
        FUZZ_CHECK((call_ == Call::Start) == (command.size() == 7));
        // Once the session has ended or was asked to stop, nothing new starts: the block on the
        // line finishes, then the end command goes out.
        const bool end = command.size() == 1 && command[0] == 0x45;
        FUZZ_CHECK(!(ended_ || stopRequested || abandoned) || end);
        sent_.check(command, reply_);
        replyBeforeLastCommand_ = std::move(reply_);
        reply_.clear();
        ticksSinceCommand_ = 0;
        for (const sim::Bytes& piece : radio_.feed(command)) {
            pending_.insert(pending_.end(), piece.begin(), piece.end());
        }
    }

    void discardWaitingInput() override {
        // When a session starts, before the handshake, and only then.
        FUZZ_CHECK(call_ == Call::Start && sent_.count() == 0);
        ++discards_;
    }
    bool commandStillLeaving() const override { return outputLeaving; }

    void setSupervisionRunning(bool running) override {
        // On as the session starts, off as it ends (before it reports its end).
        FUZZ_CHECK(!ended_);
        FUZZ_CHECK(!running || call_ == Call::Start);
        supervisionRunning_ = running;
        ++supervisionCalls_;
    }

    void reportStatus(link::SessionStatus status) override {
        FUZZ_CHECK(!ended_);
        if (status == link::SessionStatus::Communicating) {
            // Once, as the handshake goes out.
            FUZZ_CHECK(call_ == Call::Start && sent_.count() == 1 && communicatingReports_ == 0);
            ++communicatingReports_;
            return;
        }
        // A success, once, for the job that ran, on the radio's last answer.
        FUZZ_CHECK(call_ == Call::Receive && !successStatus_);
        FUZZ_CHECK(status == facts_.success);
        successStatus_ = status;
    }

    void reportProgress(link::SessionProgress progress) override {
        // Read and write count the radio's answers in the data phase; a password change none.
        FUZZ_CHECK(kind_ != Kind::Password);
        FUZZ_CHECK(!ended_ && call_ == Call::Receive);
        FUZZ_CHECK(progress.total == sent_.blocks() + 1);
        FUZZ_CHECK(progress.done == (progress_ ? progress_->done + 1 : 0));
        FUZZ_CHECK(progress.done <= progress.total);
        // The first step is the radio's go-ahead, each further one its answer to a block.
        FUZZ_CHECK(progress.done == 0 ? sent_.blocksSent() == 0
                                      : progress.done == sent_.blocksSent() + 1);
        progress_ = progress;
    }

    void reportImage(std::span<const std::uint8_t> image) override {
        FUZZ_CHECK(kind_ == Kind::Read);
        FUZZ_CHECK(!ended_ && !imageReported_ && call_ == Call::Receive);
        FUZZ_CHECK(image.size() == 1024);
        // Every block was asked for, so each byte is the answer to its own request.
        FUZZ_CHECK(sent_.allBlocksSent());
        FUZZ_CHECK(progress_ && progress_->done == progress_->total);
        // Over a line that carried the radio's bytes alone, they are the radio's memory.
        if (lineClean_) {
            const auto memory = radio_.memory().subspan(0x0010, 1024);
            FUZZ_CHECK(std::equal(image.begin(), image.end(), memory.begin(), memory.end()));
        }
        imageReported_ = true;
    }

    void reportEnd(const link::SessionResult& result) override {
        FUZZ_CHECK(!ended_);
        ended_ = true;
        result_ = result;
        linkOpenAtEnd_ = linkOpen;
        FUZZ_CHECK(session_ != nullptr && !session_->isRunning());
        FUZZ_CHECK(!supervisionRunning_);
        FUZZ_CHECK(result.job == facts_.job);
        FUZZ_CHECK(session_->lastOutcome() == result.outcome);
        FUZZ_CHECK(session_->writeBreakOff() == result.breakOff);
        checkBreakOff(result);
        // The end command has gone out by now after a success or a refused password; after
        // anything else it follows the report.
        const bool succeeded = result.outcome == link::SessionOutcome::Succeeded;
        const bool endFirst = succeeded || result.outcome == link::SessionOutcome::WrongPassword;
        FUZZ_CHECK(sent_.ends() == (endFirst ? 1 : 0));
        FUZZ_CHECK(successStatus_.has_value() == succeeded);
        switch (result.outcome) {
            case link::SessionOutcome::Succeeded:
                FUZZ_CHECK(call_ == Call::Receive);
                checkComplete();
                break;
            case link::SessionOutcome::WrongPassword:
                FUZZ_CHECK(call_ == Call::Receive);
                FUZZ_CHECK(kind_ == Kind::Password && sent_.passwordRead() &&
                           !sent_.passwordConfirmed());
                // The end command went out in answer to the radio's password block.
                FUZZ_CHECK(radioPassword(replyBeforeLastCommand_) != oldPassword_);
                break;
            case link::SessionOutcome::TimedOut:
                // A tick that found the time due (see tick), or the lone acknowledgement after
                // the last continue the handshake allows.
                FUZZ_CHECK(
                    call_ == Call::Tick ||
                    (call_ == Call::Receive && !sent_.identificationAcknowledged() &&
                     sent_.continues() == link::ProgrammingSession::kMaxLoneAcknowledgements));
                FUZZ_CHECK(!imageReported_);
                break;
            case link::SessionOutcome::LinkLost:
                FUZZ_CHECK(call_ == Call::LinkLost && !linkOpen);
                FUZZ_CHECK(!imageReported_);
                break;
            case link::SessionOutcome::Stopped:
                // At once when asked, or when the block that was on the line is answered.
                FUZZ_CHECK(call_ == Call::Stop || call_ == Call::Abandon ||
                           (call_ == Call::Receive && stopRequested));
                FUZZ_CHECK(stopRequested || abandoned);
                FUZZ_CHECK(!imageReported_);
                break;
        }
    }

    // --- what the target asks ---

    // What holds between any two calls of the session.
    void checkBetweenCalls() const {
        const link::ProgrammingSession& session = *session_;
        FUZZ_CHECK(session.isRunning() == !ended_);
        FUZZ_CHECK(supervisionRunning_ == session.isRunning());
        FUZZ_CHECK(session.job() == facts_.job);
        FUZZ_CHECK(session.direction() == facts_.direction);
        if (session.isRunning()) {
            FUZZ_CHECK(!session.lastOutcome() && !session.writeBreakOff());
            FUZZ_CHECK(session.isChangingRadio() == (kind_ != Kind::Read));
            return;
        }
        FUZZ_CHECK(session.lastOutcome() == result_->outcome);
        FUZZ_CHECK(session.writeBreakOff() == result_->breakOff);
        FUZZ_CHECK(!session.isChangingRadio());
        // The radio is told to leave programming mode whenever there is a port to tell it.
        FUZZ_CHECK(sent_.ends() == (linkOpenAtEnd_ ? 1 : 0));
    }

    // A start that found the port closed did nothing and reported nothing.
    bool untouched() const {
        return sent_.count() == 0 && discards_ == 0 && supervisionCalls_ == 0 &&
               communicatingReports_ == 0 && !progress_ && !ended_;
    }
    // A start that opened a session: the line was cleared, the handshake went out, the state
    // was told and the supervision runs.
    bool startedCleanly() const {
        return discards_ == 1 && sent_.count() == 1 && communicatingReports_ == 1 &&
               supervisionRunning_ && !ended_;
    }

    // One supervision tick. It ends the session exactly when one is due: six without a new
    // command, or the twentieth of the handshake.
    void tick(link::ProgrammingSession& session) {
        const bool wasRunning = session.isRunning();
        bool due = false;
        if (wasRunning) {
            ++ticksSinceCommand_;
            handshakeTicks_ += sent_.identificationAcknowledged() ? 0 : 1;
            ++sessionTicks_;
            FUZZ_CHECK(sessionTicks_ <= kMaxSessionTicks);
            due = ticksSinceCommand_ >= link::ProgrammingSession::kTimeoutTicks ||
                  handshakeTicks_ >= link::ProgrammingSession::kHandshakeTicks;
        }
        during(Call::Tick, [&] { session.supervisionTick(); });
        FUZZ_CHECK(session.isRunning() == (wasRunning && !due));
    }

    // A stop leaves the session running only while a block is on the line: a write block once
    // the first has gone out (the last one's answer completes the write), or the new password.
    bool blockOnTheLine() const {
        const bool write = kind_ == Kind::Write || kind_ == Kind::ServiceWrite;
        return (write && sent_.blocksSent() > 0) ||
               (kind_ == Kind::Password && sent_.passwordWritten());
    }

    model::MemoryImage image() const { return image_; }
    bool ended() const { return ended_; }
    bool radioBytesWaiting() const { return !pending_.empty(); }

    // Up to count bytes the radio has sent and the program not yet received; 0 takes them all.
    Bytes takeRadioBytes(std::size_t count) {
        const std::size_t n = count == 0 ? pending_.size() : std::min(count, pending_.size());
        Bytes bytes(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
        return bytes;
    }
    void dropRadioBytes() {
        lineClean_ = lineClean_ && pending_.empty();
        pending_.clear();
    }
    // Bytes that did not come from the radio reach the program, or the line broke.
    void foulLine() { lineClean_ = false; }

    // The bytes handed to the session, kept as the program's reply buffer holds them.
    void noteReceived(std::span<const std::uint8_t> bytes) {
        reply_.insert(reply_.end(), bytes.begin(), bytes.end());
        if (breakSeen_ && !reply_.empty()) {
            reply_.erase(reply_.begin());
        }
        breakSeen_ = false;
    }
    void noteBreak() {
        breakSeen_ = true;
        lineClean_ = false;
    }

  private:
    // What the session says of each kind of job.
    struct JobFacts {
        link::SessionJob job;
        link::SessionDirection direction;  // of a fresh session: a password change sets none
        link::SessionStatus success;
    };
    static JobFacts factsOf(Kind kind) {
        using link::SessionDirection;
        using link::SessionJob;
        using link::SessionStatus;
        switch (kind) {
            case Kind::Read:
                return {SessionJob::Read, SessionDirection::Read, SessionStatus::ReadSucceeded};
            case Kind::Password:
                return {SessionJob::PasswordChange, SessionDirection::None,
                        SessionStatus::PasswordChanged};
            default:
                return {SessionJob::Write, SessionDirection::Write, SessionStatus::WriteSucceeded};
        }
    }

    // What the session tells of a write that did not complete, against what it sent.
    void checkBreakOff(const link::SessionResult& result) const {
        const std::optional<link::WriteBreakOff>& breakOff = result.breakOff;
        const bool write = kind_ == Kind::Write || kind_ == Kind::ServiceWrite;
        if (!write || result.outcome == link::SessionOutcome::Succeeded ||
            sent_.blocksSent() == 0) {
            FUZZ_CHECK(!breakOff);
            return;
        }
        FUZZ_CHECK(breakOff.has_value());
        FUZZ_CHECK(breakOff->sent == sent_.blocksSent());
        FUZZ_CHECK(breakOff->total == sent_.blocks());
        FUZZ_CHECK(breakOff->acknowledged == breakOff->sent ||
                   breakOff->acknowledged + 1 == breakOff->sent);
        // The blocks acknowledged are the steps the progress counted after the go-ahead.
        FUZZ_CHECK(progress_ && breakOff->acknowledged == progress_->done - 1);
        // A stop waits for the block on the line; only abandoning leaves it unanswered.
        if (result.outcome == link::SessionOutcome::Stopped && call_ != Call::Abandon) {
            FUZZ_CHECK(breakOff->acknowledged == breakOff->sent);
        }
    }

    void checkComplete() const {
        switch (kind_) {
            case Kind::Read:
                FUZZ_CHECK(imageReported_);
                break;
            case Kind::Write:
            case Kind::ServiceWrite:
                FUZZ_CHECK(sent_.allBlocksSent());
                break;
            case Kind::Password:
                FUZZ_CHECK(sent_.passwordWritten());
                break;
        }
        if (kind_ != Kind::Password) {
            FUZZ_CHECK(progress_ && progress_->done == progress_->total);
        }
    }

    Kind kind_;
    JobFacts facts_;
    model::MemoryImage image_;
    sim::SimulatedRadio radio_;
    const link::ProgrammingSession* session_ = nullptr;
    Call call_ = Call::None;
    std::deque<std::uint8_t> pending_;
    Bytes reply_;
    Bytes replyBeforeLastCommand_;
    bool breakSeen_ = false;
    bool lineClean_ = true;
    std::string oldPassword_;
    SentCommands sent_;
    int discards_ = 0;
    int supervisionCalls_ = 0;
    bool supervisionRunning_ = false;
    int communicatingReports_ = 0;
    std::optional<link::SessionStatus> successStatus_;
    std::optional<link::SessionProgress> progress_;
    std::optional<link::SessionResult> result_;
    bool linkOpenAtEnd_ = false;
    int ticksSinceCommand_ = 0;
    int handshakeTicks_ = 0;
    int sessionTicks_ = 0;
    bool imageReported_ = false;
    bool ended_ = false;
};

}  // namespace qm310::fuzz
