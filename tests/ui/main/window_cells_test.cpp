// Cells in the window: a cell or a block of cells selected with the keyboard and with Shift and
// the mouse, copied as tab-separated lines and pasted back into their columns from the current
// cell down, Fill down, and whole channels still copied and pasted whole.
#include <QKeySequence>
#include <QMimeData>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "model/value_tables.h"
#include "ui/grid/channel_paste.h"
#include "ui/language/qstring_text.h"
#include "ui/main/edit_window_harness.h"

namespace qm310::ui::test {
namespace {

constexpr int kEmptyChannel = 8;
constexpr int kLastColumn = static_cast<int>(Column::ScanAdd);

using GridTexts = std::array<std::array<QString, kLastColumn + 1>, model::kChannelCount + 1>;

class CellsTest : public EditWindowTest {
  protected:
    // Channel k (all but channel 8) on 400 + k MHz, transmitting 0.5 MHz higher, its RX tone
    // by turns 67.0, 88.5, none and D023N, and low power on the even channels. The history
    // starts there.
    void SetUp() override {
        EditWindowTest::SetUp();
        const std::array<model::ToneCode, 4> tones{
            model::ToneCode::fromText("67.0"), model::ToneCode::fromText("88.5"),
            model::ToneCode::off(), model::ToneCode::fromText("D023N")};
        for (int k = 1; k <= model::kChannelCount; ++k) {
            const auto slot = static_cast<std::size_t>(k - 1);
            if (k == kEmptyChannel) {
                window->profile().channels[slot] = {};
                continue;
            }
            const std::string rx = std::to_string(400 + k) + ".00000";
            const std::string tx = std::to_string(400 + k) + ".50000";
            model::ChannelRecord channel = typedChannel(rx.c_str(), tx.c_str());
            channel.rxTone = tones[slot % tones.size()];
            channel.power = k % 2 == 0 ? model::Power::Low : model::Power::High;
            window->profile().channels[slot] = channel;
            window->profile().listPositions[slot] = {
                static_cast<std::int16_t>(model::tonePosition(channel.rxTone).value_or(0)),
                0,
                static_cast<std::int16_t>(k % 2 == 0 ? 0 : 1),
                0,
                1,
                1};
        }
        window->channelGrid->refresh();
        focusGrid();
    }

    ChannelGrid& grid() { return *window->channelGrid; }

    // The current cell moves there by the arrow keys alone; no editor opens.
    void goToCell(int channel, Column column) {
        goToChannel(channel);
        while (grid().currentColumn() > static_cast<int>(column)) {
            press(Qt::Key_Left);
        }
        while (grid().currentColumn() < static_cast<int>(column)) {
            press(Qt::Key_Right);
        }
        ASSERT_FALSE(grid().isEditing());
    }

    void shiftClick(int channel, Column column) {
        clickCell(&grid(), channel, static_cast<int>(column), Qt::LeftButton, Qt::ShiftModifier);
    }

    GridTexts texts() const {
        GridTexts all;
        for (int row = 1; row <= model::kChannelCount; ++row) {
            for (int column = 1; column <= kLastColumn; ++column) {
                all[row][column] = cell(row, column);
            }
        }
        return all;
    }

    void expectSelected(std::vector<int> channels, std::vector<Column> columns) {
        EXPECT_EQ(grid().selectedChannels(), channels);
        EXPECT_EQ(grid().selectedColumns(), columns);
    }
};

// --- copying a block and pasting it elsewhere ---------------------------------------------------

struct BlockCase {
    const char* label;
    int fromChannel;  // the arrows go to this cell, Shift and a click select to the other
    Column fromColumn;
    int toChannel;
    Column toColumn;
    const char* clipboard;  // what other programs get
    int pasteChannel;       // the current cell when pasting
    Column pasteColumn;
    const char* step;
    const char* report;  // the message after the paste, if any
};

void PrintTo(const BlockCase& c, std::ostream* out) {
    *out << c.label;
}

class BlockTest : public CellsTest, public ::testing::WithParamInterface<BlockCase> {};

// The block's cells land in the same columns from the current cell's channel down; every other
// cell stays, the paste is one step, and Undo takes all of it back.
TEST_P(BlockTest, CopiesJustTheCellsAndPastesThemIntoTheirColumnsFromTheCurrentCellDown) {
    const BlockCase& c = GetParam();
    const model::RadioProfile before = window->profile();
    const GridTexts start = texts();
    goToCell(c.fromChannel, c.fromColumn);
    shiftClick(c.toChannel, c.toColumn);
    EXPECT_FALSE(grid().isEditing()) << "Shift and a click open no editor";
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), QString::fromUtf8(c.clipboard));
    EXPECT_EQ(stack().count(), 0) << "copying changes nothing";

