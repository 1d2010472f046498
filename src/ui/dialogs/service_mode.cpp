#include "ui/dialogs/service_mode.h"

#include <QElapsedTimer>
#include <QTime>
#include <cmath>
#include <utility>

namespace qm310::ui {
namespace {

// The gesture's three clicks must come within this many seconds of the window start.
constexpr double kGestureWindow = 5.0;
// A second press of the leaving button less than this after the recorded first one leaves.
constexpr double kDoublePressWindow = 1.0;

}  // namespace

std::int32_t wholeSecond(double seconds) {
    const double floor = std::floor(seconds);
    const double fraction = seconds - floor;
    double whole = fraction < 0.5 ? floor : floor + 1.0;
    if (fraction == 0.5 && std::fmod(floor, 2.0) == 0.0) {
        whole = floor;
    }
    return static_cast<std::int32_t>(whole);
}

ServiceMode::ServiceMode(QObject* parent) : QObject(parent) {}

double ServiceMode::steadyTimeOfDay() {
    struct Origin {
        double timeOfDay;
        QElapsedTimer elapsed;
    };
    static const Origin origin = [] {
        Origin o{QTime::currentTime().msecsSinceStartOfDay() / 1000.0, {}};
        o.elapsed.start();
        return o;
    }();
    return origin.timeOfDay + static_cast<double>(origin.elapsed.nsecsElapsed()) / 1e9;
}

void ServiceMode::setClock(Clock clock) {
    clock_ = std::move(clock);
}

double ServiceMode::now() const {
    return clock_ ? clock_() : steadyTimeOfDay();
}

void ServiceMode::labelClicked(GestureLabel which) {
    const double time = now();
    if (!labelFlags_[0] && !labelFlags_[1] && !labelFlags_[2]) {
        windowStart_ = wholeSecond(time);
    }
    if (time - windowStart_ > kGestureWindow) {
        // Too late for the window that was open: this click opens the next one.
        labelFlags_ = {};
        labelFlags_[index(which)] = true;
        windowStart_ = wholeSecond(time);
        return;
    }
    labelFlags_[index(which)] = true;
    if (labelFlags_[0] && labelFlags_[1] && labelFlags_[2]) {
        latch_ = true;
    }
    if (latch_) {
        flag_ = 1;
        emit unlocked();
    }
}

void ServiceMode::leavingButtonPressed() {
    const double time = now();
    if (firstPressTime_ == 0 || time - firstPressTime_ >= kDoublePressWindow) {
        firstPressTime_ = wholeSecond(time);
        return;
    }
    firstPressTime_ = 0;
    latch_ = false;
    labelFlags_ = {};
    flag_ = 0;
    emit left();
}

}  // namespace qm310::ui
