#include "link/programming_session.h"

#include <algorithm>
#include <array>
#include <string>

#include "link/session_protocol.h"
#include "model/codecs.h"
#include "model/image_layout.h"

namespace qm310::link {
namespace {

using i18n::MessageId;

constexpr int kReadProgressStep = 25;
constexpr int kWriteProgressStep = 10;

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

bool ProgrammingSession::startWrite() {
    return startReadOrWrite(SessionDirection::Write);
}

bool ProgrammingSession::startReadOrWrite(SessionDirection direction) {
    if (!linkReady()) {
        return false;
    }
    passwordChange_ = false;
    beginSession();
    observer_.setControlsEnabled(false);
    reply_.clear();
    direction_ = direction;
    phase_ = Phase::Handshake;
    observer_.focusBandSelection();
    greetRadio();
    return true;
}

bool ProgrammingSession::startPasswordChange() {
    if (!linkReady()) {
        return false;
    }
    // The controls, the direction and the band focus stay as they are: the password change runs
    // beside the main window.
    passwordChange_ = true;
    phase_ = Phase::Handshake;
    beginSession();
    greetRadio();
    return true;
}

bool ProgrammingSession::linkReady() {
    if (observer_.isLinkOpen()) {
        return true;
    }
    observer_.showMessage(MessageId::PortNotOpen, MessageIcon::Information);
    return false;
}

void ProgrammingSession::greetRadio() {
    // Whatever the line brought before is no answer to this session; a break seen then has had
    // its spurious byte discarded with the rest.
    observer_.discardWaitingInput();
    breakSeen_ = false;
    transmit(protocol::kHandshake);
    observer_.setStatusText(MessageId::CommunicatingStatus);
    setTimer(SessionTimer::Supervision, true);
    setTimer(SessionTimer::Display, true);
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
    // A success display still running from an earlier password change would otherwise end in
    // the middle of this session and hand the controls back.
    finished_ = false;
    blinkCount_ = 0;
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
            timeOut(SessionOutcome::TimedOut);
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
    // The image is taken now, so edits made while the handshake ran are written too. A read has
    // no use for it.
    image_.clear();
    if (direction_ == SessionDirection::Write) {
        image_ = observer_.encodeImage();
        writeBlockTotal_ = static_cast<int>(model::writtenBlocks(observer_.serviceFlag()).size());
    }
    // The encoder always gives the full image; the guard only keeps a short one from being read
    // past its end.
    image_.resize(std::max(image_.size(), model::kImageSize), 0xFF);
    collected_.clear();
    progressValue_ = 0;
    observer_.setProgress(true, kProgressMaximum, progressValue_);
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
    advanceProgress(kWriteProgressStep);
    reply_.clear();
    writeBlocksAcknowledged_ = writeBlocksSent_;
    if (nextAddress_ >= protocol::kWriteEnd) {
        succeed(MessageId::WriteSuccess);
        return;
    }
    if (stopRequested_) {
        endEarly(SessionOutcome::Stopped, false);
        return;
    }
    nextAddress_ = model::nextWrittenAddress(nextAddress_, observer_.serviceFlag());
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
    advanceProgress(kReadProgressStep);
    reply_.clear();
    if (nextAddress_ == protocol::kReadEnd) {
        observer_.decodeImage(collected_);
        succeed(MessageId::ReadSuccess);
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
    if (radioPassword.empty() || radioPassword != observer_.passwordField()) {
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
    model::encodeText(model::trimSpaces(observer_.commPassword()), std::span(command).subspan(4));
    phase_ = Phase::PasswordPending;
    transmit(command);
}

void ProgrammingSession::succeed(MessageId text) {
    observer_.setStatusText(text);
    finished_ = true;
    observer_.setProgress(false, kProgressMaximum, progressValue_);
    setTimer(SessionTimer::Supervision, false);
    done_ = true;
    transmitByte(protocol::kEnd);
    finish(SessionOutcome::Succeeded);
}

void ProgrammingSession::endPasswordChange() {
    done_ = true;
    transmitByte(protocol::kEnd);
    observer_.setStatusText(MessageId::PasswordChanged);
    finished_ = true;
    setTimer(SessionTimer::Supervision, false);
    finish(SessionOutcome::Succeeded);
}

void ProgrammingSession::rejectPassword() {
    reply_.clear();
    done_ = true;
    setTimer(SessionTimer::Supervision, false);
    transmitByte(protocol::kEnd);
    observer_.showMessage(MessageId::PasswordIncorrect, MessageIcon::None);
    setStatusVisible(false);
    setTimer(SessionTimer::Display, false);
    observer_.setControlsEnabled(true);
    finish(SessionOutcome::WrongPassword);
}

void ProgrammingSession::timeOut(SessionOutcome outcome) {
    endEarly(outcome, true);
}

void ProgrammingSession::endEarly(SessionOutcome outcome, bool showError) {
    // Ended before the message box: whatever arrives while it is open is ignored, and what it
    // left behind can be told beside the box.
    done_ = true;
    outcome_ = outcome;
    tickCount_ = 0;
    reply_.clear();
    setTimer(SessionTimer::Supervision, false);
    setStatusVisible(false);
    setTimer(SessionTimer::Display, false);
    if (showError) {
        observer_.showMessage(MessageId::CommunicationError, MessageIcon::Critical);
    }
    observer_.setControlsEnabled(true);
    observer_.setProgress(false, kProgressMaximum, progressValue_);
    // Tell the radio to leave programming mode, if there still is a port to tell it through.
    if (observer_.isLinkOpen()) {
        transmitByte(protocol::kEnd);
    }
    finish(outcome);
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
        timeOut(SessionOutcome::TimedOut);
    }
}

void ProgrammingSession::displayTick() {
    if (!displayEnabled_) {
        return;
    }
    setStatusVisible(!statusVisible_);
    if (finished_) {
        ++blinkCount_;
    }
    if (blinkCount_ >= kSuccessTicks) {
        blinkCount_ = 0;
        finished_ = false;
        setStatusVisible(false);
        setTimer(SessionTimer::Display, false);
        observer_.setControlsEnabled(true);
    }
}

void ProgrammingSession::linkLost() {
    if (!done_) {
        timeOut(SessionOutcome::LinkLost);
    }
}

void ProgrammingSession::requestStop() {
    if (done_) {
        return;
    }
    stopRequested_ = true;
    if (!blockOnTheLine()) {
        endEarly(SessionOutcome::Stopped, false);
    }
}

void ProgrammingSession::abandon() {
    if (!done_) {
        endEarly(SessionOutcome::Stopped, false);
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

void ProgrammingSession::advanceProgress(int step) {
    if (progressValue_ < kProgressMaximum) {
        progressValue_ = std::min(progressValue_ + step, kProgressMaximum);
    }
    observer_.setProgress(true, kProgressMaximum, progressValue_);
}

void ProgrammingSession::setTimer(SessionTimer timer, bool enabled) {
    (timer == SessionTimer::Supervision ? supervisionEnabled_ : displayEnabled_) = enabled;
    observer_.setTimerEnabled(timer, enabled);
}

void ProgrammingSession::setStatusVisible(bool visible) {
    statusVisible_ = visible;
    observer_.setStatusVisible(visible);
}

void ProgrammingSession::transmit(std::span<const std::uint8_t> command) {
    tickCount_ = 0;
    reply_.clear();
    observer_.send(command);
}

void ProgrammingSession::transmitByte(std::uint8_t byte) {
    transmit(std::span(&byte, 1));
}

void ProgrammingSession::finish(SessionOutcome outcome) {
    outcome_ = outcome;
    observer_.sessionEnded(outcome);
}

}  // namespace qm310::link