    goToCell(c.pasteChannel, c.pasteColumn);
    if (c.report[0] != '\0') {
        answers = {ui::Ok};
    }
    press(Qt::Key_V, Qt::ControlModifier);

    const int firstRow = std::min(c.fromChannel, c.toChannel);
    const int rows = std::abs(c.toChannel - c.fromChannel) + 1;
    const auto [firstColumn, lastColumn] = std::minmax(c.fromColumn, c.toColumn);
    std::vector<int> pastedChannels;
    for (int k = 0; k < rows && c.pasteChannel + k <= model::kChannelCount; ++k) {
        pastedChannels.push_back(c.pasteChannel + k);
    }
    for (int row = 1; row <= model::kChannelCount; ++row) {
        for (int column = 1; column <= kLastColumn; ++column) {
            const int from = row - c.pasteChannel + firstRow;
            const bool pasted = row >= c.pasteChannel && from < firstRow + rows &&
                                column >= static_cast<int>(firstColumn) &&
                                column <= static_cast<int>(lastColumn);
            EXPECT_EQ(cell(row, column), pasted ? start[from][column] : start[row][column])
                << "cell " << row << "," << column;
        }
    }
    if (c.report[0] != '\0') {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QString::fromUtf8(c.report));
    } else {
        EXPECT_TRUE(boxes.empty());
    }
    std::vector<Column> columns;
    for (int column = static_cast<int>(firstColumn); column <= static_cast<int>(lastColumn);
         ++column) {
        columns.push_back(static_cast<Column>(column));
    }
    expectSelected(pastedChannels, columns);
    ASSERT_EQ(stack().count(), 1) << "a paste is one step";
    EXPECT_EQ(stack().undoText(), QString::fromUtf8(c.step));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(window->profile() == before);
    expectViewsShowTheProfile();
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, BlockTest,
    ::testing::Values(
        // One cell is its text alone, for any text box; pasted on another column's cell, it
        // still goes into its own column.
        BlockCase{"OneCell", 2, Column::RxTone, 2, Column::RxTone, "88.5", 7, Column::TxFrequency,
                  "粘贴信道07接收亚音频", ""},
        BlockCase{"OneColumn", 1, Column::RxTone, 4, Column::RxTone, "67.0\n88.5\n关闭\nD023N\n",
                  10, Column::RxTone, "粘贴4个单元格", ""},
        // Selected from the bottom right up to the top left.
        BlockCase{"TwoColumns", 3, Column::TxTone, 1, Column::TxFrequency,
                  "401.50000\t关闭\n402.50000\t关闭\n403.50000\t关闭\n", 12, Column::Power,
                  "粘贴6个单元格", ""},
        BlockCase{"ThreeColumnsOntoAnotherColumn", 4, Column::TxFrequency, 5, Column::Power,
                  "404.50000\t关闭\t低\n405.50000\t关闭\t高\n", 1, Column::RxFrequency,
                  "粘贴6个单元格", ""},
        // The lines beyond channel 16 are told as for whole channels.
        BlockCase{"NearChannelSixteen", 1, Column::RxTone, 3, Column::TxFrequency,
                  "67.0\t401.50000\n88.5\t402.50000\n关闭\t403.50000\n", 15, Column::RxTone,
                  "粘贴4个单元格", "超出信道16的1行未粘贴。"}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.label); });

TEST_F(CellsTest, ShiftWithTheArrowsMakesABlockOfCellsOrSelectsWholeChannels) {
    goToCell(2, Column::RxTone);
    press(Qt::Key_Right, Qt::ShiftModifier);
    expectSelected({2}, {Column::RxTone, Column::TxFrequency});
    press(Qt::Key_Down, Qt::ShiftModifier);
    expectSelected({2, 3}, {Column::RxTone, Column::TxFrequency});
    press(Qt::Key_Left, Qt::ShiftModifier);
    press(Qt::Key_Left, Qt::ShiftModifier);
    expectSelected({2, 3}, {Column::RxFrequency, Column::RxTone});
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), QString::fromUtf8("402.00000\t88.5\n403.00000\t关闭\n"));

    // Back to one cell: Shift and Up or Down select whole channels, as they always have.
    press(Qt::Key_Up);
    EXPECT_EQ(grid().selectedChannels(), std::vector<int>{2});
    press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid().selectedChannels(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(grid().wholeChannelsSelected());
    // Shift+Right, then Shift+Left back: a block of one cell, which Shift+Down then extends.
    press(Qt::Key_Down);
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_Left, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    expectSelected({4, 5}, {Column::RxFrequency});
}

