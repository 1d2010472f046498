#include "ui/dialogs/hiding_dialog.h"

#include <QCloseEvent>

namespace qm310::ui {

HidingDialog::HidingDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {
    setModal(false);
}

void HidingDialog::open() {
    show();
    raise();
    activateWindow();
}

void HidingDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}

void HidingDialog::reject() { hide(); }

}  // namespace qm310::ui
