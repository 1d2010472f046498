// A click with the mouse through the window system, as a user's hand makes it: the press opens
// a list editor under the pointer and the release lands on the open list, which must stay open.
#include <QWindow>

#include "ui/grid/grid_harness.h"

namespace qm310::ui::test {
namespace {

class GridMouseTest : public GridTest, public ::testing::WithParamInterface<Column> {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        typeIntoCell(grid, 1, static_cast<int>(Column::RxFrequency), QStringLiteral("438"));
    }

    // Press and release at the centre of the cell, delivered to the window as the platform
    // delivers them: the release goes to whatever popup the press opened.
    void clickThroughTheWindow(int row, Column column) {
        QWindow* window = host->windowHandle();
        const QRect cellRect =
            grid->visualRect(grid->model()->index(row, static_cast<int>(column)));
        const QPoint point = grid->viewport()->mapTo(host.get(), cellRect.center());
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, point);
    }

    QComboBox* editorOf(Column column) const {
        return isToneColumn(column) ? grid->toneEditor : listEditor(column);
    }
};

TEST_P(GridMouseTest, TheListStaysOpenAfterTheClickThatOpenedIt) {
    const Column column = GetParam();
    clickThroughTheWindow(1, column);
    QComboBox* editor = editorOf(column);
    ASSERT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->view()->isVisible()) << "the release closed the list";
    EXPECT_EQ(grid->editedColumn(), column);
    // Nothing was chosen by the release: the cell is as it was.
    EXPECT_EQ(channel(1), typedChannel("438.00000", "438.00000"));
    // The list still takes a choice: the second entry (67.0, or the second word of a list).
    QAbstractItemView* list = editor->view();
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(cell(1, column), editor->itemText(1));
    EXPECT_EQ(positionOf(positions(1), column), 1);
}

INSTANTIATE_TEST_SUITE_P(Columns, GridMouseTest,
                         ::testing::Values(Column::RxTone, Column::TxTone, Column::Power,
                                           Column::ScanAdd),
                         [](const ::testing::TestParamInfo<Column>& info) {
                             return "Column" + std::to_string(static_cast<int>(info.param));
                         });

}  // namespace
}  // namespace qm310::ui::test
