// Ctrl+C, a closed terminal or a kill while the tool talks to the radio: the first SIGINT,
// SIGTERM or SIGHUP asks for a stop on the event loop, where the session can leave the radio
// whole; a second one ends the program at once, as the signal does when nobody catches it. A
// signal the program was started ignoring (nohup, a job in the background) stays ignored.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace qm310::cli {

class StopSignals : public QObject {
  public:
    // onStop runs on the event loop once, at the first signal. Only one may exist at a time.
    explicit StopSignals(std::function<void()> onStop);
    // Puts the handlers back that were there before.
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The first signal that came; 0 while none has.
    int received() const;
    // On the event loop, once a signal has come.
    void takeSignal();

  private:
    std::function<void()> onStop_;
    QSocketNotifier* notifier_ = nullptr;
    bool stopped_ = false;
};

// Ends the program by the signal, as if it had never been caught: the caller learns what
// stopped it the way it always has.
[[noreturn]] void endBySignal(int signal);

}  // namespace qm310::cli
