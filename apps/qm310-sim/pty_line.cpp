#include "pty_line.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace qm310::sim {
namespace {

std::string systemError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

std::optional<PtyLine> PtyLine::open(std::string& error) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0) {
        error = systemError("posix_openpt");
        return std::nullopt;
    }
    termios settings{};
    const char* name = nullptr;
    // On Linux the terminal settings made through the master apply to the slave, so the line is
    // raw before any program opens it; a program that sets its own mode may still do so.
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0 ||
        (name = ::ptsname(master)) == nullptr || ::tcgetattr(master, &settings) != 0) {
        error = systemError("pseudo-terminal setup");
        ::close(master);
        return std::nullopt;
    }
    ::cfmakeraw(&settings);
    ::cfsetspeed(&settings, B9600);
    if (::tcsetattr(master, TCSANOW, &settings) != 0 ||
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK) != 0) {
        error = systemError("pseudo-terminal setup");
        ::close(master);
        return std::nullopt;
    }
    return PtyLine(master, name);
}

PtyLine::PtyLine(int master, std::string devicePath)
    : master_(master), devicePath_(std::move(devicePath)) {}

PtyLine::PtyLine(PtyLine&& other) noexcept
    : master_(other.master_), devicePath_(std::move(other.devicePath_)) {
    other.master_ = -1;
}

PtyLine::~PtyLine() {
    if (master_ >= 0) {
        ::close(master_);
    }
}

PtyLine::ReadStatus PtyLine::read(std::vector<std::uint8_t>& bytes) {
    std::uint8_t buffer[4096];
    const ssize_t count = ::read(master_, buffer, sizeof buffer);
    if (count > 0) {
        bytes.assign(buffer, buffer + count);
        return ReadStatus::Data;
    }
    bytes.clear();
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
        return ReadStatus::Nothing;
    }
    // EIO: the last program closed the slave.
    return ReadStatus::Closed;
}

bool PtyLine::write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(master_, bytes.data(), bytes.size());
        if (count > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(count));
            continue;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0 && errno == EAGAIN) {
            // The program is not reading; wait for room, but give up once it has gone.
            pollfd room{master_, POLLOUT, 0};
            if (::poll(&room, 1, 1000) <= 0 || (room.revents & (POLLHUP | POLLERR)) != 0) {
                return false;
            }
            continue;
        }
        return false;
    }
    return true;
}

void PtyLine::discardUnread() {
    const int slave = ::open(devicePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave >= 0) {
        ::tcflush(slave, TCIFLUSH);
        ::close(slave);
    }
}

}  // namespace qm310::sim
