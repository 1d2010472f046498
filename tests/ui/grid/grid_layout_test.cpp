// The channel grid as a table: its size and colours, the fixed header row and number column,
// moving around with the keyboard, the clearing operations and the language switch.
#include <QHeaderView>

#include "ui/grid/grid_harness.h"

namespace qm310::ui::test {
namespace {

// A twip is 1/1440 inch, so at 96 dpi 15 twips make one pixel: 1530 * 96 / 1440.0 = 102. The
// floating divisor keeps the fraction for qRound: 700 twips give 46.67, so 47, where integer
// division would cut it to 46.
int pixels(int twips, int dpi) {
    return qRound(twips * dpi / 1440.0);
}

// A channel as the radio might have held it: off RX tone, typed DCS TX tone, high power.
void fillChannel(model::RadioProfile& profile, int row, const char* rx) {
    // Rows count from 1, because row 0 of the table is the header: channel row 1 is
    // profile.channels[0]. Only the profile is written here, so a test calls refresh() before it
    // reads the cells.
    model::ChannelRecord& c = profile.channels[static_cast<std::size_t>(row - 1)];
    // The result is dereferenced at once, so rx must be a text that fromText accepts.
    c.rxFrequency = *model::Frequency::fromText(rx);
    c.txFrequency = c.rxFrequency;
    c.rxTone = model::ToneCode::off();
    c.txTone = model::ToneCode::fromText("D023N");
    c.power = model::Power::High;
    c.busyLockout = model::BusyLockout::Carrier;
    c.bandwidth = model::Bandwidth::Narrow;
    c.scanAdd = model::ScanAdd::No;
    // The positions agree with the values above: 1 for high and carrier, 0 for narrow and no. Both
    // tone positions are 0 although the TX tone is D023N, as after typing: only a choice from the
    // list moves a tone position.
    profile.listPositions[static_cast<std::size_t>(row - 1)] = {0, 0, 1, 1, 0, 0};
}

TEST_F(GridTest, HasSeventeenRowsOfNineColumnsSizedInTwips) {
    ASSERT_EQ(grid->rowCount(), 17);
    ASSERT_EQ(grid->columnCount(), 9);
    const int twips[] = {700, 1530, 1200, 1530, 1200, 900, 950, 1200, 1200};
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(grid->columnWidth(column), pixels(twips[column], grid->logicalDpiX()));
    }
    for (int row = 0; row < 17; ++row) {
        EXPECT_EQ(grid->rowHeight(row), pixels(300, grid->logicalDpiY()));
    }
    // The literal holds at 96 dpi only, hence the guard. It checks the pixels() helper itself,
    // which the loops above use for their expected values.
    if (grid->logicalDpiX() == 96) {
        EXPECT_EQ(grid->columnWidth(1), 102);  // 1530 / 15
    }
    // Qt's own header views stay hidden because the headings are ordinary cells in row 0 and
    // column 0.
    EXPECT_FALSE(grid->horizontalHeader()->isVisible());
    EXPECT_FALSE(grid->verticalHeader()->isVisible());
}

TEST_F(GridTest, HeaderRowAndNumberColumnInTheLanguage) {
    const char* chinese[] = {"信道", "接收频率", "亚音频",   "发射频率", "亚音频",
                             "功率", "禁发",     "宽\\窄带", "扫描添加"};
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(grid->item(0, column)->text(), QString::fromUtf8(chinese[column]));
    }
    // Channel numbers are padded to two digits: 1 reads "01" and 16 reads "16".
    for (int row = 1; row <= 16; ++row) {
        EXPECT_EQ(grid->item(row, 0)->text(), QString::asprintf("%02d", row));
    }
    i18n::setLanguageMode(i18n::Language::English);
    // The mode has to be set first, since applyLanguage() takes the words of the language in
    // force. The headings need no more than this, while the channel cells are reworded with
    // SetGrid1Text() in the language test below.
    grid->applyLanguage();
    const char* english[] = {"CH",    "RX frequency", "QT/DQT", "TX frequency", "QT/DQT",
                             "Power", "Forbid",       "Band",   "Scan"};
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(grid->item(0, column)->text(), QString::fromUtf8(english[column]));
    }
}

