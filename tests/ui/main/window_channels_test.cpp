// Whole channels in the window: selecting them with the keyboard and the number column, copying
// and pasting them (from this window, another one or a spreadsheet), the row commands at the
// first and the last channel, and the grid's context menu.
#include <QMenu>
#include <QMimeData>
#include <QWindow>

#include "ui/main/edit_window_harness.h"

namespace qm310::ui::test {
namespace {

using i18n::MessageId;

// The RX frequencies of the sixteen channels, "" for an empty one.
std::vector<std::string> rxFrequencies(const model::RadioProfile& profile) {
    std::vector<std::string> frequencies;
    for (const model::ChannelRecord& channel : profile.channels) {
        frequencies.push_back(channel.rxFrequency.text());
    }
    return frequencies;
}

// The channel is taken by value, so the caller's record stays as it was and a fresh typedChannel
// result can be passed straight in.
model::ChannelRecord withTones(model::ChannelRecord channel, const char* rx, const char* tx) {
    channel.rxTone = model::ToneCode::fromText(rx);
    channel.txTone = model::ToneCode::fromText(tx);
    return channel;
}

// Channel k on 400 + k MHz.
std::string numbered(int k) {
    // order() turns this text back into k, so the two must change together: channel 3 gives
    // "403.00000" here and 3 again there.
    return std::to_string(400 + k) + ".00000";
}

class ChannelsTest : public EditWindowTest {
  protected:
    // Channels 1..count on 401, 402, ... MHz, the rest empty; the history starts there.
    void fillNumbered(int count) {
        for (int k = 1; k <= model::kChannelCount; ++k) {
            const std::string rx = k <= count ? numbered(k) : std::string();
            window->profile().channels[static_cast<std::size_t>(k - 1)] =
                k <= count ? typedChannel(rx.c_str(), rx.c_str()) : model::ChannelRecord{};
        }
        window->channelGrid->refresh();
    }

    // The original numbers of the channels now in 1..16 (0: empty), read from their frequencies.
    std::vector<int> order() const {
        std::vector<int> numbers;
        for (const std::string& rx : rxFrequencies(window->profile())) {
            // The empty text is tested first because std::stoi throws on it. For "403.00000" the
            // conversion stops at the point and gives 403, so the number is 3. Only the RX
            // frequency counts here: a change of tone, power or TX frequency does not show in
            // order().
            numbers.push_back(rx.empty() ? 0 : std::stoi(rx) - 400);
        }
        return numbers;
    }
};

// Keyboard only: select channels 3 to 5, copy them, paste them at channel 10, move channel 10 to
// channel 1, undo it all step by step back to the start, and redo it.
TEST_F(ChannelsTest, KeyboardAloneCopiesPastesMovesUndoesAndRedoes) {
    fillNumbered(8);
    const model::RadioProfile start = window->profile();
    goToChannel(3);
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(window->channelGrid->selectedChannels(), (std::vector<int>{3, 4, 5}));
    press(Qt::Key_C, Qt::ControlModifier);
    goToChannel(10);
    EXPECT_EQ(window->channelGrid->selectedChannels(), std::vector<int>{10});
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0, 3, 4, 5, 0, 0, 0, 0}));
    EXPECT_EQ(window->channelGrid->selectedChannels(), (std::vector<int>{10, 11, 12}));
    // Channel 10 alone, then up nine times.
    press(Qt::Key_Up);
    press(Qt::Key_Down);
    for (int k = 0; k < 9; ++k) {
        press(Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    }
    const model::RadioProfile end = window->profile();
    EXPECT_EQ(order(), (std::vector<int>{3, 1, 2, 3, 4, 5, 6, 7, 8, 0, 4, 5, 0, 0, 0, 0}));
    EXPECT_EQ(window->channelGrid->currentRow(), 1) << "the selection went with the channel";
    EXPECT_FALSE(window->moveUpAction->isEnabled()) << "channel 1 goes no higher";
    ASSERT_EQ(stack().count(), 10);
    EXPECT_EQ(stack().undoText(), QString::fromUtf8("上移信道02"));
    EXPECT_EQ(stack().text(0), QString::fromUtf8("粘贴3个信道"));

    for (int k = 0; k < 10; ++k) {
        press(Qt::Key_Z, Qt::ControlModifier);
    }
    EXPECT_TRUE(window->profile() == start);
    EXPECT_FALSE(window->undoAction->isEnabled());
    EXPECT_FALSE(window->hasUnsavedChanges());
    expectViewsShowTheProfile();
    for (int k = 0; k < 10; ++k) {
        press(Qt::Key_Y, Qt::ControlModifier);
    }
    EXPECT_TRUE(window->profile() == end);
    expectViewsShowTheProfile();
}

