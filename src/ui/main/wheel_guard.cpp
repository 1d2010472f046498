/*
 * One event filter, owned by the root widget, serves all the combo boxes found at the time of the
 * call.
 */
#include "ui/main/wheel_guard.h"

#include <QComboBox>
#include <QEvent>

namespace qm310::ui {
namespace {

class WheelGuard : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            const auto* list = qobject_cast<QComboBox*>(watched);
            if (list != nullptr && !list->hasFocus()) {
                // True ends the delivery, so the list never sees the wheel.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void guardListWheels(QWidget* root) {
    auto* guard = new WheelGuard(root);
    QList<QComboBox*> lists = root->findChildren<QComboBox*>();
    if (auto* list = qobject_cast<QComboBox*>(root)) {
        lists << list;
    }
    for (QComboBox* list : lists) {
        // StrongFocus accepts Tab and click but not the wheel, which could otherwise focus the
        // list and defeat the filter's test.
        list->setFocusPolicy(Qt::StrongFocus);
        list->installEventFilter(guard);
    }
}

}  // namespace qm310::ui