TEST_F(GridTest, EvenChannelsAreBlueAndTheFixedCellsButtonFaced) {
    const QColor blue(192, 192, 255);
    const QColor buttonFace = grid->palette().color(QPalette::Button);
    for (int row = 0; row < 17; ++row) {
        for (int column = 0; column < 9; ++column) {
            const QTableWidgetItem* item = grid->item(row, column);
            EXPECT_EQ(item->textAlignment(), int(Qt::AlignCenter));
            // Row 0 is even by arithmetic but belongs to the header, so it is ruled out first.
            const bool even = row > 0 && row % 2 == 0;
            const bool fixed = row == 0 || column == 0;
            // Even is tested before fixed because blue wins in the number column: cell (2,0) is
            // blue, cell (1,0) has the button colour.
            if (even) {
                EXPECT_EQ(item->background().color(), blue) << row << "," << column;
            } else if (fixed) {
                EXPECT_EQ(item->background().color(), buttonFace) << row << "," << column;
            } else {
                // The style is compared, not the colour: an unset brush still reports a colour, so
                // only NoBrush shows that the cell has no background of its own.
                EXPECT_EQ(item->background().style(), Qt::NoBrush) << row << "," << column;
            }
            // Colour does not decide this: the blue number cells of even channels are fixed too
            // and cannot be selected.
            EXPECT_EQ(bool(item->flags() & Qt::ItemIsSelectable), !fixed);
        }
    }
}

TEST_F(GridTest, ClicksOnTheHeaderRowOrNumberColumnOpenNothing) {
    // The start cell differs from both clicked cells in row and column, so a current cell that
    // wrongly moved would show.
    grid->setCurrentCell(3, 2);
    test::clickCell(grid, 0, 4);
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(grid->currentRow(), 3);
    EXPECT_EQ(grid->currentColumn(), 2);
    // The number column selects its channel as a whole; the column stays.
    test::clickCell(grid, 5, 0);
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(grid->currentRow(), 5);
    EXPECT_EQ(grid->currentColumn(), 2);
    // The result holds channel numbers counted from 1, the same as the table rows, not indexes
    // into profile.channels.
    EXPECT_EQ(grid->selectedChannels(), std::vector<int>{5});
}

TEST_F(GridTest, RightClickOnlyFocusesTheGrid) {
    // SetUp leaves the focus on the grid, so it is moved away first; otherwise the focus check
    // would pass without the click doing anything.
    other->setFocus();
    clickCell(4, Column::RxFrequency, Qt::RightButton);
    EXPECT_FALSE(grid->isEditing());
    EXPECT_TRUE(gridHasFocus());
}

TEST_F(GridTest, ArrowKeysStayInsideTheChannelCells) {
    // Cell (1,1) is the top left channel cell. Up and Left would lead to the header row and number
    // column, which the current cell must not enter.
    grid->setCurrentCell(1, 1);
    press(Qt::Key_Up);
    press(Qt::Key_Left);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 1);
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), 2);
    // Ctrl+End jumps to the last channel cell, (16,8), where Down and Right must then have no
    // effect.
    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid->currentRow(), 16);
    EXPECT_EQ(grid->currentColumn(), 8);
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    EXPECT_EQ(grid->currentRow(), 16);
    EXPECT_EQ(grid->currentColumn(), 8);
    EXPECT_FALSE(grid->isEditing());
}

TEST_F(GridTest, TabWalksTheCellsAndLeavesAfterTheLast) {
    // Column 8 is the last, so Tab goes on to column 1 of the next row and skips the number
    // column. Backtab takes the same step back.
    grid->setCurrentCell(1, 8);
    press(Qt::Key_Tab);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), 1);
    press(Qt::Key_Backtab);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 8);
    // After the last cell Tab is no longer kept by the grid and the focus passes to the next
    // input, so the table does not trap the keyboard.
    grid->setCurrentCell(16, 8);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), other);
}

