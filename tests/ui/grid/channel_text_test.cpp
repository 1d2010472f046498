// The channel table as text: what Copy writes, how pasted text is split into cells, and the rules
// each pasted cell passes, as typing it or choosing it from a list would apply them.
#include <gtest/gtest.h>

#include "ui/grid/channel_clipboard.h"
#include "ui/grid/channel_paste.h"
#include "ui/support/typed_channel.h"

namespace qm310::ui::test {
namespace {

// Checks the text side of the channel table without any widget. Pasted text goes through
// splitPastedText into rows of cells, and pasteCells puts these into a profile from a target
// channel and column on, judging each cell and reporting the refused ones. Whole channels copied
// with channelsAsText take the same way back. A block of single cells has its own form, written by
// cellBlockAsText, read by readCellBlock and applied by pasteCopiedCells, and it carries its
// column numbers with it. Channel numbers start at 1, while the profile's arrays start at 0.
struct SplitCase {
    // Also becomes the name of the generated test, so it must be unique within its list and use
    // nothing but letters, digits and underscores.
    const char* label;
    const char* text;
    TextTable rows;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in failure messages
// instead of the raw bytes of the structure.
void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << c.label;
}

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, RowsAndCellsAsASpreadsheetMeansThem) {
    EXPECT_EQ(splitPastedText(GetParam().text), GetParam().rows);
}

// A final line break adds no row, and empty text gives no rows at all. Empty cells keep their
// place, since position decides the column later. Inside quotes a tab is text and a doubled quote
// stands for one, so the second quoted cell reads say "hi". The byte order mark is a literal of
// its own because a hex escape runs on through hex digits: joined to the next literal, the letter
// a would be taken into the last escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitTest,
    ::testing::Values(
        SplitCase{"Tabs", "a\tb\nc\td\n", {{"a", "b"}, {"c", "d"}}},
        SplitCase{"CrLfAndNoLastNewline", "a\tb\r\nc\td", {{"a", "b"}, {"c", "d"}}},
        SplitCase{"EmptyCellsKept", "a\t\t\n\t\tz\n", {{"a", "", ""}, {"", "", "z"}}},
        SplitCase{"QuotedTabAndQuote", "\"x\ty\"\t\"say \"\"hi\"\"\"\n", {{"x\ty", "say \"hi\""}}},
        SplitCase{"Commas", "438.125,\"88.5\",439\n", {{"438.125", "88.5", "439"}}},
        SplitCase{"Semicolons", "438.125;88.5\n", {{"438.125", "88.5"}}},
        SplitCase{"ByteOrderMark",
                  "\xEF\xBB\xBF"
                  "a,b\n",
                  {{"a", "b"}}},
        SplitCase{"OneColumn", "441\n442\n", {{"441"}, {"442"}}}, SplitCase{"Nothing", "", {}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.label); });

// A channel as the table shows it after pasting, and what was refused.
struct PasteCase {
    const char* label;
    const char* text;
    // A channel number from 1 and the column of the first cell. Cases that give the number alone
    // start at the receive frequency.
    PasteTarget target;
    model::ChannelRecord expected;  // the target channel afterwards
    std::vector<Column> refused;    // in order
};

void PrintTo(const PasteCase& c, std::ostream* out) {
    *out << c.label;
}

// Works on its own copy, so the caller's channel is unchanged. An empty text switches that tone
// off; the pointers are read at once and must not be null.
model::ChannelRecord withTones(model::ChannelRecord channel, const char* rx, const char* tx) {
    channel.rxTone = rx[0] ? model::ToneCode::fromText(rx) : model::ToneCode::off();
    channel.txTone = tx[0] ? model::ToneCode::fromText(tx) : model::ToneCode::off();
    return channel;
}

model::ChannelRecord lowPower(model::ChannelRecord channel) {
    channel.power = model::Power::Low;
    return channel;
}

model::ChannelRecord lowNarrow(model::ChannelRecord channel) {
    channel.bandwidth = model::Bandwidth::Narrow;
    return lowPower(channel);
}

class PasteRulesTest : public ::testing::TestWithParam<PasteCase> {};

// Channel 2 holds 450 MHz before each paste; the band is 400-480 MHz.
TEST_P(PasteRulesTest, EachCellPassesTheRulesOfTyping) {
    const PasteCase& c = GetParam();
    model::RadioProfile profile;
    // Only channel 2 is filled. Cases aimed at channel 1 or 3 therefore meet an empty channel,
    // which either gets the defaults or refuses cells that need a frequency.
    profile.channels[1] = typedChannel("450.00000", "450.00000");
    profile.listPositions[1] = {0, 0, 1, 0, 1, 1};
    const PasteOutcome outcome = pasteCells(profile, splitPastedText(c.text), c.target, 400, 480);
    EXPECT_EQ(profile.channels[static_cast<std::size_t>(c.target.channel - 1)], c.expected);
    std::vector<Column> refused;
    for (const RefusedCell& cell : outcome.refused) {
        refused.push_back(cell.column);
    }
    // Compares the order as well as the columns, so cells have to be reported from left to right.
    EXPECT_EQ(refused, c.refused);
}