// A click opens the cell's editor, which takes no control keys into its text: Copy and Paste
// are still the window's, and store what the editor holds first.
TEST_F(CellsTest, CopyAndPasteWorkWhileAnEditorIsOpen) {
    clickCell(&grid(), 3, static_cast<int>(Column::TxFrequency));
    ASSERT_TRUE(grid().isEditing());
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("445"));
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(grid().isEditing());
    EXPECT_EQ(channel(3).txFrequency.text(), "445.00000");
    EXPECT_EQ(clipboard(), QStringLiteral("445.00000"));
    for (const Column column : {Column::TxFrequency, Column::RxTone}) {
        SCOPED_TRACE(static_cast<int>(column));
        clickCell(&grid(), 5, static_cast<int>(column));
        ASSERT_TRUE(grid().isEditing());
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_FALSE(grid().isEditing());
        EXPECT_EQ(channel(5).txFrequency.text(), "445.00000");
        EXPECT_TRUE(boxes.empty());
    }
    ASSERT_EQ(stack().count(), 2) << "the typed frequency, then the paste";
    EXPECT_EQ(stack().undoText(), QString::fromUtf8("粘贴信道05发射频率"));
}

// --- the rules of typing ------------------------------------------------------------------------

TEST_F(CellsTest, ValuesTheRulesRefuseAreToldAndTheirCellsStayAsTheyWere) {
    struct Refusal {
        const char* text;
        int channel;
        Column column;
        const char* report;
    };
    // Text from other programs, pasted onto one cell.
    for (const Refusal& r : {Refusal{"999", 3, Column::TxFrequency, "信道03 发射频率：999"},
                             Refusal{"300", 3, Column::RxTone, "信道03 接收亚音频：300"},
                             Refusal{"Medium", 5, Column::Power, "信道05 功率：Medium"}}) {
        SCOPED_TRACE(r.text);
        const GridTexts start = texts();
        setClipboard(QString::fromUtf8(r.text));
        goToCell(r.channel, r.column);
        answers = {ui::Ok};
        press(Qt::Key_V, Qt::ControlModifier);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text, QString::fromUtf8("以下单元格的值不被接受，保持原样：\n") +
                                         QString::fromUtf8(r.report));
        EXPECT_EQ(texts(), start);
    }
    EXPECT_EQ(stack().count(), 0) << "nothing changed, no step";

    // Copied cells onto an empty channel, which holds nothing without its RX frequency: the
    // tone is refused, the channel below takes its cell, and the paste is one step.
    goToCell(1, Column::RxTone);
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_Left, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(clipboard(), QStringLiteral("67.0\n88.5\n"));
    goToCell(kEmptyChannel, Column::RxTone);
    answers = {ui::Ok};
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(channel(kEmptyChannel).isEmpty());
    EXPECT_EQ(cell(kEmptyChannel + 1, static_cast<int>(Column::RxTone)), QStringLiteral("88.5"));
    EXPECT_EQ(boxes.back().text, QString::fromUtf8("以下单元格的值不被接受，保持原样：\n"
                                                   "信道08 接收亚音频：67.0"));
    EXPECT_EQ(stack().count(), 1);
}

