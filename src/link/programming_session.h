// The programming protocol with the radio as a state machine: reading its memory, writing an
// image into it and changing its communication password. It knows nothing of widgets, ports or
// clocks; everything it does goes through a SessionObserver, and what it reports are facts.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "link/reply_buffer.h"
#include "link/session_observer.h"
#include "model/image_layout.h"
#include "model/memory_image.h"

namespace qm310::link {

// The direction of the last read or write. A password change leaves it as it is.
enum class SessionDirection { None, Read, Write };

class ProgrammingSession {
  public:
    // Supervision ticks (500 ms each) without a new command that end a session.
    static constexpr int kTimeoutTicks = 6;
    // Lone acknowledgements in the handshake that get a continue; the next one ends the session.
    // A radio sends a second one only when our continue was lost on the line, so five leave room
    // for four such losses in a row, while a peer that acknowledges every continue is cut off
    // within milliseconds.
    static constexpr int kMaxLoneAcknowledgements = 5;
    // Supervision ticks (500 ms each) that the whole handshake may take, however the radio
    // answers: 10 s. A real radio needs milliseconds; even three replies (the acknowledgement, a
    // repeated one and the identification) that each come just within the time-out fit.
    static constexpr int kHandshakeTicks = 20;

    explicit ProgrammingSession(SessionObserver& observer);

    // Each start returns false, and does nothing, when the link is closed. A start while another
    // session runs takes the session over, as the one radio can only hold one.
    bool startRead();
    // Sends the blocks of scope from image (848 bytes from radio address 0x0010).
    bool startWrite(model::MemoryImage image, model::WriteScope scope);
    // The radio's password must equal oldPassword; it then becomes newPassword (leading and
    // trailing spaces left out).
    bool startPasswordChange(std::string oldPassword, std::string newPassword);

    // Every byte waiting at the port, as one notification.
    void receive(std::span<const std::uint8_t> bytes);
    void receiveBreak();
    void supervisionTick();
    // The port disappeared (adapter unplugged): ends a running session like a time-out.
    void linkLost();
    // Ends the session as soon as that leaves the radio whole: a write first waits for the
    // acknowledgement of the block on the line (and completes, if that was its last), a
    // password change for the one of its new password; anything else ends at once. The end
    // command goes out, and there is no message.
    void requestStop();
    // Ends the session now, with the end command and without a message: the program is going.
    void abandon();

    SessionDirection direction() const { return direction_; }
    // A session was started and has not ended yet.
    bool isRunning() const { return !done_; }
    // The job of the session running, or of the last one.
    SessionJob job() const;
    // How the last session ended; empty while one runs and before the first one ended.
    std::optional<SessionOutcome> lastOutcome() const { return outcome_; }
    // A write or a password change runs: ending it now may leave the radio half-written.
    bool isChangingRadio() const;
    // After a write that ended without completing once its first block had gone out (from the
    // moment it ended, its message included); empty otherwise, and while a session runs.
    std::optional<WriteBreakOff> writeBreakOff() const;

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
    void beginSession();
    void greetRadio();
    void handleHandshake();
    void startDataPhase();
    bool takeBlockAcknowledgement();
    void handleWrite();
    void handleRead();
    void handlePassword();
    void checkRadioPassword();
    void writeNewPassword();
    void succeed(SessionStatus status);
    void endPasswordChange();
    void rejectPassword();
    void endEarly(SessionOutcome outcome);
    bool blockOnTheLine() const;
    void advanceProgress();
    void setSupervision(bool running);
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
    int loneAcknowledgements_ = 0;
    int handshakeTicks_ = 0;
    int writeBlocksSent_ = 0;
    int writeBlocksAcknowledged_ = 0;
    int writeBlockTotal_ = 0;
    bool stopRequested_ = false;
    bool service_ = false;  // the write sends the service range too
    model::MemoryImage image_;
    std::string oldPassword_;
    std::string newPassword_;
    std::vector<std::uint8_t> collected_;
    ReplyBuffer reply_;
    bool breakSeen_ = false;
    int tickCount_ = 0;
    SessionProgress progress_;
    bool supervisionEnabled_ = false;
    std::optional<SessionOutcome> outcome_;
};

}  // namespace qm310::link
