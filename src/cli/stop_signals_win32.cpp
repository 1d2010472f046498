// Ctrl+C, Ctrl+Break or a closed console window on Windows: the first asks for a stop on the
// event loop, as SIGINT does elsewhere; a second one ends the program at once.
#include <windows.h>

#include <QMetaObject>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "cli/stop_signals.h"

namespace qm310::cli {
namespace {

// Windows' own exit status of a program that Ctrl+C ended.
constexpr unsigned kControlCExit = 0xC000013AU;
// How long a closed console window waits for the session to leave the radio whole; Windows
// ends the program after five seconds in any case.
constexpr DWORD kCloseGraceMs = 4500;

std::atomic<int> gFirstSignal{0};
std::atomic<bool> gActive{false};
std::atomic<StopSignals*> gInstance{nullptr};

int signalOf(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
            return SIGINT;
        case CTRL_BREAK_EVENT:
            return SIGBREAK;
        default:
            return SIGTERM;  // the console closed, the user logged off, the system shuts down
    }
}

// Runs on a thread of its own that Windows starts for the event.
BOOL WINAPI onConsoleEvent(DWORD event) {
    int expected = 0;
    if (!gFirstSignal.compare_exchange_strong(expected, signalOf(event))) {
        return FALSE;  // the second one: the default handler ends the program
    }
    if (StopSignals* instance = gInstance.load()) {
        QMetaObject::invokeMethod(
            instance, [instance] { instance->takeSignal(); }, Qt::QueuedConnection);
    }
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
        // Windows ends the program as soon as this returns.
        for (DWORD waited = 0; gActive.load() && waited < kCloseGraceMs; waited += 50) {
            Sleep(50);
        }
    }
    return TRUE;
}

}  // namespace

StopSignals::StopSignals(std::function<void()> onStop) : onStop_(std::move(onStop)) {
    gFirstSignal = 0;
    gInstance = this;
    gActive = SetConsoleCtrlHandler(onConsoleEvent, TRUE) != 0;
}

StopSignals::~StopSignals() {
    if (gActive.exchange(false)) {
        SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    }
    gInstance = nullptr;
}

int StopSignals::received() const {
    return gFirstSignal;
}

void StopSignals::takeSignal() {
    if (!stopped_ && gFirstSignal != 0) {
        stopped_ = true;
        onStop_();
    }
}

void endBySignal(int) {
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(static_cast<int>(kControlCExit));
}

}  // namespace qm310::cli
