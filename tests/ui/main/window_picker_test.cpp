// The channel picker of File > Import channels: every row of a long list before anything changes,
// ticked with Space or the mouse up to the channels left from the target, filtered by band and
// text, OK with Enter as one undo step, Cancel and Escape leaving the window as it was.
#include <QApplication>
#include <QLineEdit>
#include <QUndoStack>
#include <numeric>

#include "ui/grid/channel_grid.h"
#include "ui/main/picker_harness.h"
#include "ui/support/accessible_names.h"

namespace qm310::ui::test {
namespace {

using Model = ChannelPickerModel;

// 40 rows, a blank one among them (file row 16): PMR446 1-8, six 2 m repeaters, seven 70 cm
// repeaters, five 2 m simplex, three 1.25 m, one airband (AM), ten FRS/GMRS.
std::string mixedBands() {
    // Binary mode hands the picker the fixture's bytes as they are, line ends included. A file
    // that cannot be opened yields an empty string here, so the trouble shows up later, in the
    // test's own checks.
    std::ifstream in(QM310_CSV_MIXED_BANDS_FIXTURE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The list rows (0-based) of the fixture that 400-480MHz takes.
const std::vector<int> kPmr{0, 1, 2, 3, 4, 5, 6, 7};
// List rows and file rows drift apart: the header is file row 1 and the blank file row 16 gets no
// list row. List row 0 is therefore file row 2, while list row 14, the first one here, is file row
// 17.
const std::vector<int> kUhfRepeaters{14, 15, 16, 17, 18, 19, 20};
// These ten rows also fit 450-490MHz, which is why that band's count in the filter overlaps the
// count of 400-480MHz.
const std::vector<int> kFrs{30, 31, 32, 33, 34, 35, 36, 37, 38, 39};

// Builds the expected result of tickedRows, which lists ticked rows in list order and not in the
// order of ticking. The parts are joined as given, without sorting, so callers pass them in
// ascending order.
std::vector<int> joinedRows(std::initializer_list<std::vector<int>> parts, std::size_t most) {
    std::vector<int> rows;
    for (const std::vector<int>& part : parts) {
        rows.insert(rows.end(), part.begin(), part.end());
    }
    // The minimum makes this resize cut only: without it a short list would be padded with zeros,
    // which would read as row 0. With all three groups and a limit of 16, the 25 rows end after 8
    // + 7 + 1, at row 30.
    rows.resize(std::min(rows.size(), most));
    return rows;
}

// Starts each test with a window whose channels 1 and 5 are taken and the rest left as start()
// gives them, and with the mixed list already written to disk. The tests lean on those two
// channels for the "replaces" texts and for proving that untouched channels survive an import.
class WindowPickerTest : public PickerTest {
  protected:
    void SetUp() override {
        PickerTest::SetUp();
        start();
        // Indexes into the profile are 0-based, channel numbers in the picker 1-based: these are
        // channels 1 and 5. They are written straight into the profile, not through an edit
        // command, so the tests can count undo steps from zero.
        window->profile().channels[0] = typedChannel("438.12500", "438.12500");
        window->profile().channels[4] = typedChannel("401.00000", "402.00000");
        // Has to follow the two assignments, so that the window shows the channels just written.
        window->showDecodedProfile();
        mixed = writeCsv(QStringLiteral("mixed.csv"), mixedBands());
    }

    // Clicks the channel's number in the window's table: the picker's target follows it.
    void selectChannel(int channel) {
        // Row n of the grid holds channel n, so the channel number serves as the row without
        // subtracting one. The click goes to the viewport because an item view takes its mouse
        // events there and visualItemRect gives viewport coordinates.
        ChannelGrid& grid = *window->channelGrid;
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                          grid.visualItemRect(grid.item(channel, 0)).center());
        // Confirms that the click selected this one channel, so that a wrong target later points
        // to the picker and not to the click.
        ASSERT_EQ(grid.selectedChannels(), std::vector<int>{channel});
    }

    // What writeCsv returned for the mixed list; openPicker takes it.
    QString mixed;
};

TEST_F(WindowPickerTest, EveryRowIsShownWithWhatItGivesAndWhyItCannotBeTaken) {
    const model::RadioProfile before = window->profile();
    ChannelPickerDialog* picker = openPicker(mixed);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("导入信道(CSV)：mixed.csv"));
    EXPECT_EQ(picker->rowTable->model()->rowCount(), 40) << "the blank row is left out";
    EXPECT_EQ(picker->rowTable->model()->columnCount(), Model::ColumnCount);
    EXPECT_TRUE(picker->namesNote->isVisible());
    EXPECT_EQ(picker->namesNote->text(),
              QStringLiteral("名称和备注仅在此显示：对讲机不保存名称，它们不会导入。"));

    // This is the model the table shows, with the filters applied. No filter is set yet, so its
    // row numbers equal the list rows; once one is set, the tests go through shownRow.
    const QAbstractItemModel& shown = *picker->rowTable->model();
    const auto row = [&shown](int r) {
        QStringList cells;
        for (int column = 0; column < Model::ColumnCount; ++column) {
            cells << shown.index(r, column).data().toString();
        }
        return cells;
    };
    // The last cells tie the row to the window: it goes into channel 1, replaces the 438.12500 put
    // there in SetUp, and has no note.
    EXPECT_EQ(row(0), (QStringList{"2", "1", "446.00625", "446.00625", "关闭", "关闭", "窄带",
                                   "PMR1", "PMR446", "1", "438.12500", ""}));
    // The ninth ticked row, after the eight PMR rows, hence channel 9. That channel is empty, so
    // nothing stands under what it replaces.
    EXPECT_EQ(row(14), (QStringList{"17", "15", "439.05000", "431.45000", "关闭", "71.9", "宽带",
                                    "RU0", "70 cm repeater", "9", "", ""}));
    // A row of another band: greyed, no tick box, its reason where the pointer is too.
    const QModelIndex vhf = shown.index(8, Model::RowColumn);
    EXPECT_EQ(row(8).last(), QStringLiteral("Frequency：145.600000 MHz超出频段400-480MHz"));
    EXPECT_FALSE(shown.flags(vhf).testFlag(Qt::ItemIsUserCheckable));
    // The missing flag stops the row from being toggled; the missing check state keeps the view
    // from drawing a box at all. Either one alone would leave half a tick box.
    EXPECT_FALSE(vhf.data(Qt::CheckStateRole).isValid());
    EXPECT_EQ(vhf.data(Qt::ToolTipRole).toString(), row(8).last());
    EXPECT_NE(vhf.data(Qt::ForegroundRole), shown.index(0, 0).data(Qt::ForegroundRole));
    EXPECT_EQ(row(29).last(), QStringLiteral("Frequency：118.100000 MHz超出频段400-480MHz"))
        << "the airband row, which no band of the radio takes";

    // The list does not keep its locations (40 of them): the first usable rows from channel 1.
    EXPECT_EQ(picker->targetList->currentIndex(), 1);
    EXPECT_EQ(picker->targetList->currentText(), QStringLiteral("从信道1起"));
    // The channels run out before the usable rows do: 8 PMR rows and 7 repeaters leave one place,
    // which goes to the first FRS row.
    EXPECT_EQ(tickedRows(*picker), joinedRows({kPmr, kUhfRepeaters, kFrs}, 16));
    EXPECT_EQ(columnOf(*picker, Model::ChannelColumn).mid(0, 8),
              (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    // Rows of other bands count as not chosen, not as skipped: the 24 are 15 rows this band cannot
    // take and 9 FRS rows that found no channel.
    EXPECT_EQ(picker->summaryLabel->text(),
              QStringLiteral("从40行中导入16个信道，放入信道1–16；跳过0行；24行未选"));
    EXPECT_EQ(picker->statusLabel->text(), QStringLiteral("将替换已有的信道：1，5"));
    EXPECT_TRUE(picker->okButton->isEnabled());
    EXPECT_TRUE(window->profile() == before) << "nothing changes while the picker is open";
    QTest::keyClick(picker->rowTable, Qt::Key_Escape);
}

TEST_F(WindowPickerTest, TicksStopAtTheLastChannelFromTheTargetOn) {
    selectChannel(9);
    ChannelPickerDialog* picker = openPicker(mixed);
    ASSERT_NE(picker, nullptr);
    // Entry 0 of the target list stands for the file's own locations, so entry n means channel n
    // and no offset is needed.
    EXPECT_EQ(picker->targetList->currentIndex(), 9) << "the selected channel";
    EXPECT_EQ(tickedRows(*picker), kPmr) << "the eight channels 9 to 16";
    EXPECT_EQ(columnOf(*picker, Model::ChannelColumn).mid(0, 8),
              (QStringList{"9", "10", "11", "12", "13", "14", "15", "16"}));
    EXPECT_EQ(picker->rowTable->currentIndex().row(), 0) << "the keys start on the first tick";

    // A ninth tick is refused and says why; one untick makes room for it.
    tickWithSpace(*picker, shownRow(*picker, kFrs[0]));
    EXPECT_EQ(tickedRows(*picker), kPmr);
    EXPECT_EQ(picker->statusLabel->text(),
              QStringLiteral("从信道9起只有8个信道，不能再勾选更多的行。"));
    tickWithSpace(*picker, shownRow(*picker, kPmr[7]));
    tickWithSpace(*picker, shownRow(*picker, kFrs[0]));
    // Row 30 takes the place of row 7 at the end, which keeps the expected rows ascending: 0 to 6,
    // then 30.
    std::vector<int> expected = kPmr;
    expected.back() = kFrs[0];
    EXPECT_EQ(tickedRows(*picker), expected);
    // The refusal is cleared by the next tick that succeeds, and channels 1 and 5 lie before the
    // target, so there is nothing left to report.
    EXPECT_EQ(picker->statusLabel->isVisible(), false) << "no channel from 9 on holds one";
    // Space ticks every selected row at once, and unticks them when all are ticked.
    clickRow(*picker, shownRow(*picker, kPmr[0]));
    // Extends the selection from row 0 to row 1. Both are ticked, so the first Space clears them
    // and leaves 2 to 6 and 30; the second finds both unticked and ticks them again, which fits
    // because two places have just come free.
    QTest::keyClick(picker->rowTable, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(picker->rowTable, Qt::Key_Space);
    EXPECT_EQ(tickedRows(*picker), std::vector<int>(expected.begin() + 2, expected.end()));
    QTest::keyClick(picker->rowTable, Qt::Key_Space);
    EXPECT_EQ(tickedRows(*picker), expected);

    // A later target leaves too few channels: OK waits until rows are unticked.
    chooseEntry(picker->targetList, 13);
    // Moving the target keeps all eight ticks instead of dropping the surplus. Channels 13 to 16
    // hold four, so the message asks for the other four to be unticked.
    EXPECT_EQ(picker->rows().choice().firstChannel, 13);
    EXPECT_FALSE(picker->okButton->isEnabled());
    EXPECT_EQ(picker->statusLabel->text(),
              QStringLiteral("已勾选8行，但从信道13起只有4个信道：请取消4行或选择更前的信道。"));
    chooseEntry(picker->targetList, 1);
    EXPECT_TRUE(picker->okButton->isEnabled());
    // From channel 1 the eight rows fill channels 1 to 8, which covers both occupied ones again.
    EXPECT_EQ(picker->statusLabel->text(), QStringLiteral("将替换已有的信道：1，5"));
    QTest::mouseClick(picker->cancelButton, Qt::LeftButton);
}

TEST_F(WindowPickerTest, TheFilterNarrowsTheRowsThatSelectAllTicks) {
    ChannelPickerDialog* picker = openPicker(mixed);
    ASSERT_NE(picker, nullptr);
    // Opening the picker ticks 16 rows by itself; clearing them first makes every later tick the
    // work of the buttons under test.
    QTest::mouseClick(picker->selectNoneButton, Qt::LeftButton);
    EXPECT_TRUE(tickedRows(*picker).empty());
    EXPECT_FALSE(picker->okButton->isEnabled()) << "nothing to take";
    EXPECT_EQ(picker->summaryLabel->text(),
              QStringLiteral("未从40行中导入任何信道；跳过0行；40行未选"));

    // By text, in any column shown: the comment "FRS/GMRS".
    QTest::keyClicks(picker->textFilterBox, "gmrs");
    // The text is typed in lower case and still finds "FRS/GMRS": the search ignores case.
    EXPECT_EQ(picker->rowTable->model()->rowCount(), 10);
    QTest::mouseClick(picker->selectUsableButton, Qt::LeftButton);
    EXPECT_EQ(tickedRows(*picker), kFrs);
    EXPECT_EQ(columnOf(*picker, Model::ChannelColumn),
              (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));

    // By band: the rows 136-174MHz would take, none of which this band takes.
    picker->textFilterBox->clear();
    EXPECT_EQ(picker->rowTable->model()->rowCount(), 40);
    QStringList bands;
    for (int entry = 0; entry < picker->bandFilterList->count(); ++entry) {
        bands << picker->bandFilterList->itemText(entry);
    }
    // The counts overlap and need not add up to 40. 400-480MHz takes 8 PMR, 7 repeaters and 10 FRS
    // rows, 450-490MHz the same 10 FRS rows again, and 136-174MHz the 6 repeaters and 5 simplex
    // rows of 2 m.
    EXPECT_EQ(bands, (QStringList{"所有频段", "400-480MHz（25行）", "450-490MHz（10行）",
                                  "136-174MHz（11行）"}));
    chooseEntry(picker->bandFilterList, 3);
    EXPECT_EQ(columnOf(*picker, Model::NameColumn),
              (QStringList{"R0", "R1", "R2", "R3", "R4", "R5", "V0", "V1", "V2", "V3", "V4"}));
    QTest::mouseClick(picker->selectUsableButton, Qt::LeftButton);
    // The ten FRS rows are hidden by the band filter here, yet they keep their ticks: the button
    // adds to the ticks and does not replace them.
    EXPECT_EQ(tickedRows(*picker), kFrs) << "no row shown can be taken";
    // The band and the text together; Select all stops where the channels end.
    chooseEntry(picker->bandFilterList, 1);
    QTest::keyClicks(picker->textFilterBox, "PMR");
    EXPECT_EQ(picker->rowTable->model()->rowCount(), 8);
    QTest::mouseClick(picker->selectUsableButton, Qt::LeftButton);
    // Hidden ticks use up channels as well: ten FRS rows leave 16 - 10 = 6 places, so rows 6 and 7
    // stay unticked.
    EXPECT_EQ(tickedRows(*picker), joinedRows({{0, 1, 2, 3, 4, 5}, kFrs}, 16))
        << "PMR 1-6 found room";
    // Only the first line is compared, since the status may carry further lines below the refusal.
    EXPECT_EQ(picker->statusLabel->text().split(u'\n').first(),
              QStringLiteral("从信道1起只有16个信道，不能再勾选更多的行。"));
    QTest::mouseClick(picker->cancelButton, Qt::LeftButton);
}

TEST_F(WindowPickerTest, AClickOnATickBoxTicksAndUnticks) {
    ChannelPickerDialog* picker = openPicker(mixed);
    ASSERT_NE(picker, nullptr);
    clickTick(*picker, 0);
    EXPECT_FALSE(picker->rows().isTicked(0));
    // Channels are dealt out anew over the ticked rows after each change, so row 1 moves up into
    // channel 1 as soon as row 0 gives it up.
    EXPECT_EQ(columnOf(*picker, Model::ChannelColumn)[1], QStringLiteral("1"));
    clickTick(*picker, 0);
    EXPECT_TRUE(picker->rows().isTicked(0));
    clickTick(*picker, 8);  // a row of another band keeps its place
    EXPECT_FALSE(picker->rows().isTicked(8));
    // Row 0 is back and row 8 was not added, so the count is again the 16 of the opening.
    EXPECT_EQ(tickedRows(*picker).size(), 16u);
    QTest::keyClick(picker->rowTable, Qt::Key_Escape);
}

TEST_F(WindowPickerTest, OkTakesTheTickedRowsAsOneUndoStep) {
    // A copy, not a reference: it has to keep the old state while the window's profile changes
    // under it.
    const model::RadioProfile before = window->profile();
    selectChannel(3);
    ChannelPickerDialog* picker = openPicker(mixed);
    ASSERT_NE(picker, nullptr);
    QTest::mouseClick(picker->selectNoneButton, Qt::LeftButton);
    QTest::keyClicks(picker->textFilterBox, "FRS0");
    QTest::mouseClick(picker->selectUsableButton, Qt::LeftButton);
    // The filter has to go before the PMR row can be reached with the keys; the FRS tick made
    // under it stays.
    picker->textFilterBox->clear();
    tickWithSpace(*picker, shownRow(*picker, kPmr[2]));
    // The FRS row was ticked first but gets the later channel: numbers follow the order of the
    // list, here from the selected channel 3 on.
    EXPECT_EQ(columnOf(*picker, Model::ChannelColumn)[2], QStringLiteral("3"));
    EXPECT_EQ(columnOf(*picker, Model::ChannelColumn)[30], QStringLiteral("4"));
    // Taken before OK because the dialog is deleted when it closes. A QPointer turns null then,
    // while the plain pointer would dangle and must not be used past this point.
    const QPointer<QDialog> shown = picker;
    pressOk(*picker);
    ASSERT_TRUE(gone(shown)) << "taken as written: no report";

    // Refers to the window's live profile, so the checks on it have to come before the undo below.
    const model::RadioProfile& after = window->profile();
    EXPECT_EQ(after.channels[2].rxFrequency.text(), "446.03125");
    EXPECT_EQ(after.channels[2].bandwidth, model::Bandwidth::Narrow);
    EXPECT_EQ(after.channels[3].rxFrequency.text(), "462.56250");
    EXPECT_EQ(after.channels[3].power, model::Power::Low);
    // The occupied channels on either side of the two taken ones keep their contents: the import
    // writes only the channels it was given.
    EXPECT_EQ(after.channels[0], before.channels[0]);
    EXPECT_EQ(after.channels[4], before.channels[4]);
    EXPECT_EQ(window->channelGrid->item(4, 1)->text(), QStringLiteral("462.56250"));
    const QUndoStack& stack = window->history().stack();
    // Two channels changed, yet one entry stands on the stack, so a single undo brings both back.
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), QStringLiteral("导入信道"));
    choose(window->editMenu, window->undoAction);
    EXPECT_TRUE(window->profile() == before);
    // Channel 4 was empty before the import, so undo must empty its cell in the table too, not
    // only the profile.
    EXPECT_EQ(window->channelGrid->item(4, 1)->text(), QString());
}

TEST_F(WindowPickerTest, CancelAndEscapeLeaveTheWindowAsItWasAndFreeTheList) {
    const model::RadioProfile before = window->profile();
    // The same steps run twice in one window, so the second round also shows that the picker opens
    // again after a cancel.
    for (bool escape : {false, true}) {
        ChannelPickerDialog* picker = openPicker(mixed);
        ASSERT_NE(picker, nullptr);
        // Row 0 starts out ticked, so this unticks it: the picker is closed with a changed choice,
        // which must not reach the window.
        tickWithSpace(*picker, 0);
        const QPointer<QDialog> shown = picker;
        if (escape) {
            QTest::keyClick(picker->rowTable, Qt::Key_Escape);
        } else {
            QTest::mouseClick(picker->cancelButton, Qt::LeftButton);
        }
        EXPECT_TRUE(gone(shown)) << "deleted with its rows";
        EXPECT_TRUE(window->profile() == before);
        EXPECT_EQ(window->history().stack().count(), 0);
    }
}

// A list of 440.5, 441.5 ... MHz at the locations first to last.
std::string countedList(int first, int last) {
    std::string text = kCsvHeader;
    // Both ends are included, so 0 to 15 gives 16 rows. The frequency counts from the first
    // location: in a list from 0, location 5 is 445.5 MHz.
    for (int location = first; location <= last; ++location) {
        text += std::to_string(location) + ",," + std::to_string(440 + location - first) +
                ".500000,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,High,,,,,\n";
    }
    return text;
}

TEST_F(WindowPickerTest, AListCountedFromZeroKeepsItsLocations) {
    ChannelPickerDialog* picker =
        openPicker(writeCsv(QStringLiteral("zero.csv"), countedList(0, 15)));
    ASSERT_NE(picker, nullptr);
    // Sixteen locations from 0 to 15 fit the radio when each is raised by one, so the picker
    // offers the file's own locations and not a run from a channel.
    EXPECT_EQ(picker->targetList->currentIndex(), 0);
    EXPECT_EQ(picker->targetList->currentText(), QStringLiteral("按文件中的位置"));
    EXPECT_EQ(tickedRows(*picker).size(), 16u);
    const QStringList channels = columnOf(*picker, Model::ChannelColumn);
    EXPECT_EQ(channels.first(), QStringLiteral("1")) << "location 0";
    EXPECT_EQ(channels.last(), QStringLiteral("16"));
    pressOk(*picker);
    // The report says how the locations were counted.
    ImportReportDialog* report = shownReport();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->reportTable->item(0, 3)->text(),
              QStringLiteral("位置从0开始计数：位置0为信道1"));
    // Enter on the report accepts it and closes the picker behind it, so the guard on the picker
    // is set first.
    const QPointer<QDialog> shown = picker;
    QTest::keyClick(report, Qt::Key_Return);
    ASSERT_TRUE(gone(shown));
    EXPECT_EQ(window->profile().channels[0].rxFrequency.text(), "440.50000");
    // Location 15, at 440.5 + 15 MHz, lands in channel 16.
    EXPECT_EQ(window->profile().channels[15].rxFrequency.text(), "455.50000");
}

TEST_F(WindowPickerTest, SeventeenLocationsFromZeroGoFromTheTargetOn) {
    ChannelPickerDialog* picker =
        openPicker(writeCsv(QStringLiteral("zero17.csv"), countedList(0, 16)));
    ASSERT_NE(picker, nullptr);
    // Counted from zero, location 16 would need a channel 17, so the picker falls back to filling
    // from channel 1, which leaves the last of the 17 rows out.
    EXPECT_EQ(picker->targetList->currentIndex(), 1);
    std::vector<int> first16(16);
    std::iota(first16.begin(), first16.end(), 0);
    EXPECT_EQ(tickedRows(*picker), first16);
    // Back to the file's locations: 0 is no channel then, and ticks beyond it find no room.
    chooseEntry(picker->targetList, 0);
    // Locations are now read as they stand: row 0 has no channel and location 1 is channel 1, no
    // longer raised by one.
    EXPECT_EQ(columnOf(*picker, Model::ChannelColumn).mid(0, 2), (QStringList{"", "1"}));
    EXPECT_EQ(columnOf(*picker, Model::NoteColumn).first(),
              QStringLiteral("Location：位置0不在1到16之间"));
    // Refused although channel 16 is free: row 0 is still ticked and still counts towards the
    // sixteen, even without a channel of its own. Unticking it below makes the room.
    tickWithSpace(*picker, 16);
    EXPECT_FALSE(picker->rows().isTicked(16));
    tickWithSpace(*picker, 0);
    tickWithSpace(*picker, 16);
    EXPECT_TRUE(picker->rows().isTicked(16));
    EXPECT_EQ(columnOf(*picker, Model::ChannelColumn).last(), QStringLiteral("16"));
    const QPointer<QDialog> shown = picker;
    pressOk(*picker);
    ASSERT_TRUE(gone(shown));
    // Location 16 is 440.5 + 16 MHz in channel 16, and location 1 gives 441.5 MHz in channel 1,
    // which shows that the file's locations were used and not the run from channel 1.
    EXPECT_EQ(window->profile().channels[15].rxFrequency.text(), "456.50000");
    EXPECT_EQ(window->profile().channels[0].rxFrequency.text(), "441.50000");
}

TEST_F(WindowPickerTest, WhatChangesOnTheWayIsReportedAndCancelThereGoesBack) {
    const model::RadioProfile before = window->profile();
    ChannelPickerDialog* picker = openPicker(writeCsv(
        QStringLiteral("raster.csv"),
        kCsvHeader + "1,,438.123450,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\n"
                     "2,,439.000000,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\n"));
    ASSERT_NE(picker, nullptr);
    // The note announces the changed frequency before OK, and that change is what brings up the
    // report afterwards.
    EXPECT_EQ(columnOf(*picker, Model::NoteColumn).first(),
              QStringLiteral("Frequency：438.123450 MHz已移到信道步进上的438.12000 MHz"));
    pressOk(*picker);
    ImportReportDialog* report = shownReport();
    ASSERT_NE(report, nullptr);
    QTest::mouseClick(report->cancelButton, Qt::LeftButton);
    EXPECT_TRUE(window->profile() == before);
    // Cancelling the report does not delete the picker, so the pointer stays valid and the same
    // ticks can be edited and sent again.
    EXPECT_TRUE(picker->isVisible()) << "back to the rows";
    EXPECT_EQ(tickedRows(*picker), (std::vector<int>{0, 1}));

    tickWithSpace(*picker, 0);
    const QPointer<QDialog> shown = picker;
    pressOk(*picker);
    ASSERT_TRUE(gone(shown)) << "the row left is taken as written";
    // Row 1 keeps its location 2 although row 0 is gone: it goes into channel 2 and does not move
    // up, so channel 1 keeps what SetUp put there.
    EXPECT_EQ(window->profile().channels[0], before.channels[0]);
    EXPECT_EQ(window->profile().channels[1].rxFrequency.text(), "439.00000");
}

TEST_F(WindowPickerTest, RowsThatAnotherBandWouldTakeAreNamedWithTheWayToTakeThem) {
    // Switched before the picker opens, so its texts are built in English from the start.
    choose(window->languageMenu, window->englishAction);
    ChannelPickerDialog* picker =
        openPicker(writeCsv(QStringLiteral("vhf.csv"),
                            "Location,Frequency,Mode,Power\n1,146.52,FM,High\n"
                            "2,146.58,FM,High\n"));
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->bandNote->isVisible());
    // Both rows are 2 m frequencies, so the current band takes none. The note names the band that
    // takes them and the way there, since the band is chosen in the window and not in the picker.
    EXPECT_EQ(picker->bandNote->text(),
              QStringLiteral("no row can be taken in the band 400-480MHz; the band 136-174MHz "
                             "takes 2 of 2 rows. To take them, cancel, choose that band in the "
                             "window and import again."));
    EXPECT_FALSE(picker->okButton->isEnabled());
    QTest::keyClick(picker->rowTable, Qt::Key_Return);  // OK is not to be had
    EXPECT_TRUE(picker->isVisible());
    QTest::keyClick(picker->rowTable, Qt::Key_Escape);
}

TEST_F(WindowPickerTest, ThePickerSpeaksTheWindowsLanguage) {
    choose(window->languageMenu, window->englishAction);
    ChannelPickerDialog* picker = openPicker(mixed);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Import channels (CSV): mixed.csv"));
    QStringList headings;
    for (int column = 0; column < Model::ColumnCount; ++column) {
        headings << picker->rowTable->model()->headerData(column, Qt::Horizontal).toString();
    }
    // The headings stand in the same order as the cells compared in the first test, one for each
    // column of the model.
    EXPECT_EQ(headings, (QStringList{"Row", "Location", "Receive", "Transmit", "Rx tone", "Tx tone",
                                     "Mode", "Name", "Comment", "Channel", "Replaces", "Note"}));
    // The ampersand marks T as the access key, which the key presses below rely on.
    EXPECT_EQ(picker->targetLabel->text(), QStringLiteral("Into channels(&T):"));
    EXPECT_EQ(picker->targetList->currentText(), QStringLiteral("from channel 1 on"));
    EXPECT_EQ(picker->bandFilterList->itemText(0), QStringLiteral("all bands"));
    EXPECT_EQ(picker->summaryLabel->text(),
              QStringLiteral("16 channels taken from 40 rows into channels 1–16; 0 skipped; 24 "
                             "not chosen"));
    EXPECT_EQ(picker->statusLabel->text(), QStringLiteral("Replaces the channels 1, 5"));
    EXPECT_EQ(columnOf(*picker, Model::ModeColumn).first(), QStringLiteral("Narrow"));
    // The access keys move the focus: Alt+F to the text filter, Alt+T to the target.
    QTest::keyClick(picker, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), picker->textFilterBox);
    QTest::keyClick(picker, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), picker->targetList);
    QTest::keyClick(picker->targetList, Qt::Key_Escape);
}

