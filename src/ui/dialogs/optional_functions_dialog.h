// The optional-functions dialog ("Form5"): scan priority, revert times, return channel, the scan
// resume delays, PTT ID and duplicate. Three of its labels carry the hidden service gesture.
#pragma once

#include "model/radio_profile.h"
#include "ui/dialogs/hiding_dialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace qm310::ui {

class ServiceMode;

// Lives for the whole run and never blocks the main window. Its controls keep what they hold
// while it is hidden: only OK stores into the profile, and only a refresh after a decode reloads
// the controls from it. The lists are filled in the language in force when it is built; a
// language switch rewrites the texts (i18n::optionalFunctionsTexts()).
class OptionalFunctionsDialog : public HidingDialog {
    Q_OBJECT

  public:
    // Fills the controls from the profile. profile and serviceMode outlive the dialog.
    OptionalFunctionsDialog(model::RadioProfile& profile, ServiceMode& serviceMode,
                            QWidget* parent = nullptr);

    // Sets the controls from the profile in the order of OK's fields. The priority mode and
    // channel are checked as a user's choice would be, messages included, so a fixed priority
    // on an empty channel shows the fallback channel (the profile keeps its value until OK).
    void refreshFromProfile();

    // The channel that choosing "Fixed" last picked (0 before the first time).
    int fallbackChannel() const { return fallbackChannel_; }

    // Controls, named as the program has always named them.
    QGroupBox* Frame2 = nullptr;
    QLabel* Label14 = nullptr;  // priority mode; a gesture label
    QComboBox* Combo11 = nullptr;
    QLabel* Label15 = nullptr;  // priority channel
    QComboBox* Combo12 = nullptr;
    QLabel* Label17 = nullptr;  // revert time A; a gesture label
    QComboBox* Combo13 = nullptr;
    QLabel* Label16 = nullptr;  // revert time B
    QComboBox* Combo14 = nullptr;
    QLabel* Label18 = nullptr;  // return channel; a gesture label
    QComboBox* Combo15 = nullptr;
    QLabel* Label19 = nullptr;  // scan receive resume delay
    QLineEdit* Text5 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* Label20 = nullptr;  // scan transmit resume delay
    QLineEdit* Text6 = nullptr;
    QScrollBar* VScroll2 = nullptr;
    QLabel* Label4 = nullptr;  // PTT ID
    QComboBox* Combo4 = nullptr;
    QLabel* Label11 = nullptr;  // duplicate
    QComboBox* Combo10 = nullptr;
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void fillLists();
    void connectControls();

    void Command1_Click();
    void Combo11_Click();
    void Combo12_Click();
    void checkPriorityChannel();

    model::RadioProfile& profile_;
    ServiceMode& serviceMode_;
    int fallbackChannel_ = 0;
};

}  // namespace qm310::ui