// Must stay equal to the channel the test puts in place, because cases whose cells are refused
// expect to find it unchanged.
const model::ChannelRecord kChannel2 = typedChannel("450.00000", "450.00000");

// Each cell is judged alone: with 480 and 470 in one row, 480 is refused because the upper limit
// is outside the band, and 470 is still stored. Overlong text is cut as the editor would cut it,
// so 438.1250000001 becomes 438.12500. An empty receive cell clears the channel, after which the
// tone beside it is refused. Typed tones are completed, d23n to D023N and 100 to 100.0. In the
// numbered row 07 is dropped and does not choose the channel: the row still goes to channel 1.
INSTANTIATE_TEST_SUITE_P(
    Cells, PasteRulesTest,
    ::testing::Values(
        // Frequencies: snapped, the band, the editor's keys and length.
        PasteCase{"NewChannelGetsTheDefaults",
                  "438.1234",
                  {1},
                  typedChannel("438.12000", "438.12000"),
                  {}},
        PasteCase{"OutsideTheBand",
                  "480\t\t470",
                  {2},
                  typedChannel("450.00000", "470.00000"),
                  {Column::RxFrequency}},
        PasteCase{"NotANumber", "438.1.2", {2}, kChannel2, {Column::RxFrequency}},
        PasteCase{"UnitsAreNotTyped", "438.125 MHz", {2}, kChannel2, {Column::RxFrequency}},
        PasteCase{"LongerThanTheEditorHolds",
                  "438.1250000001",
                  {1},
                  typedChannel("438.12500", "438.12500"),
                  {}},
        PasteCase{
            "EmptyRxClearsTheChannel", "\t88.5", {2}, model::ChannelRecord{}, {Column::RxTone}},
        PasteCase{
            "TxAlone", "451", {2, Column::TxFrequency}, typedChannel("450.00000", "451.00000"), {}},
        // Tones: list entries in either language, typed CTCSS and DCS.
        PasteCase{"TonesAsTheListHasThem",
                  "450\t88.5\t450\tD754I",
                  {2},
                  withTones(kChannel2, "88.5", "D754I"),
                  {}},
        PasteCase{"OffInEitherLanguage", "450\tOff\t450\t关闭", {2}, kChannel2, {}},
        PasteCase{"TypedDcsUpperCased",
                  "450\td23n\t450\t100",
                  {2},
                  withTones(kChannel2, "D023N", "100.0"),
                  {}},
        PasteCase{"ToneOutOfRange",
                  "450\t300\t450\tD23",
                  {2},
                  kChannel2,
                  {Column::RxTone, Column::TxTone}},
        // Lists: either language, any letter case.
        PasteCase{"ListWordsInEitherLanguage",
                  "450\t\t450\t\t低\tOff\tnarrow\t有",
                  {2},
                  lowNarrow(kChannel2),
                  {}},
        PasteCase{"ListWordsRefused",
                  "450\t\t450\t\tMedium\tyes",
                  {2},
                  kChannel2,
                  {Column::Power, Column::BusyLockout}},
        // Headers name the columns, in either language; numbers are skipped.
        PasteCase{
            "EnglishHeader",
            "CH\tRX frequency\tQT/DQT\tTX frequency\tQT/DQT\tPower\n01\t440\t\t441\t67.0\tLow\n",
            {1},
            lowPower(withTones(typedChannel("440.00000", "441.00000"), "", "67.0")),
            {}},
        PasteCase{"ChineseHeaderInAnotherOrder",
                  "发射频率\t接收频率\n441\t440\n",
                  {1},
                  typedChannel("440.00000", "441.00000"),
                  {}},
        PasteCase{"NumberedRow",
                  "07\t440\t\t440\t\t高\t关闭\t宽带\t有\n",
                  {1},
                  typedChannel("440.00000", "440.00000"),
                  {}},
        // A short row starts at the current column.
        PasteCase{"ShortRowAtTheToneColumn",
                  "88.5\t450.5",
                  {2, Column::RxTone},
                  withTones(typedChannel("450.00000", "450.50000"), "88.5", ""),
                  {}},
        PasteCase{"NothingForAnEmptyChannel",
                  "\t\t\t\tLow",
                  {3},
                  model::ChannelRecord{},
                  {Column::Power}}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.label); });

