// The main window with two channels in it, for the Edit commands and the undo stack: keys and
// clicks as a user gives them, and checks that every view shows the profile.
#pragma once

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QUndoStack>

#include "ui/dialogs/embedded_info_dialog.h"
#include "ui/dialogs/key_setting_dialog.h"
#include "ui/grid/channel_grid.h"
#include "ui/grid/grid_cells.h"
#include "ui/main/band_group.h"
#include "ui/main/function_settings_group.h"
#include "ui/main/main_window_harness.h"

namespace qm310::ui::test {

class EditWindowTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
        fillChannels();
        focusGrid();
    }

    // Channels 1 and 2 as typed; the start of the history all the same (nothing to undo).
    void fillChannels() {
        window->profile().channels[0] = typedChannel("438.12500", "438.12500");
        window->profile().channels[1] = typedChannel("439.00000", "439.50000");
        for (std::size_t k : {0u, 1u}) {
            window->profile().listPositions[k] = {0, 0, 1, 0, 1, 1};
        }
        window->channelGrid->refresh();
    }

    // The main window active and its grid taking the keys.
    void focusGrid() {
        activate(window.get());
        window->channelGrid->setFocus();
    }

    // The current cell moves to the channel by the keyboard alone.
    void goToChannel(int channel) {
        while (window->channelGrid->currentRow() > channel) {
            press(Qt::Key_Up);
        }
        while (window->channelGrid->currentRow() < channel) {
            press(Qt::Key_Down);
        }
    }

    void setClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    QString clipboard() const { return QGuiApplication::clipboard()->text(); }

    QUndoStack& stack() { return window->history().stack(); }

    QString cell(int row, int column) const {
        return window->channelGrid->item(row, column)->text();
    }
    const model::ChannelRecord& channel(int number) const {
        return window->profile().channels[static_cast<std::size_t>(number - 1)];
    }

    // Every view shows the profile: each cell of the grid, the function settings, the band, and
    // the dialogs that exist.
    void expectViewsShowTheProfile() {
        const model::RadioProfile& profile = window->profile();
        const i18n::Language language = i18n::currentLanguage();
        for (int row = 1; row <= model::kChannelCount; ++row) {
            for (int column = 1; column <= static_cast<int>(Column::ScanAdd); ++column) {
                EXPECT_EQ(cell(row, column),
                          QString::fromStdString(cellTextOf(profile.channels[row - 1],
                                                            static_cast<Column>(column), language)))
                    << "cell " << row << "," << column;
            }
        }
        const FunctionSettingsGroup& group = *window->functionSettingsGroup;
        EXPECT_EQ(group.squelchLevelList->currentIndex(), profile.functionSettings.squelchLevel);
        EXPECT_EQ(group.txTimeoutList->currentIndex(), profile.functionSettings.txTimeout);
        EXPECT_EQ(group.cancelOperationBox->isChecked(),
                  profile.functionSettings.cancelOperation != 0);
        EXPECT_EQ(window->bandGroup->bandList->currentIndex(), profile.band);
        if (const KeySettingDialog* keys = window->keySettingDialog()) {
            EXPECT_EQ(keys->pf1List->currentIndex(), profile.keyAssignments.pf1Function);
        }
        if (const EmbeddedInfoDialog* info = window->embeddedInfoDialog()) {
            EXPECT_EQ(info->line1Box->text().toStdString(), profile.embeddedInfo.line1);
        }
    }
};

}  // namespace qm310::ui::test
