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

    // Controls; the comment gives each one's object name, under which captions and tests find it.
    QLabel* computerPicture = nullptr;  // Image2: the desktop computer
    QLabel* radioPicture = nullptr;     // Image1: the hand-held radio, in front of the computer
    QLabel* titleLabel = nullptr;       // lblTitle
    QLabel* versionLabel = nullptr;     // lblVersion
    QFrame* separatorLine = nullptr;    // Line1: the etched separator above the button
    QPushButton* okButton = nullptr;    // cmdOK

  private:
    QLabel* picture(const char* name, const QString& path, int left, int top, int width,
                    int height);
};

}  // namespace qm310::ui
