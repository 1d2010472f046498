// The test-frequency dialog through its grid: the layout, editing on entering a cell, the raster
// of typed frequencies, the refused transmit edit, OK with its 1000 MHz check, and Cancel.
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "i18n/message_catalog.h"
#include "ui/common/twips.h"
#include "ui/dialogs/dialog_harness.h"
#include "ui/dialogs/test_frequency_dialog.h"

namespace qm310::ui::test {
namespace {

// Drives the test-frequency dialog through real clicks and keys. The fixture puts two rows into
// the shared profile, builds the dialog over it and keeps a pointer to its grid. Typed text passes
// from a cell editor into the grid, where it is snapped to the raster, and reaches the profile
// when OK is pressed and accepted. Cancel and the close box hide the dialog with the grid as it
// was, and refreshFromProfile carries values the other way. Grid row 0 holds the headings, so grid
// row n belongs to testFrequencies[n - 1].
constexpr int kRx = TestFrequencyDialog::kReceiveColumn;
constexpr int kTx = TestFrequencyDialog::kTransmitColumn;

class TestFrequencyDialogTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The profile is filled before the dialog is built, so the first display already has these
        // rows. Entry 0 becomes grid row 1 with two different frequencies, and entry 15 becomes
        // row 16 with a receive frequency and no transmit frequency.
        profile.testFrequencies[0] = {"438.12500", "438.13750"};
        profile.testFrequencies[15] = {"145.50000", ""};
        dialog = std::make_unique<TestFrequencyDialog>(profile);
        showActive(dialog.get());
        grid = dialog->frequencyGrid;
    }
    void TearDown() override {
        // The dialog has to go before the base class tears down. Left to the destructor it would
        // live on after DialogTest::TearDown, because the fixture's members are destroyed later
        // than that call.
        dialog.reset();
        DialogTest::TearDown();
    }

    QString cell(int row, int column) const { return dialog->cellText(row, column); }

    std::unique_ptr<TestFrequencyDialog> dialog;
    // Borrowed from the dialog, so it must not be used once the dialog has been reset.
    QTableWidget* grid = nullptr;
};

TEST_F(TestFrequencyDialogTest, TheGridHasItsHeadersRowNumbersAndDesignedCells) {
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("测试频率"));
    // One heading row and sixteen numbered rows; the heading is an ordinary cell at row 0, not a
    // header view.
    ASSERT_EQ(grid->rowCount(), 17);
    ASSERT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(cell(0, 0), QString::fromUtf8("频道"));
    EXPECT_EQ(cell(0, 1), QString::fromUtf8("接收频率"));
    EXPECT_EQ(cell(0, 2), QString::fromUtf8("发射频率"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("01"));
    EXPECT_EQ(cell(16, 0), QStringLiteral("16"));
    // Sizes are given in twips, 1440 to the inch, and converted for this dialog, so the expected
    // pixel widths follow its resolution. 900 twips is 0.625 inch.
    EXPECT_EQ(grid->columnWidth(0), twips(dialog.get(), 900));
    EXPECT_EQ(grid->columnWidth(1), twips(dialog.get(), 1530));
    EXPECT_EQ(grid->columnWidth(2), twips(dialog.get(), 1530));
    EXPECT_EQ(grid->rowHeight(9), twips(dialog.get(), 300));
    EXPECT_EQ(grid->item(5, 2)->textAlignment(), static_cast<int>(Qt::AlignCenter));
    EXPECT_EQ(cell(1, kRx), QStringLiteral("438.12500"));
    EXPECT_EQ(cell(1, kTx), QStringLiteral("438.13750"));
    EXPECT_EQ(cell(16, kRx), QStringLiteral("145.50000"));
    EXPECT_EQ(cell(16, kTx), QString());
    // Every cell stands inside the grid: nothing to scroll.
    const QRect last = grid->visualRect(grid->model()->index(16, 2));
    EXPECT_TRUE(grid->viewport()->rect().contains(last)) << last.bottom();
}

