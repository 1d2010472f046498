// The frequency editor over the RX and TX cells: opening, key filter, band test, new-channel
// defaults, deleting a channel and the ways an edit ends.
#include <QClipboard>

#include "ui/grid/grid_harness.h"

namespace qm310::ui::test {
namespace {

// Exercises the frequency editor that the channel table lays over its RX and TX cells. A click
// first ends an edit that is still open, then opens the editor on the clicked cell, or on the RX
// cell if the channel is empty. Enter, Tab, a click elsewhere and commitEdit all store: the text
// is parsed, tested against the band, snapped to the raster and written to the channel, while
// Escape drops it. Refusals outside the band are collected in boxes, and the focus is expected
// back on the grid after most endings.
TEST_F(GridTest, AnyCellOfAnEmptyChannelOpensItsRxFrequency) {
    for (Column column : {Column::RxTone, Column::TxFrequency, Column::Power, Column::ScanAdd}) {
        clickCell(7, column);
        ASSERT_TRUE(grid->frequencyEditor->isVisible()) << static_cast<int>(column);
        EXPECT_EQ(grid->editedRow(), 7);
        EXPECT_EQ(grid->editedColumn(), Column::RxFrequency);
        EXPECT_EQ(grid->currentColumn(), 1);
        EXPECT_EQ(grid->frequencyEditor->geometry(), grid->visualRect(grid->model()->index(7, 1)));
        EXPECT_EQ(QApplication::focusWidget(), grid->frequencyEditor);
        // Closes the editor with nothing stored, so channel 7 is still empty when the next column
        // is tried.
        press(Qt::Key_Escape);
    }
}

TEST_F(GridTest, TheFrequencyEditorIsLightYellowAndHoldsNineCharacters) {
    EXPECT_EQ(grid->frequencyEditor->palette().color(QPalette::Base), QColor(255, 255, 192));
    clickCell(1, Column::RxFrequency);
    // Eleven characters are typed and the last two are dropped, which leaves five decimals after a
    // three-digit megahertz value.
    type("438.1234567");
    EXPECT_EQ(grid->frequencyEditor->text(), "438.12345");
}

TEST_F(GridTest, ANewChannelGetsItsDefaults) {
    // The raster takes the higher of the 5 kHz and 6.25 kHz steps at or below the value: 438.12000
    // and 438.11875 here, so 438.12000 is stored. An empty channel gets the same value as its TX
    // frequency.
    enterFrequency(3, Column::RxFrequency, "438.12345");
    EXPECT_EQ(channel(3).rxFrequency.text(), "438.12000");
    EXPECT_EQ(channel(3).txFrequency.text(), "438.12000");
    EXPECT_TRUE(channel(3).rxTone.isOff());
    EXPECT_TRUE(channel(3).txTone.isOff());
    EXPECT_EQ(channel(3).power, model::Power::High);
    EXPECT_EQ(channel(3).busyLockout, model::BusyLockout::Off);
    EXPECT_EQ(channel(3).bandwidth, model::Bandwidth::Wide);
    EXPECT_EQ(channel(3).scanAdd, model::ScanAdd::Yes);
    // The positions are kept beside the values, and both must be set, since an open list starts
    // from its position.
    EXPECT_EQ(positions(3), (model::ListPositions{0, 0, 1, 0, 1, 1}));
    const char* cells[] = {"438.12000", "关闭", "438.12000", "关闭", "高", "关闭", "宽带", "有"};
    for (int column = 1; column <= 8; ++column) {
        EXPECT_EQ(cell(3, static_cast<Column>(column)), QString::fromUtf8(cells[column - 1]));
    }
    // Enter hands the focus back to the grid and inserts nothing.
    EXPECT_FALSE(grid->frequencyEditor->isVisible());
    EXPECT_TRUE(gridHasFocus());
}

struct BandCase {
    const char* typed;
    const char* stored;  // empty: refused with the message
};
void PrintTo(const BandCase& c, std::ostream* out) {
    *out << c.typed;
}

class GridBandTest : public GridTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(GridBandTest, Band400To480) {
    // A stored frequency comes first, so that a refused entry can be seen to leave the old value
    // in both the channel and the cell.
    enterFrequency(1, Column::RxFrequency, "438");
    const BandCase& c = GetParam();
    enterFrequency(1, Column::RxFrequency, c.typed);
    if (*c.stored != '\0') {
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(channel(1).rxFrequency.text(), c.stored);
        EXPECT_EQ(cell(1, Column::RxFrequency), c.stored);
    } else {
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, "超出频段范围");
        EXPECT_EQ(boxes[0].style, 0);
        EXPECT_EQ(boxes[0].title, "QM310 Radio Software");
        EXPECT_EQ(boxes[0].buttons, QStringList{"确定"});
        EXPECT_EQ(channel(1).rxFrequency.text(), "438.00000");
        EXPECT_EQ(cell(1, Column::RxFrequency), "438.00000");
    }
    EXPECT_FALSE(grid->frequencyEditor->isVisible());
    EXPECT_TRUE(gridHasFocus());
}

INSTANTIATE_TEST_SUITE_P(Edges, GridBandTest,
                         ::testing::Values(BandCase{"400", "400.00000"},
                                           BandCase{"479.99999", "479.99500"},
                                           BandCase{"438.12600", "438.12500"},
                                           BandCase{"438.134", "438.13125"},
                                           BandCase{"438.00001", "438.00000"}, BandCase{"480", ""},
                                           BandCase{"399.99999", ""}, BandCase{"1", ""}));

TEST_F(GridTest, TheBandMessageSpeaksTheLanguage) {
    i18n::setLanguageMode(i18n::Language::English);
    enterFrequency(1, Column::RxFrequency, "500");
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, "Beyond the frequency range");
    EXPECT_EQ(boxes[0].buttons, QStringList{"OK"});
    EXPECT_TRUE(channel(1).isEmpty());
}