TEST_F(GridTest, EnterOpensTheEditorOfTheCurrentCell) {
    // fillChannel copies the RX frequency to TX, which gives cell (2,3) the text the editor must
    // open with.
    fillChannel(profile, 2, "438.00000");
    grid->refresh();
    grid->setCurrentCell(2, 3);
    press(Qt::Key_Return);
    ASSERT_TRUE(grid->frequencyEditor->isVisible());
    EXPECT_EQ(grid->frequencyEditor->text(), "438.00000");
    EXPECT_EQ(grid->editedColumn(), Column::TxFrequency);
    // visualRect is in viewport coordinates, so the editor's geometry is expected in those as
    // well.
    EXPECT_EQ(grid->frequencyEditor->geometry(), grid->visualRect(grid->model()->index(2, 3)));
}

TEST_F(GridTest, RefreshRendersTheProfileAndDropsAnOpenEdit) {
    fillChannel(profile, 1, "438.00000");
    grid->refresh();
    clickCell(1, Column::RxFrequency);
    type("450");
    // The profile changes behind the open editor, which holds the unfinished "450". The refresh
    // must show the new value and discard the typed one.
    profile.channels[0].rxFrequency = "440.00000";
    grid->refresh();
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(cell(1, Column::RxFrequency), "440.00000");
    EXPECT_EQ(cell(1, Column::TxTone), "D023N");
    EXPECT_EQ(cell(1, Column::Power), "高");
    EXPECT_EQ(cell(1, Column::BusyLockout), "载波");
    EXPECT_EQ(cell(1, Column::Bandwidth), "窄带");
    EXPECT_EQ(cell(1, Column::ScanAdd), "无");
    // Closing the editor must not store its text: a commit on the way out would have overwritten
    // 440.00000 in the profile.
    EXPECT_EQ(profile.channels[0].rxFrequency.text(), "440.00000");
}

