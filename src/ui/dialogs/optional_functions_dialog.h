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

    // Controls; the comment gives each one's object name, under which captions and tests find it.
    QGroupBox* scanGroup = nullptr;            // Frame2
    QLabel* priorityModeLabel = nullptr;       // Label14, a gesture label
    QComboBox* priorityModeList = nullptr;     // Combo11
    QLabel* priorityChannelLabel = nullptr;    // Label15
    QComboBox* priorityChannelList = nullptr;  // Combo12
    QLabel* revertTimeALabel = nullptr;        // Label17, a gesture label
    QComboBox* revertTimeAList = nullptr;      // Combo13
    QLabel* revertTimeBLabel = nullptr;        // Label16
    QComboBox* revertTimeBList = nullptr;      // Combo14
    QLabel* returnChannelLabel = nullptr;      // Label18, a gesture label
    QComboBox* returnChannelList = nullptr;    // Combo15
    QLabel* scanRxDelayLabel = nullptr;        // Label19: scan receive resume delay
    QLineEdit* scanRxDelayBox = nullptr;       // Text5
    QScrollBar* scanRxDelayBar = nullptr;      // VScroll1
    QLabel* scanTxDelayLabel = nullptr;        // Label20: scan transmit resume delay
    QLineEdit* scanTxDelayBox = nullptr;       // Text6
    QScrollBar* scanTxDelayBar = nullptr;      // VScroll2
    QLabel* pttIdLabel = nullptr;              // Label4
    QComboBox* pttIdList = nullptr;            // Combo4
    QLabel* duplicateLabel = nullptr;          // Label11
    QComboBox* duplicateList = nullptr;        // Combo10
    QPushButton* okButton = nullptr;           // Command1
    QPushButton* cancelButton = nullptr;       // Command2

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void fillLists();
    void connectControls();

    void storeSettings();
    void priorityModeChosen();
    void priorityChannelChosen();
    void checkPriorityChannel();

    model::RadioProfile& profile_;
    ServiceMode& serviceMode_;
    int fallbackChannel_ = 0;
};

}  // namespace qm310::ui
