// The channel picker ("FormChannelPicker"): every row of a channel list before anything changes,
// with what it gives and, for a row that cannot be taken, why (greyed). The user ticks the rows
// to take, chooses the channel they go into from, and sees which channel each ticked row becomes
// and which channels it replaces; a filter by band or by text narrows the list. Keyboard: Space
// ticks the selected rows, Enter is OK, Escape cancels. On a built-in channel plan the picker
// also chooses the plan and one tone for all its channels.
#pragma once

#include <QDialog>

#include <optional>

#include "interchange/row_placement.h"
#include "model/channel_plan.h"
#include "model/radio_profile.h"
#include "ui/language/language_follower.h"

class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qm310::ui {

class ChannelPickerModel;
class ChannelRowFilter;

class ChannelPickerDialog : public QDialog, public LanguageFollower {
    Q_OBJECT

  public:
    struct Setup {
        interchange::ChannelList list;  // read against the band of base
        model::RadioProfile base;       // the window's profile, onto which the rows go
        int defaultChannel = 1;         // the target when the list does not keep its locations
        QString source;                 // the file's name, for the title
        // A built-in channel plan whose rows the list holds; the user may choose another.
        std::optional<model::PlanId> plan;
    };

    explicit ChannelPickerDialog(Setup setup, QWidget* parent = nullptr);
    ~ChannelPickerDialog() override;

    // The import of the rows ticked now onto the base.
    const interchange::CsvImportResult& placement() const;
    const interchange::RowChoice& choice() const;
    ChannelPickerModel& rows() const { return *model_; }
    // The file's name, or the plan's in the current language: what the rows come from.
    QString sourceName() const;
    std::optional<model::PlanId> plan() const { return plan_; }

    // Every text in i18n::currentLanguage(), choices and ticks kept; the texts follow a switch
    // while the picker is open.
    void applyLanguage() override;

    // Controls; the comment gives each one's object name, under which captions and tests find it.
    QLabel* planLabel = nullptr;                // planLabel (a plan's picker only)
    QComboBox* planList = nullptr;              // planList: the built-in plans
    QLabel* planNote = nullptr;                 // planNote: the plan's channels, band and limits
    QLabel* toneLabel = nullptr;                // toneLabel
    QComboBox* toneList = nullptr;              // toneList: the plan's tones, off, each tone
    QLabel* namesNote = nullptr;                // namesNote: the radio keeps no names
    QLabel* bandNote = nullptr;                 // bandNote: another band would take more rows
    QLabel* targetLabel = nullptr;              // targetLabel
    QComboBox* targetList = nullptr;            // targetList: the file's locations, channel 1..16
    QLabel* bandFilterLabel = nullptr;          // bandFilterLabel
    QComboBox* bandFilterList = nullptr;        // bandFilterList: all bands, then each band
    QLabel* textFilterLabel = nullptr;          // textFilterLabel
    QLineEdit* textFilterBox = nullptr;         // textFilterBox
    QTableView* rowTable = nullptr;             // rowTable
    QPushButton* selectUsableButton = nullptr;  // selectUsableButton: the rows shown
    QPushButton* selectNoneButton = nullptr;    // selectNoneButton
    QLabel* summaryLabel = nullptr;             // summaryLabel: the import's summary line
    QLabel* statusLabel = nullptr;              // statusLabel: the channels replaced, the room
    QPushButton* okButton = nullptr;            // okButton
    QPushButton* cancelButton = nullptr;        // cancelButton

  signals:
    // OK: the ticked rows are to be taken (placement()). The dialog stays open until its owner
    // closes it, so that a report shown next can come back to it.
    void rowsChosen();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The rows the filter shows, in the list's order, as rows of the list.
    std::vector<int> shownRows() const;
    // The selected rows of the table, else its current row.
    std::vector<int> selectedRows() const;
    void tickSelected();
    void selectAllUsable();
    void targetChosen();
    void filterChanged();
    void showChoice();
    void fillTargetList();
    void fillBandFilter();
    void tickRefused();
    // The title and the lines about the rows in the current language.
    void showSource();
    // The table on the first ticked row, where the keys start.
    void startOnFirstTick();
    // channel_picker_plans.cpp: the plan's controls in a layout, hidden for a file.
    QLayout* buildPlanControls();
    void applyPlanLanguage();
    void planChosen();
    void toneChosen();

    QString source_;
    std::optional<model::PlanId> plan_;
    int defaultChannel_ = 1;
    ChannelPickerModel* model_ = nullptr;
    ChannelRowFilter* filter_ = nullptr;
    bool refused_ = false;  // the last tick was refused for want of room
};

}  // namespace qm310::ui
