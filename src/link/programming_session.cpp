#include "link/programming_session.h"

#include <algorithm>
#include <array>
#include <string>

#include "link/session_protocol.h"
#include "model/codecs.h"
#include "model/image_layout.h"

namespace qm310::link {
namespace {

// A read's steps: the radio's go-ahead and its 16 blocks.
constexpr int kReadSteps =
    1 + (protocol::kReadEnd - protocol::kFirstAddress) / protocol::kReadBlockSize;

std::uint8_t highByte(int address) {
    return static_cast<std::uint8_t>((address >> 8) & 0xFF);
}
std::uint8_t lowByte(int address) {
    return static_cast<std::uint8_t>(address & 0xFF);
}

}  // namespace

ProgrammingSession::ProgrammingSession(SessionObserver& observer) : observer_(observer) {}

bool ProgrammingSession::startRead() {
    return startReadOrWrite(SessionDirection::Read);
}

bool ProgrammingSession::startWrite(model::MemoryImage image, model::WriteScope scope) {
    if (!observer_.isLinkOpen()) {
        return false;
    }
    image_ = std::move(image);
    service_ = scope == model::WriteScope::Service;
    return startReadOrWrite(SessionDirection::Write);
}

bool ProgrammingSession::startReadOrWrite(SessionDirection direction) {
    if (!observer_.isLinkOpen()) {
        return false;
    }
    passwordChange_ = false;
    beginSession();
    reply_.clear();
    direction_ = direction;
    phase_ = Phase::Handshake;
    greetRadio();
    return true;
}

bool ProgrammingSession::startPasswordChange(std::string oldPassword, std::string newPassword) {
    if (!observer_.isLinkOpen()) {
        return false;
    }
    // The direction stays as it is: the password change runs beside the reads and writes.
    passwordChange_ = true;
    oldPassword_ = std::move(oldPassword);
    newPassword_ = std::move(newPassword);
    phase_ = Phase::Handshake;
    beginSession();
    greetRadio();
    return true;
}

void ProgrammingSession::greetRadio() {
    // Whatever the line brought before is no answer to this session; a break seen then has had
    // its spurious byte discarded with the rest.
    observer_.discardWaitingInput();
    breakSeen_ = false;
    transmit(protocol::kHandshake);
    observer_.reportStatus(SessionStatus::Communicating);
    setSupervision(true);
}

void ProgrammingSession::beginSession() {
    done_ = false;
    awaitingData_ = false;
    loneAcknowledgements_ = 0;
    handshakeTicks_ = 0;
    writeBlocksSent_ = 0;
    writeBlocksAcknowledged_ = 0;
    writeBlockTotal_ = 0;
    stopRequested_ = false;
    outcome_.reset();
}

void ProgrammingSession::receive(std::span<const std::uint8_t> bytes) {
    reply_.append(bytes);
    if (breakSeen_) {
        reply_.dropFirst();
        breakSeen_ = false;
    }
    if (done_) {
        reply_.clear();
        return;
    }
    switch (phase_) {
        case Phase::Handshake:
            handleHandshake();
            break;
        case Phase::Data:
            if (direction_ == SessionDirection::Write) {
                handleWrite();
            } else if (direction_ == SessionDirection::Read) {
                handleRead();
            }
            break;
        default:
            handlePassword();
            break;
    }
}

void ProgrammingSession::receiveBreak() {
    breakSeen_ = true;
}

void ProgrammingSession::handleHandshake() {
    if (reply_.isAcknowledgement()) {
        // A peer that acknowledges every continue would keep the session going for ever.
        if (++loneAcknowledgements_ > kMaxLoneAcknowledgements) {
            endEarly(SessionOutcome::TimedOut);
            return;
        }
        reply_.clear();
        transmitByte(protocol::kContinue);
        return;
    }
    if (!reply_.isIdentification()) {
        return;
    }
    if (passwordChange_) {
        phase_ = Phase::PasswordRequest;
        transmitByte(protocol::kAcknowledge);
    } else {
        startDataPhase();
    }
}

void ProgrammingSession::startDataPhase() {
    phase_ = Phase::Data;
    nextAddress_ = protocol::kFirstAddress;
    awaitingData_ = false;
    // A read has no use for an image.
    if (direction_ == SessionDirection::Write) {
        writeBlockTotal_ = static_cast<int>(model::writtenBlocks(service_).size());
    } else {
        image_.clear();
    }
    // The encoder always gives the full image; the guard only keeps a short one from being read
    // past its end.
    image_.resize(std::max(image_.size(), model::kImageSize), 0xFF);
    collected_.clear();
    progress_ = {0, direction_ == SessionDirection::Write ? 1 + writeBlockTotal_ : kReadSteps};
    observer_.reportProgress(progress_);
    reply_.clear();
    transmitByte(protocol::kAcknowledge);
}

bool ProgrammingSession::takeBlockAcknowledgement() {
    if (!reply_.isAcknowledgement()) {
        return false;
    }
    // The radio answers a block once it has all of it: an acknowledgement that comes while part
    // of the block is still on its way out belongs to an earlier one (a radio that repeats its
    // answer), and taking it would skip a block.
    if (observer_.commandStillLeaving()) {
        reply_.clear();
        return false;
    }
    return true;
}

void ProgrammingSession::handleWrite() {
    if (!takeBlockAcknowledgement()) {
        return;
    }
    advanceProgress();
    reply_.clear();
    writeBlocksAcknowledged_ = writeBlocksSent_;
    if (nextAddress_ >= protocol::kWriteEnd) {
        succeed(SessionStatus::WriteSucceeded);
        return;
    }
    if (stopRequested_) {
        endEarly(SessionOutcome::Stopped);
        return;
    }
    nextAddress_ = model::nextWrittenAddress(static_cast<std::uint16_t>(nextAddress_), service_);
    std::array<std::uint8_t, 4 + protocol::kWriteBlockSize> command{
        protocol::kWriteCommand, highByte(nextAddress_), lowByte(nextAddress_),
        protocol::kWriteBlockSize};
    const auto offset = static_cast<std::size_t>(nextAddress_ - model::ImageAddress);
    std::copy_n(image_.begin() + static_cast<std::ptrdiff_t>(offset), protocol::kWriteBlockSize,
                command.begin() + 4);
    transmit(command);
    ++writeBlocksSent_;
    nextAddress_ += protocol::kWriteBlockSize;
}

void ProgrammingSession::handleRead() {
    // Data counts only as the answer to the request that is out, and an acknowledgement only
    // once that data has come: a repeated block or a missing one would shift every later byte
    // of the image, so both wait for the time-out instead.
    if (awaitingData_) {
        if (!reply_.isReadData(
                static_cast<std::uint16_t>(nextAddress_ - protocol::kReadBlockSize))) {
            return;
        }
        const auto data = reply_.bytes().subspan(4);
        collected_.insert(collected_.end(), data.begin(), data.end());
        reply_.clear();
        awaitingData_ = false;
        transmitByte(protocol::kAcknowledge);
        return;
    }
    if (!reply_.isAcknowledgement()) {
        return;
    }
    advanceProgress();
    reply_.clear();
    if (nextAddress_ == protocol::kReadEnd) {
        observer_.reportImage(collected_);
        succeed(SessionStatus::ReadSucceeded);
        return;
    }
    const std::array<std::uint8_t, 4> command{protocol::kReadCommand, highByte(nextAddress_),
                                              lowByte(nextAddress_), protocol::kReadBlockSize};
    transmit(command);
    nextAddress_ += protocol::kReadBlockSize;
    awaitingData_ = true;
}

void ProgrammingSession::handlePassword() {
    switch (phase_) {
        case Phase::PasswordRequest:
            if (reply_.isAcknowledgement()) {
                const std::array<std::uint8_t, 4> command{
                    protocol::kReadCommand, highByte(protocol::kPasswordAddress),
                    lowByte(protocol::kPasswordAddress), protocol::kPasswordSize};
                phase_ = Phase::PasswordCheck;
                transmit(command);
            }
            break;
        case Phase::PasswordCheck:
            if (reply_.isPasswordBlock()) {
                checkRadioPassword();
            }
            break;
        case Phase::PasswordWrite:
            if (reply_.isAcknowledgement()) {
                writeNewPassword();
            }
            break;
        case Phase::PasswordPending:
            if (takeBlockAcknowledgement()) {
                endPasswordChange();
            }
            break;
        default:
            break;
    }
}

void ProgrammingSession::checkRadioPassword() {
    // The radio pads its password with 0xFF; what is left are the character codes.
    const std::string radioPassword =
        model::decodeText(reply_.bytes().subspan(4, protocol::kPasswordSize));
    if (radioPassword.empty() || radioPassword != oldPassword_) {
        rejectPassword();
        return;
    }
    phase_ = Phase::PasswordWrite;
    transmitByte(protocol::kAcknowledge);
}

void ProgrammingSession::writeNewPassword() {
    std::array<std::uint8_t, 4 + protocol::kPasswordSize> command{
        protocol::kWriteCommand, highByte(protocol::kPasswordAddress),
        lowByte(protocol::kPasswordAddress), protocol::kPasswordSize};
    model::encodeText(model::trimSpaces(newPassword_), std::span(command).subspan(4));
    phase_ = Phase::PasswordPending;
    transmit(command);
}

void ProgrammingSession::succeed(SessionStatus status) {
    observer_.reportStatus(status);
    setSupervision(false);
    done_ = true;
    transmitByte(protocol::kEnd);
    finish(SessionOutcome::Succeeded);
}

void ProgrammingSession::endPasswordChange() {
    done_ = true;
    transmitByte(protocol::kEnd);
    observer_.reportStatus(SessionStatus::PasswordChanged);
    setSupervision(false);
    finish(SessionOutcome::Succeeded);
}

void ProgrammingSession::rejectPassword() {
    reply_.clear();
    done_ = true;
    setSupervision(false);
    transmitByte(protocol::kEnd);
    finish(SessionOutcome::WrongPassword);
}

void ProgrammingSession::endEarly(SessionOutcome outcome) {
    // Ended before it is reported: whatever arrives while the front end deals with it (a
    // message box) is ignored.
    done_ = true;
    tickCount_ = 0;
    reply_.clear();
    setSupervision(false);
    finish(outcome);
    // Tell the radio to leave programming mode, if there still is a port to tell it through and
    // the front end has not started another session meanwhile.
    if (done_ && observer_.isLinkOpen()) {
        transmitByte(protocol::kEnd);
    }
}

void ProgrammingSession::supervisionTick() {
    if (!supervisionEnabled_) {
        return;
    }
    ++tickCount_;
    if (phase_ == Phase::Handshake) {
        ++handshakeTicks_;
    }
    if (tickCount_ >= kTimeoutTicks || handshakeTicks_ >= kHandshakeTicks) {
        endEarly(SessionOutcome::TimedOut);
    }
}

void ProgrammingSession::linkLost() {
    if (!done_) {
        endEarly(SessionOutcome::LinkLost);
    }
}

void ProgrammingSession::requestStop() {
    if (done_) {
        return;
    }
    stopRequested_ = true;
    if (!blockOnTheLine()) {
        endEarly(SessionOutcome::Stopped);
    }
}

void ProgrammingSession::abandon() {
    if (!done_) {
        endEarly(SessionOutcome::Stopped);
    }
}

bool ProgrammingSession::blockOnTheLine() const {
    if (phase_ == Phase::PasswordPending) {
        return true;
    }
    return phase_ == Phase::Data && direction_ == SessionDirection::Write &&
           writeBlocksSent_ > writeBlocksAcknowledged_;
}

bool ProgrammingSession::isChangingRadio() const {
    return !done_ && (passwordChange_ || direction_ == SessionDirection::Write);
}

std::optional<WriteBreakOff> ProgrammingSession::writeBreakOff() const {
    if (!done_ || passwordChange_ || direction_ != SessionDirection::Write ||
        outcome_ == SessionOutcome::Succeeded || writeBlocksSent_ == 0) {
        return std::nullopt;
    }
    return WriteBreakOff{writeBlocksAcknowledged_, writeBlocksSent_, writeBlockTotal_};
}

void ProgrammingSession::advanceProgress() {
    progress_.done = std::min(progress_.done + 1, progress_.total);
    observer_.reportProgress(progress_);
}

void ProgrammingSession::setSupervision(bool running) {
    supervisionEnabled_ = running;
    observer_.setSupervisionRunning(running);
}

void ProgrammingSession::transmit(std::span<const std::uint8_t> command) {
    tickCount_ = 0;
    reply_.clear();
    observer_.send(command);
}

void ProgrammingSession::transmitByte(std::uint8_t byte) {
    transmit(std::span(&byte, 1));
}

SessionJob ProgrammingSession::job() const {
    if (passwordChange_) {
        return SessionJob::PasswordChange;
    }
    return direction_ == SessionDirection::Write ? SessionJob::Write : SessionJob::Read;
}

void ProgrammingSession::finish(SessionOutcome outcome) {
    outcome_ = outcome;
    observer_.reportEnd({job(), outcome, writeBreakOff()});
}

}  // namespace qm310::link
