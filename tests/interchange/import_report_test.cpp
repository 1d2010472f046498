// The import's report for a person: the summary line in both languages, the reasons grouped
// from three rows on, and every row when asked for.
#include <gtest/gtest.h>

#include "interchange/csv_rows.h"
#include "interchange/import_report.h"
#include "interchange/row_placement.h"

namespace qm310::interchange {
namespace {

using namespace test;

constexpr i18n::Language kEnglish = i18n::Language::English;
constexpr i18n::Language kChinese = i18n::Language::Chinese;

// The header is file row 1, so rows[k] is reported as row k + 2. Each row starts from the default
// cells, and the profile it goes into has no channels yet.
CsvImportResult imported(const std::vector<Cells>& rows) {
    return importChannelsCsv(csvFile(fullHeader(), rows), model::RadioProfile{});
}

TEST(ImportReport, TheSummaryReadsRightForOneAndForMany) {
    // One row and one channel check the singular words in English. The row goes into channel 5
    // because its Location says so, not because it comes first.
    const CsvImportResult one = imported({{{"Location", "5"}}});
    EXPECT_EQ(importSummary(one, kEnglish), "1 channel taken from 1 row into channel 5; 0 skipped");
    EXPECT_EQ(importSummary(one, kChinese), "从1行中导入1个信道，放入信道5；跳过0行");
    // The AM row in the middle is refused and leaves channel 2 out, so the channels taken are
    // listed as 1, 3 and not as a stretch.
    const CsvImportResult some =
        imported({{{"Location", "1"}}, {{"Location", "2"}, {"Mode", "AM"}}, {{"Location", "3"}}});
    EXPECT_EQ(importSummary(some, kEnglish),
              "2 channels taken from 3 rows into channels 1, 3; 1 skipped");
    EXPECT_EQ(importSummary(some, kChinese), "从3行中导入2个信道，放入信道1, 3；跳过1行");
    const ChannelList list = readChannelList(csvFile(fullHeader(), {{}, {}}), 0);
    // An empty choice chooses no row. Both rows then count as not chosen, which the summary keeps
    // apart from skipped.
    const CsvImportResult none = placeRows(list, {Placing::FromChannel, 1, {}}, {});
    EXPECT_EQ(importSummary(none, kEnglish),
              "No channel taken from 2 rows; 0 skipped; 2 not chosen");
    EXPECT_EQ(importSummary(none, kChinese), "未从2行中导入任何信道；跳过0行；2行未选");
}

TEST(ImportReport, ThreeRowsOrMoreSkippedForOneReasonShareALine) {
    std::vector<Cells> rows = {{{"Location", "17"}}, {{"Location", "18"}}, {{"Location", "1"}}};
    // Two rows with the same reason stay below the limit of three, so each keeps its own line with
    // its own location.
    const CsvImportResult two = imported(rows);
    EXPECT_EQ(
        groupedReportLines(two.report, kEnglish),
        (std::vector<std::string>{"row 2: skipped, Location: location 17 is outside 1 to 16",
                                  "row 3: skipped, Location: location 18 is outside 1 to 16"}));
    // Each tone outside the table is one reason, CTCSS or DCS; other reasons keep their lines
    // in file order around the group's line, which stands where its first row would.
    rows = {{{"Location", "1"}, {"Tone", "Tone"}, {"rToneFreq", "100.5"}},
            {{"Location", "2"}, {"Frequency", "438.1234"}},
            {{"Location", "3"}, {"Tone", "DTCS"}, {"DtcsCode", "024"}},
            {{"Location", "4"}, {"Power", "Mid"}},
            {{"Location", "5"}, {"Tone", "TSQL"}, {"cToneFreq", "1000.0"}}};
    // The tones fail in rows 2, 4 and 6 by way of three different cells: rToneFreq, DtcsCode and
    // cToneFreq. They still make one group, whose line comes first because row 2 does.
    const CsvImportResult tones = imported(rows);
    EXPECT_EQ(
        groupedReportLines(tones.report, kEnglish),
        (std::vector<std::string>{
            "3 rows: tone not in the radio's tone table (rows 2, 4, 6)",
            "row 3 (channel 2): Frequency: 438.123400 MHz moved onto the channel raster: "
            "438.12000 MHz",
            "row 5 (channel 4): skipped, Power: \"Mid\" is not one of High, Low, H, L, 5.0W"}));
    EXPECT_EQ(groupedReportLines(tones.report, kChinese).front(),
              "3行：亚音频不在本机的亚音频表中（第2, 4, 6行）");
}

TEST(ImportReport, AGroupNamesItsRowsInStretchesAndItsHint) {
    std::vector<Cells> rows;
    // Locations 17 to 60 are 44 rows, and location 17 stands in file row 2. The 15 multiples of 3
    // are moved to 1 + location % 16, which gives a different channel for each of them, so no
    // double location adds a reason of its own. That leaves 29 rows in the group.
    for (int location = 17; location <= 60; ++location) {
        // Every third row lies in the band and is no reason of this group.
        rows.push_back(
            {{"Location", std::to_string(location % 3 == 0 ? 1 + location % 16 : location)}});
    }
    // A hint belongs to a reason by its message id and is added at the end of that reason's group
    // line.
    const ReasonHint hints[] = {
        {i18n::MessageId::CsvLocationOutside, i18n::MessageId::CsvHintRowsOrFit}};
    const std::vector<std::string> lines =
        groupedReportLines(imported(rows).report, kEnglish, hints);
    ASSERT_FALSE(lines.empty());
    // Row 3, location 18, is the first gap, so the stretches begin 2, 4–5. Eight stretches are
    // written out and the rest become an ellipsis, while the count in front still covers all 29
    // rows.
    EXPECT_EQ(lines.front(),
              "29 rows: location outside 1 to 16 (rows 2, 4–5, 7–8, 10–11, 13–14, 16–17, 19–20, "
              "22–23, …); use --rows or --fit");
}

TEST(ImportReport, EveryRowHasItsLineWhenAskedFor) {
    const std::string text = csvFile(fullHeader(), {{{"Location", "1"}},
                                                    {{"Location", "2"}, {"Mode", "AM"}},
                                                    {{"Location", "3"}, {"Skip", "P"}},
                                                    {{"Location", "4"}}});
    const ChannelList list = readChannelList(text, 0);
    // The choice has one flag for each list row. Placing starts at channel 7 whatever the Location
    // cells say, and the refused AM row uses up no channel: row 2 goes to 7 and row 4 to 8.
    const CsvImportResult result =
        placeRows(list, {Placing::FromChannel, 7, {true, true, true, false}}, {});
    EXPECT_EQ(everyRowLines(result, list, kEnglish),
              (std::vector<std::string>{
                  "row 2 (channel 7): taken as written",
                  "row 3: skipped, Mode: mode AM is not possible on this radio (only FM and NFM)",
                  "row 4 (channel 8): Skip: \"P\" (priority scan) taken as scanned",
                  "row 5: not chosen"}));
    // With only two columns, what is said about the missing Mode and Power concerns the whole
    // list. It is put under row 1, the header, and both notes share one line.
    const ChannelList noted = readChannelList("Location,Frequency\n1,440\n", 0);
    EXPECT_EQ(everyRowLines(placeRows(noted, everyRowByLocation(noted), {}), noted, kEnglish),
              (std::vector<std::string>{
                  "row 1: Mode: no Mode column, every channel taken as FM (wide); Power: no Power "
                  "column, existing channels keep their power, new ones get high",
                  "row 2 (channel 1): taken as written"}));
}

}  // namespace
}  // namespace qm310::interchange
