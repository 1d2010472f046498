// The about box ("frmAbout"): the program's name, its version and language edition, with a
// picture of a computer and a radio.
#pragma once

#include "ui/dialogs/hiding_dialog.h"

class QFrame;
class QLabel;
class QPushButton;

namespace qm310::ui {

// Belongs to the main window (pass it as parent): it stays in front of it and is hidden and
// restored with it. OK and the close box hide it; it goes with the main window. Texts:
// i18n::aboutBoxTexts().
class AboutDialog : public HidingDialog {
    Q_OBJECT

  public:
    explicit AboutDialog(QWidget* parent);

    // Controls, named as the program has always named them.
    QLabel* Image2 = nullptr;  // the desktop computer
    QLabel* Image1 = nullptr;  // the hand-held radio, in front of the computer
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QFrame* Line1 = nullptr;  // the etched separator above the button
    QPushButton* cmdOK = nullptr;

  private:
    QLabel* picture(const char* name, const QString& path, int left, int top, int width,
                    int height);
};

}  // namespace qm310::ui