TEST_F(TestFrequencyDialogTest, EnteringACellOpensItsEditorAtOnce) {
    clickCell(grid, 3, kRx);
    QLineEdit* editor = openCellEditor(grid);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->hasFocus());
    // Tab moves on to the next cell, which opens its own editor.
    QTest::keyClicks(editor, QStringLiteral("439"));
    // Tab does three things in one step: it stores 439 in the receive cell, fills the transmit
    // cell of this empty row with the same value, and moves on. The transmit editor can open only
    // because the row now has a receive frequency. Pending events are run before the checks so
    // that the move is finished.
    QTest::keyClick(editor, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->currentRow(), 3);
    EXPECT_EQ(grid->currentColumn(), kTx);
    EXPECT_NE(openCellEditor(grid), nullptr);
    EXPECT_EQ(cell(3, kRx), QStringLiteral("439.00000"));
    EXPECT_EQ(cell(3, kTx), QStringLiteral("439.00000"));
    // The fixed cells never take an edit.
    clickCell(grid, 5, 0);
    clickCell(grid, 0, kRx);
    EXPECT_EQ(cell(5, 0), QStringLiteral("05"));
    EXPECT_EQ(cell(0, kRx), QString::fromUtf8("接收频率"));
}

struct ReceiveExample {
    const char* typed;
    const char* shown;
};

class ReceiveExamples : public TestFrequencyDialogTest,
                        public ::testing::WithParamInterface<ReceiveExample> {};