TEST_F(ChannelsTest, CopyPutsTheChannelsOnTheClipboardUnderTheHeaders) {
    // Nothing is filled in here: the expected text holds the two channels the window starts with
    // and the empty channel 3.
    goToChannel(1);
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    // Every line has nine cells. The empty channel keeps its number and eight tabs, so its line
    // still matches the columns of the header.
    EXPECT_EQ(clipboard(),
              QString::fromUtf8("信道\t接收频率\t亚音频\t发射频率\t亚音频\t功率\t禁发\t"
                                "宽\\窄带\t扫描添加\n"
                                "01\t438.12500\t关闭\t438.12500\t关闭\t高\t关闭\t宽带\t有\n"
                                "02\t439.00000\t关闭\t439.50000\t关闭\t高\t关闭\t宽带\t有\n"
                                "03\t\t\t\t\t\t\t\t\n"));
    EXPECT_FALSE(window->hasUnsavedChanges()) << "copying changes nothing";
}

TEST_F(ChannelsTest, ChannelsCopiedInEnglishPasteIntoAChineseWindow) {
    trigger(window->englishAction);
    focusGrid();
    goToChannel(1);
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(clipboard().startsWith(QStringLiteral("CH\tRX frequency\tQT/DQT")));
    trigger(window->chineseAction);
    focusGrid();
    goToChannel(9);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(channel(9), channel(1));
    EXPECT_EQ(channel(10), channel(2));
    EXPECT_EQ(window->profile().listPositions[8], window->profile().listPositions[0]);
    EXPECT_EQ(cell(10, 5), QString::fromUtf8("高"));
}

TEST_F(ChannelsTest, CopyAlsoGivesTheChannelsAsACsvChannelList) {
    clickCell(window->channelGrid, 2, static_cast<int>(Column::Channel));  // the whole channel
    press(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat(QStringLiteral("text/csv")));
    const QString csv = QString::fromUtf8(data->data(QStringLiteral("text/csv")));
    const QStringList lines = csv.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << csv.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Location,Name,Frequency,Duplex,Offset")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("2,,439.000000,+,0.500000")))
        << csv.toStdString();
}

TEST_F(ChannelsTest, ACsvChannelListPastesFromTheSelectedChannelOn) {
    window->profile().channels[10] = typedChannel("450.00000", "450.00000");
    window->channelGrid->refresh();
    // As a spreadsheet gives a channel list of another radio programmer: locations 3 to 5.
    setClipboard(QStringLiteral(
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
        "Mode,TStep,Skip,Power\n"
        "3,,438.125000,,0.000000,TSQL,88.5,88.5,023,NN,FM,12.50,,High\n"
        "4,,999.000000,,0.000000,,88.5,88.5,023,NN,FM,12.50,,High\n"
        "5,,439.000000,+,5.000000,,88.5,88.5,023,NN,NFM,12.50,S,Low\n"));
    goToChannel(10);
    answers = {ui::Ok};
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(channel(10), withTones(typedChannel("438.12500", "438.12500"), "88.5", "88.5"));
    EXPECT_EQ(channel(11), typedChannel("450.00000", "450.00000")) << "the refused row's place";
    model::ChannelRecord twelve = typedChannel("439.00000", "444.00000");
    twelve.power = model::Power::Low;
    twelve.bandwidth = model::Bandwidth::Narrow;
    twelve.scanAdd = model::ScanAdd::No;
    EXPECT_EQ(channel(12), twelve);
    ASSERT_EQ(boxes.size(), 1u);
    // The refused row as the list's report tells it: its row and location in the list.
    EXPECT_EQ(
        boxes[0].text,
        QString::fromUtf8("以下单元格的值不被接受，保持原样：\n"
                          "第3行（信道4）：已跳过，Frequency：999.000000 MHz超出频段400-480MHz"));
    EXPECT_EQ(stack().undoText(), QString::fromUtf8("粘贴2个信道"));
}

