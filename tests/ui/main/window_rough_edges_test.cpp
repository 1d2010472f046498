// Rough edges found when the window was first tried as a new user would: the wheel over closed
// lists, the status text over the last rows, the locked grid's text, the size after a language
// round trip.
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "ui/dialogs/key_setting_dialog.h"
#include "ui/dialogs/optional_functions_dialog.h"
#include "ui/grid/channel_grid.h"
#include "ui/main/band_group.h"
#include "ui/main/function_settings_group.h"
#include "ui/main/main_window_harness.h"

namespace qm310::ui::test {
namespace {

// One notch of the wheel, away from the user, over the middle of the list.
void turnWheel(QWidget* list) {
    const QPointF centre = QRectF(list->rect()).center();
    QWheelEvent wheel(centre, list->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
}

class RoughEdgesTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
    }
};

TEST_F(RoughEdgesTest, TheWheelChangesAListOnlyWhileItHasTheFocus) {
    window->channelGrid->setFocus();
    choose(window->programmingMenu, window->keySettingAction);
    KeySettingDialog& keys = *window->keySettingDialog();
    choose(window->programmingMenu, window->optionalFunctionsAction);
    OptionalFunctionsDialog& optional = *window->optionalFunctionsDialog();
    activate(window.get());
    window->channelGrid->setFocus();
    for (QComboBox* list :
         {window->functionSettingsGroup->squelchLevelList,
          window->functionSettingsGroup->txTimeoutList,
          static_cast<QComboBox*>(window->bandGroup->bandList), keys.pf2List, optional.pttIdList}) {
        SCOPED_TRACE(list->objectName().toStdString());
        const int before = list->currentIndex();
        turnWheel(list);
        EXPECT_EQ(list->currentIndex(), before) << "changed by the wheel in passing";
        EXPECT_FALSE(list->hasFocus()) << "the wheel took the focus";
    }
    EXPECT_TRUE(boxes.empty()) << "the band question came from the wheel";
    EXPECT_FALSE(window->hasUnsavedChanges());

    // With the focus, the wheel moves the list as the arrow keys do: the band asks first.
    window->functionSettingsGroup->squelchLevelList->setFocus();
    turnWheel(window->functionSettingsGroup->squelchLevelList);
    EXPECT_EQ(window->functionSettingsGroup->squelchLevelList->currentIndex(), 5);
    EXPECT_EQ(window->profile().functionSettings.squelchLevel, 5);
    window->bandGroup->bandList->setFocus();
    answers = {ui::Cancel};
    turnWheel(window->bandGroup->bandList);
    EXPECT_EQ(window->bandGroup->bandList->currentIndex(), 0) << "Cancel keeps the band";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, ui::catalogText(i18n::MessageId::BandChangeQuestion));
}

TEST_F(RoughEdgesTest, TheStatusTextHidesTheLastRowsBehindTheWindowsBackground) {
    window->setStatusText(ui::catalogText(i18n::MessageId::CommunicatingStatus));
    const QPoint corner = window->statusLabel->geometry().topLeft() + QPoint(1, 1);
    // The text stands on the window's content, over the table.
    QWidget* central = window->statusLabel->parentWidget();
    const QColor background = window->palette().color(QPalette::Window);
    // Without the text, the grid's last rows are there.
    ASSERT_NE(central->grab().toImage().pixelColor(corner), background);
    window->statusLabel->show();
    EXPECT_EQ(central->grab().toImage().pixelColor(corner), background);
}

// The darkest grey of the cell's pixels: its text, where it has one.
int darkestGrey(ChannelGrid& grid, int row, int column) {
    const QImage image = grid.viewport()->grab().toImage();
    const QRect cell = grid.visualRect(grid.model()->index(row, column)).adjusted(2, 2, -2, -2);
    int darkest = 255;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
    }
    return darkest;
}

TEST_F(RoughEdgesTest, TheLockedGridKeepsItsTextReadableAndShowsTheLock) {
    window->profile().channels[1] = typedChannel("438.12500", "438.12500");
    window->channelGrid->refresh();
    ChannelGrid& grid = *window->channelGrid;
    EXPECT_TRUE(grid.item(0, 0)->icon().isNull());
    const int unlocked = darkestGrey(grid, 2, 1);
    trigger(window->lockAction);
    ASSERT_FALSE(grid.isEnabled());
    // Row 2 is blue: its text is drawn as dark as when the grid takes input.
    EXPECT_EQ(darkestGrey(grid, 2, 1), unlocked);
    EXPECT_LT(unlocked, 96);
    EXPECT_FALSE(grid.item(0, 0)->icon().isNull()) << "no lock shown";
    trigger(window->lockAction);
    EXPECT_TRUE(grid.item(0, 0)->icon().isNull());
}

TEST_F(RoughEdgesTest, ALanguageSwitchKeepsTheSizeAndTheWholeContentInView) {
    // The window system applies a new size when it gets to it: the test waits for it.
    const auto sizeBecomes = [this](QSize size) {
        return QTest::qWaitFor([&] { return window->size() == size; });
    };
    const auto wholeContentShows = [this] {
        QApplication::processEvents();
        return !window->contentArea->horizontalScrollBar()->isVisible() &&
               !window->contentArea->verticalScrollBar()->isVisible();
    };
    const QSize chinese = window->size();
    EXPECT_TRUE(wholeContentShows());
    trigger(window->englishAction);
    EXPECT_TRUE(wholeContentShows()) << "the English texts have room";
    trigger(window->chineseAction);
    EXPECT_TRUE(sizeBecomes(chinese)) << window->width() << " wide";
    EXPECT_TRUE(wholeContentShows());

    // A size the user chose stays through a round trip.
    const QSize chosen = chinese + QSize(60, 40);
    window->resize(chosen);
    ASSERT_TRUE(sizeBecomes(chosen));
    trigger(window->englishAction);
    trigger(window->chineseAction);
    QCoreApplication::processEvents();
    EXPECT_TRUE(sizeBecomes(chosen)) << window->width() << " wide";
}

}  // namespace
}  // namespace qm310::ui::test
