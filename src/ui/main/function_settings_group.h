// The function-settings group of the main window ("Frame2"): nine lists and two check boxes that
// show and edit the radio-wide function settings of the profile.
#pragma once

#include <QGroupBox>

#include "model/radio_profile.h"
#include "ui/grid/profile_change.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace qm310::ui {

class FunctionSettingsGroup : public QGroupBox {
    Q_OBJECT

  public:
    // Edits the profile's function settings in place; profile outlives the group.
    explicit FunctionSettingsGroup(model::RadioProfile& profile, QWidget* parent = nullptr);

    // Every change of a list or a check box runs through runner, one step each.
    void setChangeRunner(ChangeRunner runner) { runner_ = std::move(runner); }

    // Puts the 40 time-out entries into the time-out list (a start-up step of its own).
    void fillTimeoutList();
    // Shows the settings; a time-out of -1 selects no entry.
    void refresh();

    // At least the group's classic size, and more where the texts of a language need it.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    // Controls; the comment gives each one's object name, under which captions and tests find it.
    QComboBox* voicePromptList = nullptr;     // Combo2: voice prompt
    QComboBox* txTimeoutList = nullptr;       // Combo3: transmit time-out
    QComboBox* preAlertList = nullptr;        // Combo4: time-out pre-alert
    QComboBox* batterySaveList = nullptr;     // Combo6: battery save
    QComboBox* beepList = nullptr;            // Combo7: beep
    QComboBox* squelchLevelList = nullptr;    // Combo9: squelch level
    QComboBox* voxFunctionList = nullptr;     // Combo11: VOX function
    QComboBox* voxDelayList = nullptr;        // Combo12: VOX delay
    QComboBox* voxGainList = nullptr;         // Combo13: VOX gain
    QLabel* preAlertLabel = nullptr;          // Label1
    QLabel* voicePromptLabel = nullptr;       // Label4
    QLabel* txTimeoutLabel = nullptr;         // Label5
    QLabel* squelchLevelLabel = nullptr;      // Label6
    QLabel* batterySaveLabel = nullptr;       // Label7
    QLabel* beepLabel = nullptr;              // Label8
    QLabel* voxFunctionLabel = nullptr;       // Label11
    QLabel* voxDelayLabel = nullptr;          // Label12
    QLabel* voxGainLabel = nullptr;           // Label13
    QCheckBox* cancelOperationBox = nullptr;  // Check3: cancel operation
    QCheckBox* voxInhibitBox = nullptr;       // Check4: VOX inhibited while receiving

  private:
    struct ListPlace;
    static const ListPlace kLists[];

    // Puts the entries of the list's setting into it.
    void fillList(QComboBox* list);
    // Stores value into the setting as the step "Change <the control's caption>".
    void store(const char* captionName, int& setting, int value);

    model::RadioProfile& profile_;
    ChangeRunner runner_;
    // Set while refresh() writes the controls, so their change signals do not write back.
    bool refreshing_ = false;
};

}  // namespace qm310::ui