TEST_P(ReceiveExamples, ATypedReceiveFrequencyFillsBothColumnsOnTheRaster) {
    typeIntoCell(grid, 4, kRx, QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(cell(4, kRx), QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(cell(4, kTx), QString::fromUtf8(GetParam().shown));
}

// The raster results equal the higher of the 5 kHz and 6.25 kHz steps at or below the typed value.
// For 438.1234 these are 438.12000 and 438.11875, so 438.12000 stays; for 438.134 they are
// 438.13000 and 438.13125, so 438.13125 stays. Text that is no number becomes zero and is not
// refused, and the grid shows 36.5 without a leading zero.
INSTANTIATE_TEST_SUITE_P(Cases, ReceiveExamples,
                         ::testing::Values(ReceiveExample{"438.1234", "438.12000"},
                                           ReceiveExample{"438.134", "438.13125"},
                                           ReceiveExample{"abc", "0.00000"},
                                           ReceiveExample{"36.5", "36.50000"}));

// The receive frequency chooses the step for the transmit cell. 438.125 is a multiple of both
// steps and 6.25 kHz wins, so 438.124 falls to 438.11875. 438.12 is a multiple of 5 kHz alone, so
// the same typed text falls to 438.12000.
TEST_F(TestFrequencyDialogTest, ATransmitFrequencyFollowsTheRasterOfItsReceiveFrequency) {
    typeIntoCell(grid, 2, kRx, QStringLiteral("438.125"));
    typeIntoCell(grid, 2, kTx, QStringLiteral("438.124"));
    EXPECT_EQ(cell(2, kTx), QStringLiteral("438.11875"));

    typeIntoCell(grid, 3, kRx, QStringLiteral("438.12"));
    typeIntoCell(grid, 3, kTx, QStringLiteral("438.124"));
    EXPECT_EQ(cell(3, kTx), QStringLiteral("438.12000"));
}

TEST_F(TestFrequencyDialogTest, ATransmitCellWithoutReceiveFrequencyIsNotEdited) {
    clickCell(grid, 6, kTx);
    EXPECT_EQ(openCellEditor(grid), nullptr);
    // Typing on the grid is a second way in besides the click, so it must be refused as well while
    // the row has no receive frequency.
    QTest::keyClicks(grid, QStringLiteral("438.125"));
    QCoreApplication::processEvents();
    EXPECT_EQ(openCellEditor(grid), nullptr);
    EXPECT_EQ(cell(6, kTx), QString());
}

TEST_F(TestFrequencyDialogTest, EmptyingTheReceiveEmptiesTheTransmitAndAnEmptyTransmitCopies) {
    // Row 1 starts with a transmit frequency of its own, 438.13750, so the empty cell below shows
    // that it was cleared along with the receive cell.
    typeIntoCell(grid, 1, kRx, QString());
    EXPECT_EQ(cell(1, kRx), QString());
    EXPECT_EQ(cell(1, kTx), QString());

    typeIntoCell(grid, 16, kTx, QStringLiteral("145.6"));
    EXPECT_EQ(cell(16, kTx), QStringLiteral("145.60000"));
    // With a receive frequency present the transmit cell cannot stay empty: emptying it brings
    // back 145.50000 in place of the typed 145.6.
    typeIntoCell(grid, 16, kTx, QString());
    EXPECT_EQ(cell(16, kTx), QStringLiteral("145.50000"));
}

TEST_F(TestFrequencyDialogTest, PassingThroughACellChangesNothing) {
    // Row 1 holds a transmit frequency of its own; entering and leaving the receive cell keeps it.
    clickCell(grid, 1, kRx);
    ASSERT_NE(openCellEditor(grid), nullptr);
    // Return ends the edit with the text unchanged. If that counted as a new receive frequency,
    // the transmit cell would be overwritten with 438.12500.
    QTest::keyClick(openCellEditor(grid), Qt::Key_Return);
    QCoreApplication::processEvents();
    clickCell(grid, 2, kRx);
    EXPECT_EQ(cell(1, kRx), QStringLiteral("438.12500"));
    EXPECT_EQ(cell(1, kTx), QStringLiteral("438.13750"));
}

TEST_F(TestFrequencyDialogTest, OkStoresEveryRowWithThreeIntegerDigits) {
    const model::RadioProfile before = profile;
    // These rows give values with fewer than three integer digits. The grid shows 0.00000 and
    // 98.00000, and padding to 000.00000 and 098.00000 takes place on the way into the profile.
    typeIntoCell(grid, 2, kRx, QStringLiteral("abc"));
    typeIntoCell(grid, 3, kRx, QStringLiteral("99.99"));
    typeIntoCell(grid, 3, kTx, QStringLiteral("98"));
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);

    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(cell(2, kRx), QStringLiteral("0.00000"));  // the grid keeps the short form
    const model::TestFrequencyTable& stored = profile.testFrequencies;
    EXPECT_EQ(stored[0], (model::TestFrequencyPair{"438.12500", "438.13750"}));
    EXPECT_EQ(stored[1], (model::TestFrequencyPair{"000.00000", "000.00000"}));
    EXPECT_EQ(stored[2], (model::TestFrequencyPair{"099.99000", "098.00000"}));
    EXPECT_EQ(stored[3], (model::TestFrequencyPair{}));
    EXPECT_EQ(stored[15], (model::TestFrequencyPair{"145.50000", ""}));
    // Putting the old test frequencies back into a copy leaves any other change made by OK as the
    // sole possible difference.
    model::RadioProfile others = profile;
    others.testFrequencies = before.testFrequencies;
    EXPECT_EQ(others, before);
}

// Test rows read from a radio with hex letters in place of digits go back as they came, left
// alone or copied into the transmit cell; a typed transmit frequency takes its raster from them.
TEST_F(TestFrequencyDialogTest, OkStoresARadiosHexLettersAsTheyCame) {
    profile.testFrequencies[4] = {"4A8.1B500", "43F.0000C"};
    profile.testFrequencies[5] = {"438.12A00", "438.00000"};
    profile.testFrequencies[6] = {"438.1A500", "438.00000"};
    dialog->refreshFromProfile();
    // Emptying the transmit cell copies the receive text of row 6 character by character, with its
    // letter A.
    typeIntoCell(grid, 6, kTx, QString());
    typeIntoCell(grid, 7, kTx, QStringLiteral("438.124"));
    EXPECT_EQ(cell(6, kTx), QStringLiteral("438.12A00"));
    EXPECT_EQ(cell(7, kTx), QStringLiteral("438.11875"));  // 438.1 lies on the 6.25 kHz raster
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);

    EXPECT_TRUE(boxes.empty());
    const model::TestFrequencyTable& stored = profile.testFrequencies;
    EXPECT_EQ(stored[4], (model::TestFrequencyPair{"4A8.1B500", "43F.0000C"}));
    EXPECT_EQ(stored[5], (model::TestFrequencyPair{"438.12A00", "438.12A00"}));
    EXPECT_EQ(stored[6], (model::TestFrequencyPair{"438.1A500", "438.11875"}));
}

