// The service mode: the program-wide service flag, the hidden gesture on three labels of the
// optional-functions dialog that switches it on, and the toolbar button whose double press leaves
// it.
#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>

namespace qm310::ui {

class ServiceMode : public QObject {
    Q_OBJECT

  public:
    // The three labels of the optional-functions dialog that carry the gesture.
    enum class GestureLabel { PriorityMode, RevertTimeA, ReturnChannel };

    // The time of day in seconds, with fractions.
    using Clock = std::function<double()>;

    explicit ServiceMode(QObject* parent = nullptr);

    // The program's own clock: the time of day when it was first asked, then counting on with a
    // steady clock. It passes 86400 at midnight instead of wrapping to 0, and a change of the
    // system clock does not move it, so a window open at 23:59:58 still ends five seconds later.
    static double steadyTimeOfDay();
    // Replaces the clock (tests); an empty function restores steadyTimeOfDay.
    void setClock(Clock clock);

    // 1 while service mode is on. A write sends the calibration block only then.
    int flag() const { return flag_; }
    // Sets the flag alone: the decoder switches service mode off this way, leaving the leaving
    // button and the calibration sliders as they are.
    void setFlag(int flag) { flag_ = flag; }

    // A click on one of the gesture labels. Clicking all three within five seconds of the first
    // sets the latch; from then on any click within the window unlocks service mode.
    void labelClicked(GestureLabel which);
    // A press of the leaving button: a second press within a second of the first leaves.
    void leavingButtonPressed();

    bool labelFlag(GestureLabel which) const { return labelFlags_[index(which)]; }
    bool latch() const { return latch_; }
    // Whole seconds; the window start of the gesture and the first press of the leaving button
    // (0 = none recorded).
    std::int32_t windowStart() const { return windowStart_; }
    std::int32_t firstPressTime() const { return firstPressTime_; }

  signals:
    // Service mode was switched on by the gesture (again, when it already was): the leaving
    // button shows and the calibration sliders can be moved.
    void unlocked();
    // The leaving button was double-pressed: the button hides and the sliders lock.
    void left();

  private:
    static std::size_t index(GestureLabel which) { return static_cast<std::size_t>(which); }
    double now() const;

    Clock clock_;
    int flag_ = 0;
    std::array<bool, 3> labelFlags_{};
    bool latch_ = false;
    std::int32_t windowStart_ = 0;
    std::int32_t firstPressTime_ = 0;
};

// The nearest whole second, halves to the even one (10.5 -> 10, 11.5 -> 12).
std::int32_t wholeSecond(double seconds);

}  // namespace qm310::ui