TEST_F(ChannelsTest, SpreadsheetRowsPasteThroughTheTypingRulesAndTheRefusedCellsAreListed) {
    window->profile().channels[4] = typedChannel("450.00000", "450.00000");
    window->channelGrid->refresh();
    const model::RadioProfile before = window->profile();
    // As a spreadsheet copies four rows of eight cells: no header, no channel numbers.
    setClipboard(
        QString::fromUtf8("438.1234\t88.5\t439\tOff\t低\t关闭\tNarrow\tHave\n"
                          "999\t\t\t\t\t\t\t\n"
                          " 438.5 \t300\t438.5\td23n\tMedium\tOff\tWide\tNo\n"
                          "abc\t67.0\n"));
    goToChannel(4);
    answers = {ui::Ok};
    press(Qt::Key_V, Qt::ControlModifier);

    model::ChannelRecord four = typedChannel("438.12000", "439.00000");
    four.rxTone = model::ToneCode::fromText("88.5");
    four.power = model::Power::Low;
    four.bandwidth = model::Bandwidth::Narrow;
    EXPECT_EQ(channel(4), four);
    EXPECT_EQ(channel(5), before.channels[4]) << "a refused RX frequency leaves the channel";
    model::ChannelRecord six = typedChannel("438.50000", "438.50000");
    six.txTone = model::ToneCode::fromText("D023N");
    six.scanAdd = model::ScanAdd::No;
    EXPECT_EQ(channel(6), six) << "the refused tone and power stay as a new channel has them";
    EXPECT_TRUE(channel(7).isEmpty());

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].style, ui::MsgBoxStyle::Ok | ui::MsgBoxStyle::IconWarning);
    EXPECT_EQ(boxes[0].text, QString::fromUtf8("以下单元格的值不被接受，保持原样：\n"
                                               "信道05 接收频率：999\n"
                                               "信道06 接收亚音频：300\n"
                                               "信道06 功率：Medium\n"
                                               "信道07 接收频率：abc"));
    EXPECT_EQ(window->channelGrid->selectedChannels(), (std::vector<int>{4, 5, 6, 7}));
    ASSERT_EQ(stack().count(), 1) << "a paste is one step";
    EXPECT_EQ(stack().undoText(), QString::fromUtf8("粘贴4个信道"));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(window->profile() == before);
}

TEST_F(ChannelsTest, RowsBeyondChannelSixteenAreLeftOutAndSaidSo) {
    setClipboard(QStringLiteral("441\n442\n443\n"));
    goToChannel(15);
    answers = {ui::Ok};
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(channel(15).rxFrequency.text(), "441.00000");
    EXPECT_EQ(channel(16).rxFrequency.text(), "442.00000");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString::fromUtf8("超出信道16的1行未粘贴。"));

    // In English the count reads right for one line as for many.
    trigger(window->englishAction);
    focusGrid();
    setClipboard(QStringLiteral("441\n442\n443\n444\n"));
    goToChannel(15);
    answers = {ui::Ok};
    press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, QStringLiteral("Lines beyond channel 16 that were not pasted: 2"));
}

// --- the row commands at the first and the last channel -----------------------------------------

struct RowCase {
    // Also the name of the test, so it must differ from case to case and hold only letters and
    // digits.
    const char* label;
    int filled;   // channels 1..filled on 401, 402, ... MHz
    int channel;  // where the command is given
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<int> order;  // the channels afterwards, by their old number (0: empty)
    int selected;            // the channel selected afterwards
};

// GoogleTest finds this function through the namespace of RowCase, so it has to stay beside it.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const RowCase& c, std::ostream* out) {
    *out << c.label;
}

class RowCommandTest : public ChannelsTest, public ::testing::WithParamInterface<RowCase> {};