TEST_F(GridTest, BandLimitsDecideWhatIsAccepted) {
    // 438 is accepted under the usual limits and must now fail, and 174 fails as the excluded
    // upper edge. That makes the two messages counted at the end.
    grid->setBandLimits(136, 174);
    EXPECT_EQ(grid->bandLimits(), std::make_pair(136, 174));
    enterFrequency(1, Column::RxFrequency, "136");
    enterFrequency(2, Column::RxFrequency, "174");
    enterFrequency(3, Column::RxFrequency, "438");
    EXPECT_EQ(channel(1).rxFrequency.text(), "136.00000");
    EXPECT_TRUE(channel(2).isEmpty());
    EXPECT_TRUE(channel(3).isEmpty());
    EXPECT_EQ(boxes.size(), 2U);
}

TEST_F(GridTest, ANewRxFrequencyKeepsTheTxFrequencyAndTheRest) {
    enterFrequency(2, Column::RxFrequency, "438");
    enterFrequency(2, Column::TxFrequency, "440.5");
    clickCell(2, Column::Power);
    press(Qt::Key_Up);  // the list is open on "高": choose "低"
    press(Qt::Key_Return);
    ASSERT_EQ(channel(2).power, model::Power::Low);

    // The channel is no longer empty, so this is a change and not a creation. Neither the defaults
    // nor the copy into the TX frequency may be applied again.
    enterFrequency(2, Column::RxFrequency, "450");
    EXPECT_EQ(channel(2).rxFrequency.text(), "450.00000");
    EXPECT_EQ(channel(2).txFrequency.text(), "440.50000");
    EXPECT_EQ(channel(2).power, model::Power::Low);
    EXPECT_EQ(positions(2).power, 0);
}

TEST_F(GridTest, EmptyingTheRxFrequencyDeletesTheChannel) {
    enterFrequency(4, Column::RxFrequency, "438");
    // Gives the channel a position other than the one it was created with, so the check below
    // shows that deleting resets the positions too.
    positions(4).rxTone = 9;
    clickCell(4, Column::RxFrequency);
    // The editor opens with its text selected, so a single Delete empties it.
    press(Qt::Key_Delete);
    press(Qt::Key_Return);
    EXPECT_EQ(channel(4), model::ChannelRecord{});
    EXPECT_EQ(positions(4), model::ListPositions{});
    for (int column = 1; column <= 8; ++column) {
        EXPECT_TRUE(cell(4, static_cast<Column>(column)).isEmpty());
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GridTest, EmptyingTheTxFrequencyChangesNothing) {
    enterFrequency(4, Column::RxFrequency, "438");
    clickCell(4, Column::TxFrequency);
    // An empty TX text is not stored and raises no question of deleting the channel; only the RX
    // frequency decides whether a channel exists.
    press(Qt::Key_Backspace);
    press(Qt::Key_Return);
    EXPECT_EQ(channel(4).txFrequency.text(), "438.00000");
    EXPECT_EQ(cell(4, Column::TxFrequency), "438.00000");
}

TEST_F(GridTest, TheKeyFilterDropsEverythingButDigitsAndThePeriod) {
    QApplication::clipboard()->setText("999");
    clickCell(1, Column::RxFrequency);
    // Of these ten characters 4, 3, 8, the period and 1 pass, which gives 438.1. Ctrl+V is dropped
    // by the same filter, otherwise 999 would appear in the text.
    type("4a3 8-.Q1x");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->frequencyEditor->text(), "438.1");
    press(Qt::Key_Backspace);
    EXPECT_EQ(grid->frequencyEditor->text(), "438.");
}

