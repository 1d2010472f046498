// Acting on a modal window (a message box, a file dialog) from inside its own event loop, as
// soon as it is up: the test's hands while the window's exec() runs.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace qm310::ui::test {

// Acts on the modal window of type W as soon as it is up, from inside its own event loop.
template <typename W>
class WhenShown {
  public:
    explicit WhenShown(std::function<void(W&)> act) : timer_(new QTimer) {
        timer_->setInterval(0);
        QObject::connect(timer_, &QTimer::timeout, timer_, [this, act = std::move(act)] {
            if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
                timer_->stop();
                shown_ = true;
                act(*window);
            }
        });
        timer_->start();
    }
    ~WhenShown() { delete timer_; }
    WhenShown(const WhenShown&) = delete;
    WhenShown& operator=(const WhenShown&) = delete;

    bool shown() const { return shown_; }

  private:
    QPointer<QTimer> timer_;
    bool shown_ = false;
};

}  // namespace qm310::ui::test