TEST_F(WindowPickerTest, EveryControlIsNamedAndTheNamesFollowASwitch) {
    ChannelPickerDialog* picker = openPicker(mixed);
    ASSERT_NE(picker, nullptr);
    // The filter is set before the switch so that the end of the test can show it survives the new
    // language.
    QTest::keyClicks(picker->textFilterBox, "PMR");
    expectEveryControlNamed(picker);
    EXPECT_EQ(nameOf(picker->targetList), QStringLiteral("放入信道"));
    EXPECT_EQ(valueOf(picker->targetList), QStringLiteral("从信道1起"));
    EXPECT_EQ(nameOf(picker->bandFilterList), QStringLiteral("频段"));
    EXPECT_EQ(nameOf(picker->textFilterBox), QStringLiteral("查找"));
    EXPECT_EQ(nameOf(picker->rowTable), QStringLiteral("文件中的行"));
    EXPECT_EQ(nameOf(picker->selectNoneButton), QStringLiteral("全不选")) << "without its (N)";
    // The picker is modal to the window: the switch comes through the command.
    trigger(window->englishAction);
    expectEveryControlNamed(picker);
    EXPECT_EQ(nameOf(picker->targetList), QStringLiteral("Into channels"));
    EXPECT_EQ(valueOf(picker->targetList), QStringLiteral("from channel 1 on"));
    EXPECT_EQ(nameOf(picker->textFilterBox), QStringLiteral("Find"));
    EXPECT_EQ(nameOf(picker->rowTable), QStringLiteral("Rows of the file"));
    EXPECT_EQ(nameOf(picker->selectUsableButton), QStringLiteral("Select all usable"));
    // The summary speaks of all 40 rows of the file, although the text filter shows only eight of
    // them.
    EXPECT_EQ(picker->summaryLabel->text(),
              QStringLiteral("16 channels taken from 40 rows into channels 1–16; 0 skipped; 24 "
                             "not chosen"));
    EXPECT_EQ(picker->rowTable->model()->rowCount(), 8) << "the filter stays";
    // Eight of these sixteen ticks are on rows the filter hides, so a switch that rebuilt the
    // choice from the shown rows would fail here.
    EXPECT_EQ(tickedRows(*picker).size(), 16u) << "and the ticks";
    QTest::keyClick(picker->rowTable, Qt::Key_Escape);
}

}  // namespace
}  // namespace qm310::ui::test