// The order when all sixteen channels are filled and nothing has moved, expected wherever a
// command is refused.
const std::vector<int> kAll{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

TEST_P(RowCommandTest, WorksAtTheEndsAndIsOneStep) {
    const RowCase& c = GetParam();
    fillNumbered(c.filled);
    const model::RadioProfile before = window->profile();
    goToChannel(c.channel);
    press(c.key, c.modifiers);
    EXPECT_EQ(order(), c.order);
    EXPECT_EQ(window->channelGrid->selectedChannels(), std::vector<int>{c.selected});
    expectViewsShowTheProfile();
    if (window->profile() == before) {
        EXPECT_EQ(stack().count(), 0) << "no change, no step";
        return;
    }
    ASSERT_EQ(stack().count(), 1);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(window->profile() == before);
}

constexpr auto kNone = Qt::NoModifier;
constexpr auto kControl = Qt::ControlModifier;
const Qt::KeyboardModifiers kControlShift = Qt::ControlModifier | Qt::ShiftModifier;

// The insert cases fill only fifteen channels, because an insert pushes the rest down and needs
// channel 16 empty. Delete with Ctrl closes the gap, giving 2, 3 ... 16, 0 for channel 1, while
// Delete alone leaves the gap, giving 0, 2, 3 ... 16. At channel 16 nothing follows, so both end
// the same.
INSTANTIATE_TEST_SUITE_P(
    Commands, RowCommandTest,
    ::testing::Values(RowCase{"InsertAtTheFirst",
                              15,
                              1,
                              Qt::Key_Insert,
                              kNone,
                              {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                              1},
                      RowCase{"InsertAtTheLast",
                              15,
                              16,
                              Qt::Key_Insert,
                              kNone,
                              {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0},
                              16},
                      RowCase{"DeleteTheFirst",
                              16,
                              1,
                              Qt::Key_Delete,
                              kControl,
                              {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0},
                              1},
                      RowCase{"DeleteTheLast",
                              16,
                              16,
                              Qt::Key_Delete,
                              kControl,
                              {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0},
                              16},
                      RowCase{"ClearTheFirst",
                              16,
                              1,
                              Qt::Key_Delete,
                              kNone,
                              {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                              1},
                      RowCase{"ClearTheLast",
                              16,
                              16,
                              Qt::Key_Delete,
                              kNone,
                              {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0},
                              16},
                      RowCase{"CutTheLast",
                              16,
                              16,
                              Qt::Key_X,
                              kControl,
                              {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0},
                              16},
                      RowCase{"MoveTheFirstDown",
                              16,
                              1,
                              Qt::Key_Down,
                              kControlShift,
                              {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                              2},
                      RowCase{"MoveTheLastUp",
                              16,
                              16,
                              Qt::Key_Up,
                              kControlShift,
                              {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15},
                              15},
                      RowCase{"TheFirstGoesNoHigher", 16, 1, Qt::Key_Up, kControlShift, kAll, 1},
                      RowCase{"TheLastGoesNoLower", 16, 16, Qt::Key_Down, kControlShift, kAll, 16}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.label); });

TEST_F(ChannelsTest, InsertIsRefusedWhileTheLastChannelHoldsOne) {
    fillNumbered(16);
    goToChannel(1);
    answers = {ui::Ok};
    press(Qt::Key_Insert);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString::fromUtf8("信道16不为空，无法插入信道。"));
    EXPECT_EQ(order(), kAll);
    EXPECT_EQ(stack().count(), 0);
}

TEST_F(ChannelsTest, TheNumberColumnSelectsChannelsWithClicksShiftCtrlAndDrag) {
    ChannelGrid& grid = *window->channelGrid;
    QWidget* viewport = grid.viewport();
    const auto number = [&](int row) {
        return grid.visualRect(grid.model()->index(row, 0)).center();
    };
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, number(2));
    EXPECT_EQ(grid.selectedChannels(), std::vector<int>{2});
    EXPECT_FALSE(grid.isEditing());
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, number(5));
    EXPECT_EQ(grid.selectedChannels(), (std::vector<int>{2, 3, 4, 5}));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, number(3));
    EXPECT_EQ(grid.selectedChannels(), (std::vector<int>{2, 4, 5}));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, number(9));
    EXPECT_EQ(grid.selectedChannels(), (std::vector<int>{2, 4, 5, 9}));
    // A drag down the number column.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, number(7));
    QMouseEvent move(QEvent::MouseMove, number(4), viewport->mapToGlobal(number(4)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, number(4));
    EXPECT_EQ(grid.selectedChannels(), (std::vector<int>{4, 5, 6, 7}));
    // A click in a cell still opens its editor, and selects that channel alone.
    clickCell(&grid, 1, static_cast<int>(Column::RxFrequency));
    EXPECT_TRUE(grid.isEditing());
    EXPECT_EQ(grid.selectedChannels(), std::vector<int>{1});
}

