#include "cli/password_prompt.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <signal.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdlib>

namespace qm310::cli {

namespace {

#ifdef _WIN32
// The console as it was before echo went off, for the Ctrl+C handler to put back: the console
// keeps its mode after the program has ended, and the user would go on typing blind.
HANDLE gConsole = INVALID_HANDLE_VALUE;
DWORD gSavedMode = 0;

BOOL WINAPI restoreConsole(DWORD) {
    if (gConsole != INVALID_HANDLE_VALUE) {
        SetConsoleMode(gConsole, gSavedMode);
    }
    return FALSE;  // and on to the handlers after this one
}

HANDLE consoleOf(int fd) {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle
                                                                           : INVALID_HANDLE_VALUE;
}

bool isTerminal(int fd) {
    return fd >= 0 && consoleOf(fd) != INVALID_HANDLE_VALUE;
}

// Echo stays off for as long as this lives.
class EchoOff {
  public:
    explicit EchoOff(int fd) {
        const HANDLE console = consoleOf(fd);
        if (console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &gSavedMode)) {
            return;
        }
        gConsole = console;
        SetConsoleCtrlHandler(restoreConsole, TRUE);
        ok_ = SetConsoleMode(console, gSavedMode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) != 0;
    }
    ~EchoOff() {
        if (gConsole == INVALID_HANDLE_VALUE) {
            return;
        }
        SetConsoleMode(gConsole, gSavedMode);
        SetConsoleCtrlHandler(restoreConsole, FALSE);
        gConsole = INVALID_HANDLE_VALUE;
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

    bool ok() const { return ok_; }

  private:
    bool ok_ = false;
};

// One line of input, the line end included when it came; -1 at the end or on a fault. Room is
// made first so that no copy of a password is left behind in freed memory as the line grows.
long readRawLine(std::FILE* input, std::string& line) {
    line.reserve(4096);
    for (int c = std::fgetc(input); c != EOF; c = std::fgetc(input)) {
        line.push_back(static_cast<char>(c));
        if (c == '\n') {
            break;
        }
    }
    return line.empty() ? -1 : static_cast<long>(line.size());
}
#else
bool isTerminal(int fd) {
    return fd >= 0 && ::isatty(fd) == 1;
}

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

// One line of input, the line end included when it came; -1 at the end or on a fault. The
// buffer is wiped, as it held a password.
long readRawLine(std::FILE* input, std::string& line) {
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
    return count;
}
#endif

enum class LineStatus { Line, End, Failed };

// One line without its line end ("\n" or "\r\n").
LineStatus readLine(std::FILE* input, std::string& line) {
    line.clear();
    const long count = readRawLine(input, line);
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
    const bool terminal = isTerminal(::fileno(input));
    const int fd = ::fileno(input);
    PasswordEntry entry;
    std::string* const fields[] = {&entry.oldPassword, &entry.newPassword, &entry.confirmation};
    const char* const labels[] = {"Old Password: ", "New Password: ", "Confirm Password: "};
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