TEST_F(GridTest, ClearGrid1EmptiesFilledChannelsAndKeepsPositions) {
    fillChannel(profile, 1, "438.00000");
    positions(5).power = 1;  // an empty channel with a remembered position
    grid->refresh();
    grid->ClearGrid1();
    EXPECT_TRUE(channel(1).isEmpty());
    EXPECT_EQ(channel(1), model::ChannelRecord{});
    // These are the positions fillChannel wrote: the record is reset but the remembered list
    // positions survive, unlike with ClearGrid().
    EXPECT_EQ(positions(1), (model::ListPositions{0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(positions(5).power, 1);
    for (int column = 1; column <= 8; ++column) {
        EXPECT_TRUE(cell(1, static_cast<Column>(column)).isEmpty());
    }
}

TEST_F(GridTest, ClearGridEmptiesEveryChannelAndItsPositions) {
    fillChannel(profile, 1, "438.00000");
    fillChannel(profile, 16, "470.00000");
    // Channel 5 has no frequency but a position that is not the default, so the loop below also
    // proves that positions of empty channels are reset.
    positions(5).power = 1;
    grid->refresh();
    grid->ClearGrid();
    for (int row = 1; row <= 16; ++row) {
        EXPECT_EQ(channel(row), model::ChannelRecord{});
        EXPECT_EQ(positions(row), model::ListPositions{});
        EXPECT_TRUE(cell(row, Column::ScanAdd).isEmpty());
    }
}

TEST_F(GridTest, EditorsComeWithTheFirstEditInTheLanguageInForce) {
    // A table as the main window builds it before its first frame: no editors yet.
    grid->hide();
    // The host owns this second grid, which shares the profile with the first. Unlike in the
    // harness, prepareEditors() is not called, so the editor pointers are still null.
    auto* late = new ChannelGrid(profile, host.get());
    host->layout()->addWidget(late);
    late->show();
    EXPECT_EQ(late->frequencyEditor, nullptr);
    EXPECT_EQ(late->toneEditor, nullptr);
    // The language changes while no editor exists, so the lists must take their words when they
    // are made, not from an earlier applyLanguage().
    i18n::setLanguageMode(i18n::Language::English);
    late->applyLanguage();
    // The layout gives the new table its height only once events are processed. A click sent
    // before that could miss the cell.
    ASSERT_TRUE(QTest::qWaitFor([late] { return late->height() > late->sizeHint().height() / 2; }));

    test::clickCell(late, 1, static_cast<int>(Column::RxFrequency));
    ASSERT_NE(late->frequencyEditor, nullptr);
    EXPECT_TRUE(late->frequencyEditor->isVisible());
    EXPECT_EQ(late->toneEditor->itemText(0), "Off");
    // listEditors starts at the Power column, so index 0 is Power and index 3 is ScanAdd.
    EXPECT_EQ(late->listEditors[0]->itemText(1), "Hight");
    EXPECT_EQ(late->listEditors[3]->itemText(0), "No");
    // Made once: the next edit finds the same editors.
    QLineEdit* const editor = late->frequencyEditor;
    test::clickCell(late, 2, static_cast<int>(Column::RxFrequency));
    EXPECT_EQ(late->frequencyEditor, editor);
}

TEST_F(GridTest, LanguageSwitchRewordsTheListsAndKeepsTones) {
    fillChannel(profile, 1, "438.00000");
    grid->refresh();
    // Channel 2 is filled through the editor, which also sets the defaults checked below, such as
    // TX tone off and scanning on.
    enterFrequency(2, Column::RxFrequency, "439");
    enterTone(2, Column::RxTone, "88.5");  // typed: its position stays 0
    ASSERT_EQ(cell(1, Column::RxTone), "关闭");

    i18n::setLanguageMode(i18n::Language::English);
    grid->applyLanguage();
    // The two calls work together: applyLanguage() and then SetGrid1Text() bring the headings,
    // lists and channel cells into the new language.
    grid->SetGrid1Text();
    EXPECT_EQ(cell(1, Column::RxTone), "Off");
    EXPECT_EQ(cell(1, Column::TxTone), "D023N");
    EXPECT_EQ(cell(1, Column::Power), "Hight");
    EXPECT_EQ(cell(1, Column::BusyLockout), "Carrow");
    EXPECT_EQ(cell(1, Column::Bandwidth), "Narrow");
    EXPECT_EQ(cell(1, Column::ScanAdd), "No");
    EXPECT_EQ(cell(2, Column::RxTone), "88.5");
    EXPECT_EQ(cell(2, Column::TxTone), "Off");
    EXPECT_EQ(cell(2, Column::ScanAdd), "Have");
    // Only the shown words depend on the language. The stored tone is the same after the switch.
    EXPECT_EQ(channel(2).rxTone, model::ToneCode::fromText("88.5"));
    EXPECT_EQ(grid->toneEditor->itemText(0), "Off");
    EXPECT_EQ(grid->toneEditor->itemText(1), "67.0");
    EXPECT_EQ(listEditor(Column::Power)->itemText(1), "Hight");
    EXPECT_EQ(listEditor(Column::ScanAdd)->itemText(0), "No");

    // Switching back must restore the first words, so "关闭" becomes "Off" and then "关闭" again.
    i18n::setLanguageMode(i18n::Language::Chinese);
    grid->applyLanguage();
    grid->SetGrid1Text();
    EXPECT_EQ(cell(1, Column::RxTone), "关闭");
    EXPECT_EQ(cell(1, Column::Power), "高");
    EXPECT_EQ(cell(2, Column::Bandwidth), "宽带");
    EXPECT_EQ(listEditor(Column::BusyLockout)->itemText(1), "载波");
}

}  // namespace
}  // namespace qm310::ui::test