TEST_F(TestFrequencyDialogTest, OkRefusesAThousandMegahertzNamingTheRowAndStoresNothing) {
    const model::TestFrequencyTable before = profile.testFrequencies;
    typeIntoCell(grid, 2, kRx, QStringLiteral("438.125"));
    // The limit is not applied while typing: the cell takes 1000.00000, and OK is what refuses it.
    typeIntoCell(grid, 12, kRx, QStringLiteral("1000"));
    ASSERT_EQ(cell(12, kRx), QStringLiteral("1000.00000"));
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);

    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, QString::fromUtf8("第12行的测试频率必须小于1000MHz，请重输！"));
    EXPECT_EQ(boxes[0].style, ui::MsgBoxStyle::Ok);
    EXPECT_TRUE(dialog->isVisible());
    // Row 2 holds a valid new frequency, yet it is not stored either. The check must cover the
    // whole grid before the first row is written.
    EXPECT_EQ(profile.testFrequencies, before);
    // Both cells of row 12 hold 1000.00000, so landing on the receive column shows that it is
    // reported ahead of the transmit column.
    EXPECT_EQ(grid->currentRow(), 12);
    EXPECT_EQ(grid->currentColumn(), kRx);
    EXPECT_NE(openCellEditor(grid), nullptr);

    // Put right, the whole grid is stored.
    typeIntoCell(grid, 12, kRx, QStringLiteral("999.99"));
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    EXPECT_EQ(boxes.size(), 1U);
    EXPECT_EQ(profile.testFrequencies[11].rxFrequency.text(), "999.99000");
    EXPECT_EQ(profile.testFrequencies[1].rxFrequency.text(), "438.12500");
}

TEST_F(TestFrequencyDialogTest, TheRefusalNamesTheRowInEnglishToo) {
    i18n::setLanguageMode(i18n::Language::English);
    typeIntoCell(grid, 5, kRx, QStringLiteral("438.125"));
    // The receive frequency of this row is in range, so the refusal has to point to the transmit
    // cell.
    typeIntoCell(grid, 5, kTx, QStringLiteral("1234.5"));
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("The test frequency in row 05 must be below 1000 MHz, please "
                             "re-enter!"));
    EXPECT_EQ(grid->currentColumn(), kTx);
}

TEST_F(TestFrequencyDialogTest, CancelKeepsTheEditsVisibleAndUnstored) {
    const model::TestFrequencyTable before = profile.testFrequencies;
    typeIntoCell(grid, 7, kRx, QStringLiteral("440"));
    QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(profile.testFrequencies, before);

    showActive(dialog.get());
    EXPECT_EQ(cell(7, kRx), QStringLiteral("440.00000"));
    // An edit still open when the close box is used stays in the grid too.
    clickCell(grid, 8, kRx);
    ASSERT_NE(openCellEditor(grid), nullptr);
    QTest::keyClicks(openCellEditor(grid), QStringLiteral("441"));
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(cell(8, kRx), QStringLiteral("441.00000"));
    EXPECT_EQ(profile.testFrequencies, before);

    showActive(dialog.get());
    // OK stores what earlier, cancelled sessions left in the grid. Row 8 was typed in the receive
    // cell alone and ended by closing, yet its transmit entry is 441.00000 too, so closing runs
    // the normal end of an edit.
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    EXPECT_EQ(profile.testFrequencies[6].rxFrequency.text(), "440.00000");
    EXPECT_EQ(profile.testFrequencies[7].txFrequency.text(), "441.00000");
}

TEST_F(TestFrequencyDialogTest, ARefreshShowsTheDecodedRowsAndDropsAnOpenEdit) {
    clickCell(grid, 9, kRx);
    ASSERT_NE(openCellEditor(grid), nullptr);
    QTest::keyClicks(openCellEditor(grid), QStringLiteral("123"));
    // The profile changes beneath an open editor. The refresh must discard the typed 123, since
    // storing it afterwards would overwrite the 400.00000 just loaded into row 9; the emptied
    // entry 0 must blank row 1.
    profile.testFrequencies[8] = {"400.00000", "401.00000"};
    profile.testFrequencies[0] = {};
    dialog->refreshFromProfile();
    QCoreApplication::processEvents();
    EXPECT_EQ(openCellEditor(grid), nullptr);
    EXPECT_EQ(cell(9, kRx), QStringLiteral("400.00000"));
    EXPECT_EQ(cell(9, kTx), QStringLiteral("401.00000"));
    EXPECT_EQ(cell(1, kRx), QString());
    EXPECT_EQ(cell(1, kTx), QString());
}

}  // namespace
}  // namespace qm310::ui::test
