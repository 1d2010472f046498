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

    // Controls, named as the program has always named them.
    QLabel* Label1 = nullptr;  // "PF1"
    QComboBox* Combo1 = nullptr;
    QLabel* Label2 = nullptr;  // "PF2"
    QComboBox* Combo2 = nullptr;
    QLabel* Image1 = nullptr;         // the picture shown
    QLabel* Picture1 = nullptr;       // holds the PF1 picture, never shown itself
    QLabel* Picture2 = nullptr;       // holds the PF2 picture, never shown itself
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void Command1_Click();
    void showPicture(const QLabel* holder);

    model::RadioProfile& profile_;
};

}  // namespace qm310::ui