TEST_F(GridTest, APastedTextThatIsNoNumberIsDroppedSilently) {
    enterFrequency(1, Column::RxFrequency, "438");
    QApplication::clipboard()->setText("438.1.2");
    clickCell(1, Column::RxFrequency);
    // This way of pasting does not pass through the key filter, so text with two periods can reach
    // the editor. Storing must therefore cope with text that is no number: it keeps the old value
    // and shows no message, unlike a number outside the band.
    press(Qt::Key_Insert, Qt::ShiftModifier);  // paste over the selected text
    ASSERT_EQ(grid->frequencyEditor->text(), "438.1.2");
    press(Qt::Key_Return);
    EXPECT_EQ(channel(1).rxFrequency.text(), "438.00000");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GridTest, EscapeClosesTheEditorWithoutStoring) {
    enterFrequency(1, Column::RxFrequency, "438");
    clickCell(1, Column::RxFrequency);
    type("450");
    press(Qt::Key_Escape);
    EXPECT_FALSE(grid->isEditing());
    EXPECT_FALSE(grid->frequencyEditor->isVisible());
    EXPECT_EQ(channel(1).rxFrequency.text(), "438.00000");
    EXPECT_TRUE(gridHasFocus());
}

TEST_F(GridTest, LosingTheFocusStores) {
    clickCell(1, Column::RxFrequency);
    type("438");
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_FALSE(grid->frequencyEditor->isVisible());
    EXPECT_EQ(channel(1).rxFrequency.text(), "438.00000");
}

TEST_F(GridTest, AFrequencyRefusedOnLeavingBringsTheFocusBack) {
    clickCell(1, Column::RxFrequency);
    type("500");
    // The click gives the focus to the other widget, which is what starts the storing. After the
    // refusal the focus returns to the grid, but the editor stays closed and the channel stays
    // empty.
    QTest::mouseClick(other, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_TRUE(channel(1).isEmpty());
    EXPECT_FALSE(grid->frequencyEditor->isVisible());
    EXPECT_TRUE(gridHasFocus());
}

TEST_F(GridTest, OpeningAnotherCellStoresTheOpenEditorFirst) {
    enterFrequency(1, Column::RxFrequency, "438");
    clickCell(1, Column::RxFrequency);
    press(Qt::Key_Delete);
    clickCell(1, Column::Power);  // the channel is deleted first, so its RX frequency opens
    EXPECT_TRUE(channel(1).isEmpty());
    EXPECT_EQ(grid->editedColumn(), Column::RxFrequency);
    EXPECT_TRUE(grid->frequencyEditor->isVisible());

    // The RX editor of channel 1 is still open from the click above. Moving to row 2 has to store
    // 440 in channel 1, not in the row just clicked.
    type("440");
    clickCell(2, Column::RxFrequency);
    EXPECT_EQ(channel(1).rxFrequency.text(), "440.00000");
    EXPECT_EQ(grid->editedRow(), 2);
}

TEST_F(GridTest, TabStoresAndMovesOn) {
    clickCell(1, Column::RxFrequency);
    type("438");
    // Tab stores and selects the next cell, the RX tone, but opens no editor there.
    press(Qt::Key_Tab);
    EXPECT_EQ(channel(1).rxFrequency.text(), "438.00000");
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 2);
    EXPECT_TRUE(gridHasFocus());
}

TEST_F(GridTest, CommitEditStoresTheOpenEditor) {
    clickCell(1, Column::RxFrequency);
    type("438");
    // Stores without a key press or a change of focus, for callers that need the channel data up
    // to date.
    grid->commitEdit();
    EXPECT_EQ(channel(1).rxFrequency.text(), "438.00000");
    EXPECT_FALSE(grid->isEditing());
    EXPECT_TRUE(gridHasFocus());  // not handed on to the next widget with the hidden editor
    grid->commitEdit();           // nothing open: nothing happens
    EXPECT_EQ(channel(1).rxFrequency.text(), "438.00000");
}

}  // namespace
}  // namespace qm310::ui::test