// Copied cells are read from their own clipboard format, which any program can fill: the limit
// of a paste holds for it as for text, and a block that is not as this program writes it is
// passed over for the text beside it.
TEST_F(CellsTest, TheCellsFormatOfTheClipboardIsHeldToThePasteRules) {
    const auto putOnClipboard = [](const QString& text, const std::string& cells) {
        auto* data = new QMimeData;
        data->setText(text);
        data->setData(QStringLiteral("application/x-qm310-cells"),
                      QByteArray::fromStdString(cells));
        QGuiApplication::clipboard()->setMimeData(data);
    };
    std::string huge = "2\n";
    while (huge.size() <= kMaxPasteBytes) {
        huge += "67.0\n";
    }
    const model::RadioProfile before = window->profile();
    putOnClipboard(QStringLiteral("67.0"), huge);
    goToCell(3, Column::RxTone);
    answers = {ui::Ok};
    press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, ui::catalogText(i18n::MessageId::PasteTooLarge).arg(kMaxPasteBytes));
    EXPECT_TRUE(window->profile() == before);

    putOnClipboard(QStringLiteral("67.0"), "9\n88.5\n");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cell(3, static_cast<int>(Column::RxTone)), QStringLiteral("67.0"));
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(CellsTest, CellsCopiedInEnglishPasteIntoAChineseWindowByTheirValues) {
    trigger(window->englishAction);
    focusGrid();
    goToCell(2, Column::Power);
    press(Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(clipboard(), QStringLiteral("Low"));
    trigger(window->chineseAction);
    focusGrid();
    goToCell(5, Column::Power);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(cell(5, static_cast<int>(Column::Power)), QString::fromUtf8("低"));
    EXPECT_EQ(channel(5).power, model::Power::Low);
    EXPECT_EQ(window->profile().listPositions[4].power, 0);
}

// --- Fill down --------------------------------------------------------------------------------

TEST_F(CellsTest, FillDownGivesEachColumnItsFirstCellInOneStep) {
    const model::RadioProfile before = window->profile();
    const GridTexts start = texts();
    goToCell(1, Column::RxTone);
    shiftClick(4, Column::TxFrequency);
    press(Qt::Key_D, Qt::ControlModifier);
    for (int row = 1; row <= model::kChannelCount; ++row) {
        for (int column = 1; column <= kLastColumn; ++column) {
            const bool filled = row >= 2 && row <= 4 &&
                                (column == static_cast<int>(Column::RxTone) ||
                                 column == static_cast<int>(Column::TxFrequency));
            EXPECT_EQ(cell(row, column), filled ? start[1][column] : start[row][column])
                << "cell " << row << "," << column;
        }
    }
    expectSelected({1, 2, 3, 4}, {Column::RxTone, Column::TxFrequency});
    ASSERT_EQ(stack().count(), 1);
    EXPECT_EQ(stack().undoText(), QString::fromUtf8("向下填充6个单元格"));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(window->profile() == before);
    expectViewsShowTheProfile();

    // An empty channel in the column takes nothing, and says so.
    goToCell(kEmptyChannel - 2, Column::Power);
    shiftClick(kEmptyChannel, Column::Power);
    answers = {ui::Ok};
    press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(channel(kEmptyChannel - 1).power, model::Power::Low);
    EXPECT_TRUE(channel(kEmptyChannel).isEmpty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              QString::fromUtf8("以下单元格的值不被接受，保持原样：\n信道08 功率：低"));
    EXPECT_EQ(stack().undoText(), QString::fromUtf8("向下填充2个单元格"));

    // One cell alone has nothing below it to fill.
    const model::RadioProfile filled = window->profile();
    const int steps = stack().count();
    goToCell(3, Column::RxTone);
    press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(window->profile() == filled);
    EXPECT_EQ(stack().count(), steps);
}

// --- whole channels -----------------------------------------------------------------------------

TEST_F(CellsTest, WholeChannelsStillCopyAndPasteWhole) {
    clickCell(&grid(), 2, static_cast<int>(Column::Channel));
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(clipboard().startsWith(QString::fromUtf8("信道\t接收频率\t")));
    EXPECT_TRUE(clipboard().endsWith(
        QString::fromUtf8("\n02\t402.00000\t88.5\t402.50000\t关闭\t低\t关闭\t宽带\t有\n")));
    // Onto one cell of any column: the whole channel.
    goToCell(6, Column::TxTone);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(channel(6), channel(2));
    EXPECT_TRUE(grid().wholeChannelsSelected());
    EXPECT_EQ(stack().undoText(), QString::fromUtf8("粘贴1个信道"));

    // Cut takes the whole channel of the cell, and the clipboard holds all of it.
    const model::ChannelRecord three = channel(3);
    goToCell(3, Column::RxTone);
    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(channel(3).isEmpty());
    goToCell(kEmptyChannel, Column::RxTone);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(channel(kEmptyChannel), three);
}

TEST_F(CellsTest, FillDownIsInTheEditMenuAndTheTablesMenuInBothLanguages) {
    EXPECT_EQ(window->fillDownAction->text(), QString::fromUtf8("向下填充(&F)"));
    EXPECT_EQ(window->fillDownAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_TRUE(window->editMenu->actions().contains(window->fillDownAction));
    EXPECT_TRUE(window->gridMenu->actions().contains(window->fillDownAction));
    trigger(window->englishAction);
    EXPECT_EQ(window->fillDownAction->text(), QStringLiteral("Fill down(&F)"));
}

}  // namespace
}  // namespace qm310::ui::test