TEST_F(ChannelsTest, TheContextMenuWorksOnTheChannelUnderThePointer) {
    fillNumbered(10);
    ChannelGrid& grid = *window->channelGrid;
    const QRect numberCell = grid.visualRect(grid.model()->index(7, 0));
    // A right click through the window system, which makes the context menu event.
    const QPoint point = grid.viewport()->mapTo(window.get(), numberCell.center());
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, point);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->gridMenu->isVisible(); }));
    EXPECT_EQ(grid.selectedChannels(), std::vector<int>{7});
    EXPECT_FALSE(grid.isEditing());
    const QList<QAction*> items = window->gridMenu->actions();
    for (QAction* item :
         {window->undoAction, window->cutAction, window->copyAction, window->pasteAction,
          window->fillDownAction, window->clearChannelsAction, window->insertChannelAction,
          window->deleteChannelAction, window->moveUpAction, window->moveDownAction}) {
        EXPECT_TRUE(items.contains(item)) << item->objectName().toStdString();
    }
    QTest::mouseClick(window->gridMenu, Qt::LeftButton, Qt::NoModifier,
                      window->gridMenu->actionGeometry(window->deleteChannelAction).center());
    EXPECT_FALSE(window->gridMenu->isVisible());
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ChannelsTest, AnOpenEditorKeepsTheKeysOfTheRowCommands) {
    fillNumbered(3);
    clickCell(window->channelGrid, 2, static_cast<int>(Column::RxFrequency));
    ASSERT_TRUE(window->channelGrid->isEditing());
    press(Qt::Key_Insert);
    press(Qt::Key_Delete, Qt::ControlModifier);
    press(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(window->channelGrid->isEditing());
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Delete works in the text as in any text box: it empties the selected frequency, and the
    // emptied RX frequency then deletes the channel, as typing does.
    press(Qt::Key_Delete);
    EXPECT_TRUE(openCellEditor(window->channelGrid)->text().isEmpty());
    press(Qt::Key_Return);
    EXPECT_TRUE(channel(2).isEmpty());
    ASSERT_EQ(stack().count(), 1);
    EXPECT_EQ(stack().undoText(), QString::fromUtf8("编辑信道02接收频率"));
}

// A click on a cell opens its editor, which takes no control keys into its text: Undo and Redo
// still work, storing the open edit first as the Edit menu does.
TEST_F(ChannelsTest, UndoAndRedoKeysWorkWhileAnEditorIsOpen) {
    const model::RadioProfile start = window->profile();
    typeIntoCell(window->channelGrid, 3, static_cast<int>(Column::RxFrequency),
                 QStringLiteral("435"));
    const model::RadioProfile typed = window->profile();
    const auto openEditorOnChannelOne = [this] {
        clickCell(window->channelGrid, 1, static_cast<int>(Column::RxFrequency));
        ASSERT_TRUE(window->channelGrid->isEditing());
    };
    for (const QKeyCombination redo :
         {QKeyCombination(Qt::ControlModifier, Qt::Key_Y),
          QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)}) {
        openEditorOnChannelOne();
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(window->profile() == start) << "the step before the click was not undone";
        EXPECT_FALSE(window->channelGrid->isEditing());
        openEditorOnChannelOne();
        press(redo.key(), redo.keyboardModifiers());
        EXPECT_TRUE(window->profile() == typed);
    }

    // What was typed into the open editor is a step of its own, and Undo takes it back.
    clickCell(window->channelGrid, 2, static_cast<int>(Column::TxFrequency));
    ASSERT_TRUE(window->channelGrid->isEditing());
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("441"));
    ASSERT_EQ(openCellEditor(window->channelGrid)->text(), QStringLiteral("441"));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(window->profile() == typed);
    EXPECT_EQ(stack().redoText(), QString::fromUtf8("编辑信道02发射频率"));
}

TEST_F(ChannelsTest, ALockedWindowCopiesButChangesNothing) {
    trigger(window->lockAction);
    for (QAction* command :
         {window->cutAction, window->pasteAction, window->fillDownAction,
          window->clearChannelsAction, window->insertChannelAction, window->deleteChannelAction,
          window->moveUpAction, window->moveDownAction}) {
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    }
    EXPECT_TRUE(window->copyAction->isEnabled());
    trigger(window->lockAction);
    EXPECT_TRUE(window->pasteAction->isEnabled());
}

}  // namespace
}  // namespace qm310::ui::test
