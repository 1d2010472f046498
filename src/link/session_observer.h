// What a programming session needs of whoever runs it: the serial line and its supervision ticks,
// and someone to tell what happens. The session driver (session_driver.h) is the one the programs
// use; the tests put a recorder in its place.
#pragma once

#include <cstdint>
#include <span>

#include "link/session_facts.h"

namespace qm310::link {

class SessionObserver {
  public:
    virtual ~SessionObserver() = default;

    // --- the serial line ---
    virtual bool isLinkOpen() const = 0;
    // One whole command, to be handed to the port in one write.
    virtual void send(std::span<const std::uint8_t> command) = 0;
    // Drops every byte the port has received and not yet handed over. Bytes left on the line
    // from before a session (a program killed mid-read, noise at power-up) are no answer to it.
    virtual void discardWaitingInput() = 0;
    // Part of the last command still waits in the port's output (the program's buffer or the
    // driver's queue): nothing that arrives now can be the radio's answer to it.
    virtual bool commandStillLeaving() const = 0;
    // The supervision ticks (every 500 ms) on or off.
    virtual void setSupervisionRunning(bool running) = 0;

    // --- what the session reports ---
    virtual void reportStatus(SessionStatus status) = 0;
    // Once when the data phase starts (nothing done yet) and at every step the radio answers.
    virtual void reportProgress(SessionProgress progress) = 0;
    // The 1024 bytes read from radio addresses 0x0010 to 0x040F, once the last block has arrived
    // and before the read ends with its success.
    virtual void reportImage(std::span<const std::uint8_t> image) = 0;
    // Once, when a session has ended. The radio is told to leave programming mode by the end
    // command, which has gone out by now after a success or a refused password; after anything
    // else (no answer, a lost port, a stop) it follows this call, once what the front end does
    // about the failure (a message box) is over.
    virtual void reportEnd(const SessionResult& result) = 0;
};

}  // namespace qm310::link
