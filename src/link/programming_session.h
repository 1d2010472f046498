// The programming protocol with the radio as a state machine: reading its memory, writing the
// profile into it and changing its communication password. It knows nothing of widgets or ports;
// everything it does goes through a SessionObserver.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "link/reply_buffer.h"
#include "link/session_observer.h"
#include "model/memory_image.h"

namespace qm310::link {

// The direction of the last read or write. A password change leaves it as it is.
enum class SessionDirection { None, Read, Write };

class ProgrammingSession {
  public:
    // Maximum of the progress bar; a read ends at 425, a write at 300 (310 in service mode).
    static constexpr int kProgressMaximum = 460;
    // Supervision ticks (500 ms each) without a new command that end a session.
    static constexpr int kTimeoutTicks = 6;
    // Display ticks (200 ms each) of blinking success text.
    static constexpr int kSuccessTicks = 10;

    explicit ProgrammingSession(SessionObserver& observer);

    // Each start returns false, after the port message, when the link is closed. A start while
    // another session runs takes the session over, as the one radio can only hold one.
    bool startRead();
    bool startWrite();
    // The password dialog has already put the old password into the main window's password field
    // and the new one into the profile.
    bool startPasswordChange();

    // Every byte waiting at the port, as one notification.
    void receive(std::span<const std::uint8_t> bytes);
    void receiveBreak();
    void supervisionTick();
    void displayTick();
    // The port disappeared (adapter unplugged): ends a running session like a time-out.
    void linkLost();

    SessionDirection direction() const { return direction_; }
    // A session was started and has not ended yet.
    bool isRunning() const { return !done_; }
    // The success text is still being shown; the controls come back when it ends.
    bool isShowingSuccess() const { return finished_; }
    // How the last session ended; empty while one runs and before the first one ended.
    std::optional<SessionOutcome> lastOutcome() const { return outcome_; }

  private:
    enum class Phase {
        Handshake,
        Data,
        PasswordRequest,  // identification acknowledged; the radio's 0x06 asks for its block
        PasswordCheck,    // waiting for the radio's password block
        PasswordWrite,    // old password confirmed; the radio's 0x06 asks for the new block
        PasswordPending   // new block sent; the radio's 0x06 confirms it
    };

    bool startReadOrWrite(SessionDirection direction);
    bool linkReady();
    void beginSession();
    void greetRadio();
    void handleHandshake();
    void startDataPhase();
    void handleWrite();
    void handleRead();
    void handlePassword();
    void checkRadioPassword();
    void writeNewPassword();
    void succeed(i18n::MessageId text);
    void endPasswordChange();
    void rejectPassword();
    void timeOut(SessionOutcome outcome);
    void advanceProgress(int step);
    void setTimer(SessionTimer timer, bool enabled);
    void setStatusVisible(bool visible);
    void transmit(std::span<const std::uint8_t> command);
    void transmitByte(std::uint8_t byte);
    void finish(SessionOutcome outcome);

    SessionObserver& observer_;

    SessionDirection direction_ = SessionDirection::None;
    Phase phase_ = Phase::Handshake;
    bool done_ = true;
    bool passwordChange_ = false;
    int nextAddress_ = 0;
    // A read request is out and its data has not come yet.
    bool awaitingData_ = false;
    model::MemoryImage image_;
    std::vector<std::uint8_t> collected_;
    ReplyBuffer reply_;
    bool breakSeen_ = false;
    int tickCount_ = 0;
    bool finished_ = false;
    int blinkCount_ = 0;
    int progressValue_ = 0;
    bool statusVisible_ = false;
    bool supervisionEnabled_ = false;
    bool displayEnabled_ = false;
    std::optional<SessionOutcome> outcome_;
};

}  // namespace qm310::link
