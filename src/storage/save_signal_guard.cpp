/*
 * Unlinks one armed path when a signal would end the program. The constructor hooks the signals,
 * arm() copies the path into a static buffer and raises a flag, and the handler unlinks the path
 * if the flag is up before it lets the signal take its default action. Buffer and flag belong to
 * the process, not to a guard object.
 */
#include "storage/save_signal_guard.h"

#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <iterator>

namespace qm310::storage {

namespace {

// What the handler may touch: a fixed buffer and a lock-free flag, nothing that allocates.
char gArmedPath[PATH_MAX];
std::atomic<bool> gArmed{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void removeTemporaryAndRaise(int signal) {
    removeSaveTemporary();
    ::signal(signal, SIG_DFL);
    ::raise(signal);  // delivered as soon as the handler returns, with the default action
}

}  // namespace

void removeSaveTemporary() noexcept {
    if (gArmed.load()) {
        ::unlink(gArmedPath);
    }
}

SaveSignalGuard::SaveSignalGuard() {
    struct sigaction action {};
    action.sa_handler = removeTemporaryAndRaise;
    sigemptyset(&action.sa_mask);
    // With all of them masked, a SIGTERM that arrives during the SIGINT handler waits until it
    // returns.
    for (const int signal : kSignals) {
        sigaddset(&action.sa_mask, signal);
    }
    for (std::size_t k = 0; k < std::size(kSignals); ++k) {
        struct sigaction current {};
        if (::sigaction(kSignals[k], nullptr, &current) != 0) {
            continue;
        }
        const bool endsProgram =
            (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL;
        if (endsProgram) {
            installed_[k] = ::sigaction(kSignals[k], &action, &previous_[k]) == 0;
        }
    }
}

SaveSignalGuard::~SaveSignalGuard() {
    disarm();
    for (std::size_t k = 0; k < std::size(kSignals); ++k) {
        if (installed_[k]) {
            ::sigaction(kSignals[k], &previous_[k], nullptr);
        }
    }
}

void SaveSignalGuard::arm(const std::filesystem::path& temporary) {
    // The flag stays down during the copy, so a signal in between finds nothing armed rather than
    // half a path.
    gArmed.store(false);
    const std::string& name = temporary.native();
    if (name.size() >= sizeof gArmedPath) {
        return;  // too long to be created anyway
    }
    std::memcpy(gArmedPath, name.c_str(), name.size() + 1);
    gArmed.store(true);
}

void SaveSignalGuard::disarm() {
    gArmed.store(false);
}

}  // namespace qm310::storage
