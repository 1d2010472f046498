// The test-frequency dialog ("Form4"): the 16 receive and transmit frequency pairs of the radio's
// test table, edited in a grid and moved onto the channel raster as they are typed.
#pragma once

#include <array>

#include "model/radio_profile.h"
#include "model/test_frequency_entry.h"
#include "ui/dialogs/hiding_dialog.h"

class QPushButton;
class QTableWidget;

namespace qm310::ui {

class TestFrequencyDelegate;

// Lives for the whole run and is shown without an owner. The grid keeps what was typed while
// the dialog is hidden: only OK stores it and only a refresh after a decode reloads it. Texts:
// i18n::testFrequencyTexts() and applyHeaderTexts() for the grid's header row.
class TestFrequencyDialog : public HidingDialog {
    Q_OBJECT

  public:
    // Grid rows 1..16 are the test rows; row 0 and column 0 hold the headers and row numbers.
    static constexpr int kRows = model::kTestFrequencyCount + 1;
    static constexpr int kColumns = 3;
    static constexpr int kReceiveColumn = 1;
    static constexpr int kTransmitColumn = 2;

    // Fills the grid from the profile and sets its texts in the language in force. profile
    // outlives the dialog.
    explicit TestFrequencyDialog(model::RadioProfile& profile, QWidget* parent = nullptr);
    ~TestFrequencyDialog() override;

    // The grid shows the profile's test rows; an edit in progress is dropped.
    void refreshFromProfile();
    // The header row in the language in force (LanguageSwitch::Window::extra).
    void applyHeaderTexts();

    // The text of grid cell (row, column).
    QString cellText(int row, int column) const;

    // Controls; the comment gives each one's object name, under which captions and tests find it.
    QTableWidget* frequencyGrid = nullptr;  // mfgrid1
    QPushButton* okButton = nullptr;        // Command1
    QPushButton* cancelButton = nullptr;    // Command2

  protected:
    // Whatever hides the dialog, an edit in progress is finished first, so it stays in the grid.
    void hideEvent(QHideEvent* event) override;

  private:
    void buildGrid();
    const model::TestCell& cell(int row, int column) const;
    void setCell(int row, int column, const model::TestCell& cell);
    bool mayEditCell(int row, int column) const;
    void cellEdited(int row, int column, const QString& typed);
    void storeFrequencies();

    model::RadioProfile& profile_;
    TestFrequencyDelegate* delegate_ = nullptr;
    // What grid rows 1..16 hold, receive and transmit; each item shows its cell's text.
    std::array<std::array<model::TestCell, 2>, model::kTestFrequencyCount> cells_;
};

}  // namespace qm310::ui
