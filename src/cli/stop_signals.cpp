#include "cli/stop_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "storage/save_signal_guard.h"

namespace qm310::cli {
namespace {

constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP};

volatile sig_atomic_t gFirstSignal = 0;
int gWakePipe[2] = {-1, -1};
std::array<struct sigaction, kSignals.size()> gPrevious{};
// The signals caught; one that was ignored when the program started stays ignored.
std::array<bool, kSignals.size()> gCaught{};

void onSignal(int signal) {
    if (gFirstSignal != 0) {
        // The second one: no more waiting for the radio, nor for a backup being saved.
        storage::removeSaveTemporary();
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        return;
    }
    gFirstSignal = signal;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gWakePipe[1], &byte, 1);
}

}  // namespace

StopSignals::StopSignals(std::function<void()> onStop) : onStop_(std::move(onStop)) {
    gFirstSignal = 0;
    if (::pipe2(gWakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        gWakePipe[0] = gWakePipe[1] = -1;
        return;  // the signals keep their usual effect
    }
    notifier_ = new QSocketNotifier(gWakePipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { takeSignal(); });
    struct sigaction action {};
    action.sa_handler = onSignal;
    // One handler at a time: of two signals that come together, the second is the second.
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals) {
        sigaddset(&action.sa_mask, signal);
    }
    action.sa_flags = SA_RESTART;
    for (std::size_t k = 0; k < kSignals.size(); ++k) {
        // nohup, or a shell starting a job in the background, has the program ignore the signal:
        // a hang-up or a Ctrl+C meant for another program must not break off a write.
        struct sigaction current {};
        gCaught[k] = ::sigaction(kSignals[k], nullptr, &current) == 0 &&
                     current.sa_handler != SIG_IGN &&
                     ::sigaction(kSignals[k], &action, &gPrevious[k]) == 0;
    }
}

StopSignals::~StopSignals() {
    if (gWakePipe[0] < 0) {
        return;
    }
    for (std::size_t k = 0; k < kSignals.size(); ++k) {
        if (gCaught[k]) {
            ::sigaction(kSignals[k], &gPrevious[k], nullptr);
        }
    }
    delete notifier_;
    ::close(gWakePipe[0]);
    ::close(gWakePipe[1]);
    gWakePipe[0] = gWakePipe[1] = -1;
}

int StopSignals::received() const {
    return gFirstSignal;
}

void StopSignals::takeSignal() {
    char buffer[16];
    while (::read(gWakePipe[0], buffer, sizeof buffer) > 0) {
    }
    if (!stopped_ && gFirstSignal != 0) {
        stopped_ = true;
        onStop_();
    }
}

void endBySignal(int signal) {
    // The signal's default action ends the program without flushing anything: what it printed
    // (a summary of the radios on standard output, often a pipe or a file) goes out first.
    std::cout.flush();
    std::fflush(nullptr);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    std::_Exit(128 + signal);  // only where the signal did not end the program
}

}  // namespace qm310::cli
