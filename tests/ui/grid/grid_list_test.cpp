// The four list editors: preselection at the stored position, a choice, and leaving without one.
#include <QWheelEvent>

#include "ui/grid/grid_harness.h"

namespace qm310::ui::test {
namespace {

class GridListTest : public GridTest {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        // Storing a frequency fills the other columns with defaults. Their positions 1, 0, 1, 1
        // are the stored positions that the list cases below expect.
        enterFrequency(2, Column::RxFrequency, "438");  // high, off, wide, scanned
    }
};

struct ListCase {
    Column column;
    int storedPosition;
    const char* shown;
    const char* chosen;  // the other entry, chosen with one arrow key
};
// GoogleTest finds this overload by argument type and names the column in a failure message
// instead of dumping the bytes of the struct.
void PrintTo(const ListCase& c, std::ostream* out) {
    *out << "column " << static_cast<int>(c.column);
}

class GridListChoiceTest : public GridListTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(GridListChoiceTest, OpensAtTheStoredPositionAndStoresAChoice) {
    const ListCase& c = GetParam();
    clickCell(2, c.column);
    QComboBox* list = listEditor(c.column);
    ASSERT_TRUE(list->isVisible());
    EXPECT_TRUE(list->view()->isVisible());
    EXPECT_EQ(list->currentIndex(), c.storedPosition);
    EXPECT_EQ(list->currentText(), QString::fromUtf8(c.shown));
    const QRect cellRect = grid->visualRect(grid->model()->index(2, static_cast<int>(c.column)));
    // Only the corner and the width must match the cell; the height of the combo box is left open.
    EXPECT_EQ(list->geometry().topLeft(), cellRect.topLeft());
    EXPECT_EQ(list->width(), cellRect.width());

    // Each list has two entries, so the key must point at the other one: Up from position 1, Down
    // from position 0. The new position is therefore 1 minus the old.
    press(c.storedPosition == 1 ? Qt::Key_Up : Qt::Key_Down);
    press(Qt::Key_Return);
    const int chosen = 1 - c.storedPosition;
    EXPECT_EQ(cell(2, c.column), QString::fromUtf8(c.chosen));
    EXPECT_EQ(positionOf(positions(2), c.column), chosen);
    // The record is checked apart from the cell, so a choice that only changed the shown text
    // would fail here.
    EXPECT_EQ(cellTextOf(channel(2), c.column, i18n::Language::Chinese), c.chosen);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(gridHasFocus());
}

INSTANTIATE_TEST_SUITE_P(Columns, GridListChoiceTest,
                         ::testing::Values(ListCase{Column::Power, 1, "高", "低"},
                                           ListCase{Column::BusyLockout, 0, "关闭", "载波"},
                                           ListCase{Column::Bandwidth, 1, "宽带", "窄带"},
                                           ListCase{Column::ScanAdd, 1, "有", "无"}));

TEST_F(GridListTest, ChoosingTheShownEntryStoresIt) {
    clickCell(2, Column::Power);
    // Enter without an arrow key still counts as a choice, even though the value stays the same,
    // and it ends the edit.
    press(Qt::Key_Return);
    EXPECT_EQ(channel(2).power, model::Power::High);
    EXPECT_FALSE(grid->isEditing());
}

TEST_F(GridListTest, LeavingWithoutAChoiceChangesNothing) {
    clickCell(2, Column::Power);
    press(Qt::Key_Escape);  // closes the list, the editor stays
    ASSERT_TRUE(listEditor(Column::Power)->isVisible());
    // The click moves the focus to the other input, which closes the editor without storing.
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_FALSE(listEditor(Column::Power)->isVisible());
    EXPECT_EQ(channel(2).power, model::Power::High);
    EXPECT_EQ(positions(2).power, 1);
}

TEST_F(GridListTest, ArrowsOnAClosedListOpenItInsteadOfChoosing) {
    clickCell(2, Column::Bandwidth);
    press(Qt::Key_Escape);
    // A plain QComboBox would change its entry on this key. Here the key only opens the list, so a
    // stored value cannot change unseen.
    press(Qt::Key_Down);
    EXPECT_TRUE(listEditor(Column::Bandwidth)->view()->isVisible());
    EXPECT_EQ(channel(2).bandwidth, model::Bandwidth::Wide);
}

TEST_F(GridListTest, TheWheelOverAClosedListChoosesNothing) {
    clickCell(2, Column::Power);
    press(Qt::Key_Escape);
    QComboBox* list = listEditor(Column::Power);
    const QPointF centre = list->rect().center();
    // A delta of 120 is one wheel notch upwards, which on a plain QComboBox selects the previous
    // entry. Power stands at position 1, so there is an entry 0 to move to and the check can fail.
    QWheelEvent wheel(centre, list->mapToGlobal(centre), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(channel(2).power, model::Power::High);
    EXPECT_TRUE(list->isVisible());
}

TEST_F(GridListTest, OneEditorAtATime) {
    clickCell(2, Column::Power);
    // The first list is left without a choice. Opening the next editor must close it and keep its
    // value, whether that next one is another list or the frequency editor.
    clickCell(2, Column::ScanAdd);
    EXPECT_FALSE(listEditor(Column::Power)->isVisible());
    EXPECT_TRUE(listEditor(Column::ScanAdd)->isVisible());
    EXPECT_EQ(channel(2).power, model::Power::High);
    clickCell(2, Column::TxFrequency);
    EXPECT_FALSE(listEditor(Column::ScanAdd)->isVisible());
    EXPECT_TRUE(grid->frequencyEditor->isVisible());
    EXPECT_FALSE(grid->toneEditor->isVisible());
}

}  // namespace
}  // namespace qm310::ui::test
