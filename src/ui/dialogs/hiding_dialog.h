// A dialog that lives for the whole run: its close box only hides it, so every control keeps what
// it holds until the next opening. Escape hides it too, like the close box.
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
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
};

}  // namespace qm310::ui
