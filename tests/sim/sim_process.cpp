/*
 * Runs the simulator as a child process with its output on two pipes, and talks to its device as a
 * plain client. The SimProcess constructor spawns the program and reads standard output up to the
 * first newline; that line is the device path a PtyClient then opens. Reads go through poll() with
 * a deadline, so a silent program ends a read instead of hanging it. pid_ above zero means a child
 * not yet reaped, and signals, waiting and the destructor all depend on it.
 */
#include "sim_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

// POSIX leaves it to the program to declare this variable; posix_spawn() needs it to pass the
// environment on.
extern char** environ;

namespace qm310::sim {
namespace {

using Clock = std::chrono::steady_clock;

// Never negative, because poll() takes a negative time-out as waiting forever.
int msUntil(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// One read of what is waiting on fd before the deadline; false at end of file or time-out.
bool readSome(int fd, std::string& into, Clock::time_point deadline) {
    pollfd waiting{fd, POLLIN, 0};
    if (::poll(&waiting, 1, msUntil(deadline)) <= 0) {
        return false;
    }
    char buffer[512];
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count <= 0) {
        return false;
    }
    into.append(buffer, static_cast<std::size_t>(count));
    return true;
}

}  // namespace

SimProcess::SimProcess(const std::vector<std::string>& args) {
    int out[2];
    int err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Its standard input is empty, whatever the test's own is.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The pipe ends are close-on-exec, but the copies made by dup2 are not, so the child keeps
    // just its standard streams.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    std::vector<std::string> argStrings{QM310_SIM_PROGRAM};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of argStrings, which must not change or go away before the
    // spawn.
    for (std::string& arg : argStrings) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    // On failure -1 makes the other methods leave the process alone.
    if (posix_spawn(&pid_, QM310_SIM_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) {
        pid_ = -1;
    }
    // The write ends closed next must not stay open here: otherwise no end of file would come when
    // the program ends, and waitForExit() and stderrText() would run into their time-outs.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    stdout_ = out[0];
    stderr_ = err[0];

    const auto deadline = Clock::now() + kIoTimeout;
    std::string text;
    while (text.find('\n') == std::string::npos && readSome(stdout_, text, deadline)) {
    }
    if (const auto newline = text.find('\n'); newline != std::string::npos) {
        devicePath_ = text.substr(0, newline);
    }
}

SimProcess::~SimProcess() {
    // Still set when the program was not reaped by waitForExit(); it is then killed and reaped, so
    // no test leaves a process behind.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    for (int fd : {stdout_, stderr_}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

bool SimProcess::readStderr(Clock::time_point deadline) {
    return readSome(stderr_, stderrSoFar_, deadline);
}

bool SimProcess::waitForStderr(const std::string& text) {
    // One deadline for the whole wait, so a steady trickle of other messages cannot prolong it.
    const auto deadline = Clock::now() + kIoTimeout;
    while (stderrSoFar_.find(text) == std::string::npos) {
        if (!readStderr(deadline)) {
            return false;
        }
    }
    return true;
}

std::string SimProcess::stderrText() {
    const auto deadline = Clock::now() + kIoTimeout;
    while (readStderr(deadline)) {
    }
    return stderrSoFar_;
}

void SimProcess::signal(int signal) {
    if (pid_ > 0) {
        ::kill(pid_, signal);
    }
}

void SimProcess::suspend() {
    if (pid_ > 0) {
        ::kill(pid_, SIGSTOP);
        // WUNTRACED makes waitpid() return for a stopped child too, not just for one that ended.
        int status = 0;
        ::waitpid(pid_, &status, WUNTRACED);
    }
}

void SimProcess::resume() {
    signal(SIGCONT);
}

std::optional<int> SimProcess::waitForExit() {
    if (pid_ <= 0) {
        return std::nullopt;
    }
    // Its standard output closes when it ends.
    const auto deadline = Clock::now() + kIoTimeout;
    std::string rest;
    while (readSome(stdout_, rest, deadline)) {
    }
    // readSome() returns false for end of file and time-out alike, so the clock tells them apart.
    // After a time-out pid_ is kept for the destructor.
    if (Clock::now() >= deadline) {
        return std::nullopt;
    }
    int status = 0;
    if (::waitpid(pid_, &status, 0) != pid_) {
        return std::nullopt;
    }
    // The system may reuse a reaped process id, so a later signal must not go to it.
    pid_ = -1;
    if (!WIFEXITED(status)) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

// O_NOCTTY keeps the device from becoming the test's controlling terminal.
PtyClient::PtyClient(const std::string& devicePath)
    : fd_(::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC)) {}

PtyClient::~PtyClient() {
    close();
}

void PtyClient::close() {
    if (fd_ >= 0) {
        ::close(fd_);
        // Lets the destructor follow an explicit close() without closing a descriptor number that
        // may be in use again.
        fd_ = -1;
    }
}

bool PtyClient::send(const std::vector<std::uint8_t>& bytes) {
    return ::write(fd_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

std::vector<std::uint8_t> PtyClient::receive(std::size_t count) {
    std::vector<std::uint8_t> bytes;
    const auto deadline = Clock::now() + kIoTimeout;
    while (bytes.size() < count) {
        pollfd waiting{fd_, POLLIN, 0};
        if (::poll(&waiting, 1, msUntil(deadline)) <= 0) {
            break;
        }
        std::uint8_t buffer[256];
        // Never takes more than is still missing, so later bytes stay on the line for the next
        // call.
        const ssize_t got = ::read(fd_, buffer, std::min(sizeof buffer, count - bytes.size()));
        if (got <= 0) {
            break;
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

TempFolder::TempFolder() {
    // mkdtemp() replaces the six X in place, so the string has to be writable and afterwards holds
    // the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "qm310-sim-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
    }
}

TempFolder::~TempFolder() {
    // The overload with an error code does not throw for file system errors, which matters in a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace qm310::sim
