// What a programming session needs from its surroundings: the serial link, the main window's
// controls and timers, the message box and the profile. The GUI and the command-line tool each
// implement it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "i18n/message_catalog.h"
#include "model/memory_image.h"

namespace qm310::link {

enum class SessionTimer {
    Supervision,  // 500 ms; six ticks without a new command end the session, and so does a
                  // handshake that runs for twenty
    Display       // 200 ms; blinks the status text and times the success display
};

enum class MessageIcon { None, Information, Critical };

enum class SessionOutcome {
    Succeeded,      // read, write or password change completed; the success display follows
    TimedOut,       // no usable reply within about three seconds, or a handshake that never
                    // got to the identification
    LinkLost,       // the port went away during the session
    WrongPassword,  // the radio's password did not match the one the user gave
    Stopped,        // ended on request: the command-line tool got a signal, the window closes
};

class SessionObserver {
  public:
    virtual ~SessionObserver() = default;

    // --- the serial link ---
    virtual bool isLinkOpen() const = 0;
    // One whole command, to be handed to the port in one write.
    virtual void send(std::span<const std::uint8_t> command) = 0;
    // Drops every byte the port has received and not yet handed over. Bytes left on the line
    // from before a session (a program killed mid-read, noise at power-up) are no answer to it.
    virtual void discardWaitingInput() = 0;
    // Part of the last command still waits in the port's output (the program's buffer or the
    // driver's queue): nothing that arrives now can be the radio's answer to it.
    virtual bool commandStillLeaving() const = 0;

    // --- the main window ---
    // Toolbar, the Programming menu and the read and write buttons, all together.
    virtual void setControlsEnabled(bool enabled) = 0;
    // Enables the band group and puts the focus on the band list (read and write starts only).
    virtual void focusBandSelection() = 0;
    virtual void setProgress(bool visible, int maximum, int value) = 0;
    virtual void setStatusText(i18n::MessageId text) = 0;
    virtual void setStatusVisible(bool visible) = 0;
    virtual void setTimerEnabled(SessionTimer timer, bool enabled) = 0;
    // Every message has a single OK button.
    virtual void showMessage(i18n::MessageId message, MessageIcon icon) = 0;

    // --- the profile ---
    // The 848-byte image of the profile as it stands now; a write takes it when the radio has
    // identified itself.
    virtual model::MemoryImage encodeImage() = 0;
    // The 1024 bytes read from radio addresses 0x0010 to 0x040F, after the last block arrived.
    virtual void decodeImage(std::span<const std::uint8_t> image) = 0;
    virtual bool serviceFlag() const = 0;
    // The main window's hidden password field: what the radio's password must equal.
    virtual std::string passwordField() const = 0;
    // The profile's communication password: what a password change writes.
    virtual std::string commPassword() const = 0;

    // Called once when a session has ended and the end command has gone out.
    virtual void sessionEnded(SessionOutcome /*outcome*/) {}
};

}  // namespace qm310::link
