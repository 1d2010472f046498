/*
 * Reads the three passwords of a password change line by line and judges them by the password
 * dialog's rules. On a terminal an EchoOff object lives through readPasswordEntry: it saves the
 * terminal's settings, installs handlers that put them back when a signal cuts the prompt short,
 * and turns echo off last; its destructor undoes this on each return. The handler and the object
 * share two globals, so only one EchoOff may exist at a time. checkPasswordEntry then works on the
 * entry alone, where a line that never came is an empty text.
 */
#include "cli/password_prompt.h"

#include <signal.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace qm310::cli {

namespace {

// The terminal as it was before echo went off, for the signal handler to put back: an
// interrupted prompt must not leave the user typing blind.
struct termios gSavedTerminal {};
// -1 means that nothing is saved yet. It is set only after gSavedTerminal is filled, so the
// handler cannot apply the zeroed struct.
volatile sig_atomic_t gTerminalFd = -1;

constexpr int kRestoreSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};

// The signal is blocked while its own handler runs, so the raised one takes effect when this
// returns, now with the default action: the process ends or stops as if it had no handler.
void restoreAndRaise(int signal) {
    if (gTerminalFd >= 0) {
        ::tcsetattr(gTerminalFd, TCSAFLUSH, &gSavedTerminal);
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Echo stays off for as long as this lives.
class EchoOff {
  public:
    explicit EchoOff(int fd) {
        if (::tcgetattr(fd, &gSavedTerminal) != 0) {
            return;
        }
        struct sigaction action {};
        action.sa_handler = restoreAndRaise;
        sigemptyset(&action.sa_mask);
        for (std::size_t k = 0; k < std::size(kRestoreSignals); ++k) {
            ::sigaction(kRestoreSignals[k], &action, &previous_[k]);
        }
        // Set before echo goes off: a signal between the two steps restores settings that are
        // still in force, which does no harm, while the other order could leave echo off.
        gTerminalFd = fd;
        termios quiet = gSavedTerminal;
        // ECHONL would echo the line break even without ECHO; readPasswordEntry writes that break
        // itself.
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL);
        ok_ = ::tcsetattr(fd, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff() {
        if (gTerminalFd < 0) {
            return;
        }
        ::tcsetattr(gTerminalFd, TCSAFLUSH, &gSavedTerminal);
        gTerminalFd = -1;
        for (std::size_t k = 0; k < std::size(kRestoreSignals); ++k) {
            ::sigaction(kRestoreSignals[k], &previous_[k], nullptr);
        }
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

    bool ok() const { return ok_; }

  private:
    struct sigaction previous_[std::size(kRestoreSignals)]{};
    bool ok_ = false;
};

enum class LineStatus { Line, End, Failed };

// One line without its line end ("\n" or "\r\n"); the buffer is wiped, as it held a password.
LineStatus readLine(std::FILE* input, std::string& line) {
    line.clear();
    char* buffer = nullptr;
    std::size_t capacity = 0;
    const ssize_t count = ::getline(&buffer, &capacity, input);
    if (count > 0) {
        line.assign(buffer, static_cast<std::size_t>(count));
    }
    if (buffer != nullptr) {
        ::explicit_bzero(buffer, capacity);
        std::free(buffer);
    }
    // getline gives -1 for both the end of input and an error; only the stream's error flag tells
    // them apart. A last line without a line break still counts as a line.
    if (count < 0) {
        return std::ferror(input) != 0 ? LineStatus::Failed : LineStatus::End;
    }
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return LineStatus::Line;
}

bool isPasswordCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.';
}

bool fitsPasswordBox(const std::string& text) {
    return text.size() <= kMaxPasswordLength &&
           std::all_of(text.begin(), text.end(), isPasswordCharacter);
}

}  // namespace

std::optional<PasswordEntry> readPasswordEntry(std::FILE* input, std::ostream& prompts) {
    const int fd = ::fileno(input);
    const bool terminal = fd >= 0 && ::isatty(fd) == 1;
    PasswordEntry entry;
    std::string* const fields[] = {&entry.oldPassword, &entry.newPassword, &entry.confirmation};
    const char* const labels[] = {"Old Password: ", "New Password: ", "Confirm Password: "};
    // Declared outside the loop so that echo stays off across all three prompts and comes back on
    // every return.
    std::optional<EchoOff> echoOff;
    if (terminal) {
        echoOff.emplace(fd);
        if (!echoOff->ok()) {
            return std::nullopt;
        }
    }
    bool ended = false;
    for (std::size_t k = 0; k < 3 && !ended; ++k) {
        if (terminal) {
            prompts << labels[k] << std::flush;
        }
        const LineStatus status = readLine(input, *fields[k]);
        if (terminal) {
            // The Enter key was not echoed either.
            prompts << '\n' << std::flush;
        }
        if (status == LineStatus::Failed) {
            return std::nullopt;
        }
        ended = status == LineStatus::End;
    }
    return entry;
}

std::optional<PasswordProblem> checkPasswordEntry(const PasswordEntry& entry) {
    // An empty confirmation is not caught here: input of "a" and "b" alone leaves it empty and
    // ends as a mismatch below.
    if (entry.oldPassword.empty() || entry.newPassword.empty()) {
        return PasswordProblem{i18n::MessageId::PasswordEmpty, {}};
    }
    if (!fitsPasswordBox(entry.oldPassword) || !fitsPasswordBox(entry.newPassword) ||
        !fitsPasswordBox(entry.confirmation)) {
        return PasswordProblem{std::nullopt,
                               "a password has at most 16 characters, each a digit 0-9, a "
                               "letter A-Z or a-z, or a period"};
    }
    if (entry.confirmation != entry.newPassword) {
        return PasswordProblem{i18n::MessageId::PasswordMismatch, {}};
    }
    return std::nullopt;
}

}  // namespace qm310::cli