TEST(PasteRows, RowsGoToTheChannelsFromTheTargetOnAndStopAtSixteen) {
    model::RadioProfile profile;
    // Four rows start at channel 14. 441 goes to 14, the empty row uses up 15, 443 goes to 16, and
    // 444 has no channel left and is counted as left out.
    const PasteOutcome outcome =
        pasteCells(profile, splitPastedText("441\n\n443\n444\n"), {14}, 400, 480);
    EXPECT_EQ(outcome.channels, (std::vector<int>{14, 15, 16}));
    EXPECT_EQ(outcome.rowsLeftOut, 1);
    EXPECT_EQ(profile.channels[13].rxFrequency.text(), "441.00000");
    EXPECT_TRUE(profile.channels[14].isEmpty()) << "an empty row clears its channel";
    EXPECT_EQ(profile.channels[15].rxFrequency.text(), "443.00000");
}

TEST(CopiedText, ThePastedCopyIsTheSameChannels) {
    model::RadioProfile from;
    from.channels[2] =
        lowNarrow(withTones(typedChannel("438.12500", "439.00000"), "D023N", "88.5"));
    // The copied text has no list positions in it. The paste has to find 51 again from the tone
    // D023N, which the last check of the loop looks for in the new profile.
    from.listPositions[2] = {51, 9, 0, 0, 0, 1};
    for (const i18n::Language language : {i18n::Language::Chinese, i18n::Language::English}) {
        const std::string text = channelsAsText(from, {2, 3}, language);
        model::RadioProfile to;
        // Channels 2 and 3 are pasted at 5 and 6. Channel 6 is filled beforehand so that the copy
        // must replace an existing channel, not just fill an empty one.
        to.channels[5] = typedChannel("470.00000", "470.00000");
        const PasteOutcome outcome = pasteCells(to, splitPastedText(text), {5}, 400, 480);
        EXPECT_TRUE(outcome.refused.empty());
        EXPECT_EQ(to.channels[4], from.channels[1]) << "channel 2 was empty";
        EXPECT_EQ(to.channels[5], from.channels[2]);
        EXPECT_EQ(to.listPositions[5].rxTone, 51) << "a tone of the list keeps its position";
    }
}

// Copied cells travel with their columns; pasted, they go back into the same columns in both
// languages, whatever column the paste starts in.
TEST(CopiedText, CopiedCellsGoBackIntoTheirColumns) {
    model::RadioProfile from;
    from.channels[2] =
        lowNarrow(withTones(typedChannel("438.12500", "439.00000"), "D023N", "88.5"));
    from.channels[3] = typedChannel("440.00000", "441.00000");
    const std::vector<Column> columns{Column::TxTone, Column::Power};
    for (const i18n::Language language : {i18n::Language::Chinese, i18n::Language::English}) {
        const std::optional<CellBlock> block =
            readCellBlock(cellBlockAsText(from, {3, 4}, columns, language));
        ASSERT_TRUE(block);
        EXPECT_EQ(block->columns, columns);
        model::RadioProfile to;
        // Channel 10 starts with high power and channel 11 with low, the reverse of the copied
        // cells, so both powers must change. The rest must stay: channel 10 keeps its own
        // frequencies, its wide bandwidth and its receive tone off, although the source has other
        // values there.
        to.channels[9] = typedChannel("450.00000", "450.00000");
        to.channels[10] = lowPower(to.channels[9]);
        const PasteOutcome outcome = pasteCopiedCells(to, *block, 10, 400, 480);
        EXPECT_TRUE(outcome.refused.empty());
        EXPECT_EQ(to.channels[9],
                  lowPower(withTones(typedChannel("450.00000", "450.00000"), "", "88.5")));
        EXPECT_EQ(to.channels[10], typedChannel("450.00000", "450.00000"));
    }
}

TEST(CopiedText, ABlockOfCellsReadsOnlyAsWritten) {
    // The first line must hold column numbers from 1 to 8, rising without repeats, and at least
    // one row must follow. Each row needs as many cells as there are columns, and the last one
    // must end with a line break. Anything else is not a block, so ordinary text is not mistaken
    // for one.
    for (const char* text : {"", "2\n", "2\n67.0", "9\n67.0\n", "0\n67.0\n", "3\t2\nx\ty\n",
                             "2\t2\nx\ty\n", "2\t3\nx\n", "two\nx\n"}) {
        EXPECT_FALSE(readCellBlock(text)) << text;
    }
    // Columns 2 and 5 are the receive tone and the power. The empty cells are kept, so Low stays
    // under column 5 in the second row.
    const std::optional<CellBlock> block = readCellBlock("2\t5\n67.0\t\n\tLow\n");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->columns, (std::vector<Column>{Column::RxTone, Column::Power}));
    EXPECT_EQ(block->rows, (TextTable{{"67.0", ""}, {"", "Low"}}));
}

}  // namespace
}  // namespace qm310::ui::test
