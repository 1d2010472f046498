#include "ui/dialogs/hiding_dialog.h"

namespace qm310::ui {

HidingDialog::HidingDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {
    setModal(false);
    // Closing hides the dialog (it is not deleted on close); it goes with its owner at the end.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void HidingDialog::open() {
    show();
    raise();
    activateWindow();
}

void HidingDialog::store(const std::function<void()>& change) const {
    if (storeHook_) {
        storeHook_(change);
    } else {
        change();
    }
}

void HidingDialog::reject() {
    hide();
}

}  // namespace qm310::ui
