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

    // Puts the 40 time-out entries into Combo3 (a start-up step of its own).
    void fillTimeoutList();
    // Shows the settings; a time-out of -1 selects no entry.
    void refresh();

    // At least the group's classic size, and more where the texts of a language need it.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    // Controls, named as the program has always named them.
    QComboBox* Combo2 = nullptr;   // voice prompt
    QComboBox* Combo3 = nullptr;   // transmit time-out
    QComboBox* Combo4 = nullptr;   // time-out pre-alert
    QComboBox* Combo6 = nullptr;   // battery save
    QComboBox* Combo7 = nullptr;   // beep
    QComboBox* Combo9 = nullptr;   // squelch level
    QComboBox* Combo11 = nullptr;  // VOX function
    QComboBox* Combo12 = nullptr;  // VOX delay
    QComboBox* Combo13 = nullptr;  // VOX gain
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QCheckBox* Check3 = nullptr;  // cancel operation
    QCheckBox* Check4 = nullptr;  // VOX inhibited while receiving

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
