// Runs a piece of a test in a child process, dropped to an unprivileged user when the tests run
// as root: root is not bound by permission bits, so a refused write can only be shown by a user
// who is. The child reports its findings as text; an empty text means every check held.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

namespace qm310::storage::test {

// The user that root becomes for the permission cases, and a second one that owns files the
// first may not give away. Neither needs an entry in /etc/passwd.
inline constexpr uid_t kUnprivilegedUid = 65534;  // nobody
inline constexpr gid_t kUnprivilegedGid = 65534;  // nogroup
inline constexpr uid_t kOtherUid = 65533;
inline constexpr gid_t kOtherGid = 65533;

inline bool runningAsRoot() {
    return ::geteuid() == 0;
}

// Group first: once the user id is dropped, the group can no longer be changed.
inline std::string dropToUnprivilegedUser() {
    if (::setgroups(0, nullptr) != 0 ||
        ::setresgid(kUnprivilegedGid, kUnprivilegedGid, kUnprivilegedGid) != 0 ||
        ::setresuid(kUnprivilegedUid, kUnprivilegedUid, kUnprivilegedUid) != 0) {
        return std::string("cannot drop to an unprivileged user: ") + std::strerror(errno);
    }
    return {};
}

inline bool writeWhole(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Runs body in a child process and gives its report, or what went wrong with the child.
inline std::string reportFromChild(const std::function<std::string()>& body) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return std::string("pipe: ") + std::strerror(errno);
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return std::string("fork: ") + std::strerror(errno);
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        // An exception must not reach the test framework, which would run on in the child.
        std::string report;
        try {
            report = body();
        } catch (const std::exception& e) {
            report = std::string("the child threw: ") + e.what();
        }
        const bool sent = writeWhole(pipeFds[1], report);
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string report;
    char chunk[512];
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        report.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        report +=
            "\nthe child process did not end normally (status " + std::to_string(status) + ")";
    }
    return report;
}

}  // namespace qm310::storage::test
