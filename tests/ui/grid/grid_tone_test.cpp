// The tone editor over the RX and TX tone cells: the list, typed CTCSS tones and DCS codes.
#include "ui/grid/grid_harness.h"

namespace qm310::ui::test {
namespace {

class GridToneTest : public GridTest {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        // The tone tests work on a filled channel, so a frequency is stored first; its tones start
        // as off.
        enterFrequency(1, Column::RxFrequency, "438");
    }
};

TEST_F(GridToneTest, OpensTheListOverTheCell) {
    clickCell(1, Column::TxTone);
    ASSERT_TRUE(grid->toneEditor->isVisible());
    EXPECT_TRUE(grid->toneEditor->view()->isVisible());
    // Entry 0 is off, the tones run from 67.0 at 1 to 254.1 at 50 and the codes from D023N at 51
    // to D754I at 260: 1 + 50 + 210 = 261.
    EXPECT_EQ(grid->toneEditor->count(), 261);
    EXPECT_EQ(grid->toneEditor->currentText(), "关闭");
    EXPECT_EQ(grid->toneEditor->itemText(50), "254.1");
    EXPECT_EQ(grid->toneEditor->itemText(51), "D023N");
    EXPECT_EQ(grid->toneEditor->itemText(260), "D754I");
    const QRect cellRect = grid->visualRect(grid->model()->index(1, 4));
    EXPECT_EQ(grid->toneEditor->geometry().topLeft(), cellRect.topLeft());
    EXPECT_EQ(grid->toneEditor->width(), cellRect.width());
    EXPECT_EQ(grid->editedColumn(), Column::TxTone);
}

TEST_F(GridToneTest, LowerCaseLettersComeOutUpperCase) {
    clickCell(1, Column::RxTone);
    press(Qt::Key_Backspace);
    type("d23n");
    EXPECT_EQ(grid->toneEditor->currentText(), "D23N");
    press(Qt::Key_Return);
    // Letters are raised while typing, but the number is padded to three digits only on Enter:
    // "D23N" in the editor becomes "D023N" in the cell.
    EXPECT_EQ(cell(1, Column::RxTone), "D023N");
    EXPECT_EQ(channel(1).rxTone, model::ToneCode::fromText("D023N"));
    EXPECT_EQ(positions(1).rxTone, 0);  // only a choice from the list moves the position
    EXPECT_FALSE(grid->toneEditor->isVisible());
    EXPECT_TRUE(gridHasFocus());
}

TEST_F(GridToneTest, OtherKeysAreDiscarded) {
    clickCell(1, Column::RxTone);
    press(Qt::Key_Backspace);
    // The P, the space, the o and the x are dropped one by one, which leaves 8, 8, the point and
    // 5.
    type("8P8 .o5x");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->toneEditor->currentText(), "88.5");
}

struct TypedTone {
    const char* typed;
    const char* cell;
};
void PrintTo(const TypedTone& c, std::ostream* out) {
    *out << c.typed;
}

class GridTypedToneTest : public GridToneTest, public ::testing::WithParamInterface<TypedTone> {};

// The channel starts with D025N typed on its RX tone and list position 0 (off).
TEST_P(GridTypedToneTest, Stores) {
    // A valid code goes in first so that the two ways to refuse a text can be told apart: D025N
    // afterwards means the old tone was kept, "关闭" means the tone fell back to list position 0.
    enterTone(1, Column::RxTone, "D25N");
    ASSERT_EQ(cell(1, Column::RxTone), "D025N");
    enterTone(1, Column::RxTone, GetParam().typed);
    EXPECT_EQ(cell(1, Column::RxTone), QString::fromUtf8(GetParam().cell));
    EXPECT_EQ(
        QString::fromStdString(cellTextOf(channel(1), Column::RxTone, i18n::Language::Chinese)),
        QString::fromUtf8(GetParam().cell));
}

