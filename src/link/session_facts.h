// What a programming session tells whoever runs it: the job, the state to show, how far the
// transfer is and how the session ended. Facts only: the window and the terminal word them and
// decide what they enable, blink or return.
#pragma once

#include <optional>

namespace qm310::link {

enum class SessionJob { Read, Write, PasswordChange };

// What the session is doing, for a status line: talking to the radio, or done with a job.
enum class SessionStatus { Communicating, ReadSucceeded, WriteSucceeded, PasswordChanged };

// Steps of the data phase answered by the radio: its go-ahead and then each block. A read has
// 17 (16 blocks), a write 30 (29 blocks; 31 with the service block). A password change shows none.
struct SessionProgress {
    int done = 0;
    int total = 0;
    bool operator==(const SessionProgress&) const = default;
};

enum class SessionOutcome {
    Succeeded,      // read, write or password change completed
    TimedOut,       // no usable reply within about three seconds, or a handshake that never
                    // got to the identification
    LinkLost,       // the port went away during the session
    WrongPassword,  // the radio's password did not match the old one given
    Stopped,        // ended on request: the command-line tool got a signal, the window closes
};

// How far a write that did not complete got. The radio holds the acknowledged blocks; the one
// after them may or may not have reached its memory, and the rest are as they were.
struct WriteBreakOff {
    int acknowledged = 0;  // blocks the radio acknowledged, in order from the first
    int sent = 0;          // blocks that went out, acknowledged or not
    int total = 0;         // blocks of the whole write
    bool operator==(const WriteBreakOff&) const = default;
};

struct SessionResult {
    SessionJob job = SessionJob::Read;
    SessionOutcome outcome = SessionOutcome::Succeeded;
    // A write that ended without completing once its first block had gone out.
    std::optional<WriteBreakOff> breakOff;
    bool operator==(const SessionResult&) const = default;
};

}  // namespace qm310::link
