// A dialog that lives for the whole run: its close box and Escape only hide it, so every control
// keeps what it holds until the next opening. The close is never refused, so the program can
// still end while such a dialog is open.
#pragma once

#include <QDialog>

namespace qm310::ui {

class HidingDialog : public QDialog {
    Q_OBJECT

  public:
    explicit HidingDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Shows the dialog modeless and brings it to the front.
    void open();

  protected:
    void reject() override;
};

}  // namespace qm310::ui
