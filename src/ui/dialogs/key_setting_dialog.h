// The key-setting dialog ("Form6"): which of twelve functions each of the radio's two
// programmable side keys, PF1 and PF2, carries.
#pragma once

#include "model/radio_profile.h"
#include "ui/dialogs/hiding_dialog.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace qm310::ui {

// Lives for the whole run beside the main window. The lists keep their choice while the dialog
// is hidden: only OK stores it and only a refresh after a decode reloads it. The picture shows
// the key whose list has the focus. Texts: i18n::keySettingTexts().
class KeySettingDialog : public HidingDialog {
    Q_OBJECT

  public:
    // Fills the lists in the language in force and shows the profile's keys. profile outlives
    // the dialog.
    explicit KeySettingDialog(model::RadioProfile& profile, QWidget* parent = nullptr);

    // Each list shows its stored function; a stored value the list does not hold shows "OFF".
    void refreshFromProfile();

    // Controls; the comment gives each one's object name, under which captions and tests find it.
    QLabel* pf1Label = nullptr;           // Label1: "PF1"
    QComboBox* pf1List = nullptr;         // Combo1
    QLabel* pf2Label = nullptr;           // Label2: "PF2"
    QComboBox* pf2List = nullptr;         // Combo2
    QLabel* keyPicture = nullptr;         // Image1: the picture shown
    QLabel* pf1PictureHolder = nullptr;   // Picture1: holds the PF1 picture, never shown
    QLabel* pf2PictureHolder = nullptr;   // Picture2: holds the PF2 picture, never shown
    QPushButton* okButton = nullptr;      // Command1
    QPushButton* cancelButton = nullptr;  // Command2

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void storeKeys();
    void showPicture(const QLabel* holder);

    model::RadioProfile& profile_;
};

}  // namespace qm310::ui