// A code number above 777 is cut to 777, and extra leading zeros are dropped. An incomplete or
// malformed code keeps the old tone. A tone outside 67.0 to 254.1 falls back to the list position,
// and one inside is rounded to one decimal, so 88.56 gives 88.6.
INSTANTIATE_TEST_SUITE_P(Rules, GridTypedToneTest,
                         ::testing::Values(TypedTone{"D778N", "D777N"}, TypedTone{"D777I", "D777I"},
                                           TypedTone{"D", "D025N"}, TypedTone{"D23", "D025N"},
                                           TypedTone{"D1.5N", "D025N"},
                                           TypedTone{"D0023N", "D023N"}, TypedTone{"66.9", "关闭"},
                                           TypedTone{"254.2", "关闭"}, TypedTone{"67", "67.0"},
                                           TypedTone{"254.1", "254.1"},
                                           TypedTone{"88.56", "88.6"}));

TEST_F(GridToneTest, AnOutOfRangeToneReturnsToTheToneChosenLast) {
    clickCell(1, Column::TxTone);
    // The list opens at entry 0, so nine steps down reach entry 9, which is 88.5.
    for (int k = 0; k < 9; ++k) {
        press(Qt::Key_Down);  // in the open list: off, 67.0 ... 88.5
    }
    press(Qt::Key_Return);
    ASSERT_EQ(cell(1, Column::TxTone), "88.5");
    ASSERT_EQ(positions(1).txTone, 9);
    enterTone(1, Column::TxTone, "100");
    ASSERT_EQ(cell(1, Column::TxTone), "100.0");
    // 300 is above 254.1, so the entry at the stored position comes back. Typing 100 did not move
    // that position from 9, hence the result is 88.5 and not the later 100.0.
    enterTone(1, Column::TxTone, "300");
    EXPECT_EQ(cell(1, Column::TxTone), "88.5");
    EXPECT_EQ(positions(1).txTone, 9);
}

TEST_F(GridToneTest, AChoiceFromTheListStoresTheEntryAndItsPosition) {
    clickCell(1, Column::TxTone);
    press(Qt::Key_End);
    press(Qt::Key_Return);
    EXPECT_EQ(cell(1, Column::TxTone), "D754I");
    EXPECT_EQ(channel(1).txTone, model::ToneCode::fromText("D754I"));
    EXPECT_EQ(positions(1).txTone, 260);
    EXPECT_FALSE(grid->toneEditor->isVisible());
    EXPECT_TRUE(gridHasFocus());

    // Reopened, the list shows the stored entry.
    clickCell(1, Column::TxTone);
    // The editor reopens at the stored position, so the Home key below has a real distance to
    // travel back to off.
    EXPECT_EQ(grid->toneEditor->currentIndex(), 260);
    press(Qt::Key_Home);
    press(Qt::Key_Return);
    EXPECT_EQ(cell(1, Column::TxTone), "关闭");
    EXPECT_TRUE(channel(1).txTone.isOff());
    EXPECT_EQ(positions(1).txTone, 0);
}

TEST_F(GridToneTest, TypingIntoTheOpenListTypesIntoTheText) {
    clickCell(1, Column::RxTone);
    // The list must be open here, because the test is about keys that reach the popup and not the
    // text field.
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    type("7");  // replaces the selected text and closes the list
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    type("1.9");
    press(Qt::Key_Return);
    EXPECT_EQ(cell(1, Column::RxTone), "71.9");
    EXPECT_EQ(positions(1).rxTone, 0);
}

TEST_F(GridToneTest, LeavingTheOffEntryAsItIsChangesNothing) {
    clickCell(1, Column::RxTone);
    press(Qt::Key_Escape);  // closes the list
    ASSERT_TRUE(grid->toneEditor->isVisible());
    // Leaving by a click elsewhere ends the edit with the off entry still in the text, and the
    // tone must stay off.
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_FALSE(grid->toneEditor->isVisible());
    EXPECT_TRUE(channel(1).rxTone.isOff());
}

TEST_F(GridToneTest, EscapeClosesTheEditorWithoutStoring) {
    // A tone other than off is stored first, so that both a stored "100" and a lost tone would
    // show at the end.
    enterTone(1, Column::RxTone, "D23N");
    clickCell(1, Column::RxTone);
    press(Qt::Key_Escape);  // closes the list
    press(Qt::Key_Backspace);
    type("100");
    // With the list already closed, this second Escape ends the edit and drops the typed "100".
    press(Qt::Key_Escape);
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(cell(1, Column::RxTone), "D023N");
    EXPECT_TRUE(gridHasFocus());
}

}  // namespace
}  // namespace qm310::ui::test
