// Whole CSV files: headers old and new and in any order, locations from 0, line ends, byte order
// marks, semicolons with decimal commas, quoted cells, and what stays of the base profile.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "interchange/channel_csv.h"
#include "interchange/csv_rows.h"
#include "interchange/report_text.h"

namespace qm310::interchange {
namespace {

using namespace test;

constexpr i18n::Language kEnglish = i18n::Language::English;

std::vector<std::string> linesOf(const CsvImportResult& result) {
    return reportLines(result.report, kEnglish);
}

model::RadioProfile profileOfBand(int band) {
    model::RadioProfile profile;
    profile.band = band;
    return profile;
}

// A base with channels 1 and 2 filled, busy lockout on channel 2.
model::RadioProfile baseWithTwoChannels() {
    model::RadioProfile base;
    base.channels[0] = channelOf(Want{.rx = "440.00000", .tx = "440.00000"});
    base.channels[1] = channelOf(Want{.rx = "441.00000",
                                      .tx = "441.00000",
                                      .power = model::Power::Low,
                                      .lockout = model::BusyLockout::Carrier});
    base.functionSettings.squelchLevel = 7;
    return base;
}

TEST(CsvImportFile, OldHeaderWithoutRxDtcsCodeCrossModeAndPower) {
    const std::vector<std::string> old = {
        "Location",  "Name",      "Frequency", "Duplex",       "Offset",  "Tone",
        "rToneFreq", "cToneFreq", "DtcsCode",  "DtcsPolarity", "Mode",    "TStep",
        "Skip",      "Comment",   "URCALL",    "RPT1CALL",     "RPT2CALL"};
    const std::string text = csvFile(
        old,
        {{{"Location", "1"}, {"Tone", "DTCS"}, {"DtcsCode", "754"}, {"DtcsPolarity", "RN"}},
         {{"Location", "2"}, {"Tone", "Cross"}, {"rToneFreq", "100.0"}, {"cToneFreq", "123.0"}},
         {{"Location", "3"}, {"Tone", "TSQL"}, {"cToneFreq", "131.8"}}});
    const CsvImportResult result = importChannelsCsv(text, baseWithTwoChannels());
    EXPECT_EQ(result.channelsTaken, 3);
    // Without RxDtcsCode DTCS receives on DtcsCode; without CrossMode Cross is Tone->Tone.
    EXPECT_EQ(result.profile.channels[0], channelOf(Want{.rxTone = "D754N", .txTone = "D754I"}));
    // Channel 2 existed: its power and busy lockout stay.
    EXPECT_EQ(result.profile.channels[1], channelOf(Want{.rxTone = "123.0",
                                                         .txTone = "100.0",
                                                         .power = model::Power::Low,
                                                         .lockout = model::BusyLockout::Carrier}));
    EXPECT_EQ(result.profile.channels[2], channelOf(Want{.rxTone = "131.8", .txTone = "131.8"}));
    EXPECT_EQ(
        linesOf(result),
        (std::vector<std::string>{
            "row 1: Power: no Power column, existing channels keep their power, new ones "
            "get high",
            "row 3 (channel 2): CrossMode: Cross without a cross mode, taken as Tone->Tone"}));
}

TEST(CsvImportFile, ColumnsInAnyOrderAndCaseWithUnknownOnesIgnored) {
    const std::string text =
        "power,Extra,FREQUENCY,location,mode\n"
        "Low,whatever,446.006250,4,NFM\n";
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    EXPECT_EQ(result.channelsTaken, 1);
    EXPECT_EQ(result.profile.channels[3], channelOf(Want{.rx = "446.00625",
                                                         .tx = "446.00625",
                                                         .power = model::Power::Low,
                                                         .bandwidth = model::Bandwidth::Narrow}));
    EXPECT_TRUE(linesOf(result).empty());
}

TEST(CsvImportFile, TheBareMinimumTakesTheDefaultsOfATypedChannel) {
    const CsvImportResult result =
        importChannelsCsv("Location,Frequency\n5,462.5625\n", profileOfBand(1));
    EXPECT_EQ(result.profile.channels[4], channelOf(Want{.rx = "462.56250", .tx = "462.56250"}));
    EXPECT_EQ(linesOf(result),
              (std::vector<std::string>{
                  "row 1: Mode: no Mode column, every channel taken as FM (wide); Power: no Power "
                  "column, existing channels keep their power, new ones get high"}));
}

TEST(CsvImportFile, AMissingColumnIsToldOnTheHeadersRow) {
    // A spreadsheet's "sep=" line and blank lines come before the header.
    for (const auto& [text, header] :
         {std::pair{"sep=;\nLocation;Frequency;Power\n5;440,0;Low\n", "row 2"},
          std::pair{"\n\nLocation,Frequency,Power\n5,440.0,Low\n", "row 3"}}) {
        SCOPED_TRACE(text);
        const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
        EXPECT_EQ(result.channelsTaken, 1);
        EXPECT_EQ(linesOf(result),
                  std::vector<std::string>{std::string(header) +
                                           ": Mode: no Mode column, every channel taken as FM "
                                           "(wide)"});
    }
}

TEST(CsvImportFile, LocationsFromZeroWithoutSixteenAreShifted) {
    const std::string text = csvFile(fullHeader(), {{{"Location", "0"}, {"Frequency", "440.0"}},
                                                    {{"Location", "15"}, {"Frequency", "441.0"}}});
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    EXPECT_EQ(result.channelsTaken, 2);
    EXPECT_EQ(result.profile.channels[0].rxFrequency, "440.00000");
    EXPECT_EQ(result.profile.channels[15].rxFrequency, "441.00000");
    EXPECT_EQ(linesOf(result),
              std::vector<std::string>{"file: locations count from 0: location 0 is channel 1"});
}

TEST(CsvImportFile, LocationZeroBesideSixteenIsOutside) {
    const std::string text = csvFile(fullHeader(), {{{"Location", "0"}, {"Frequency", "440.0"}},
                                                    {{"Location", "16"}, {"Frequency", "441.0"}}});
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    EXPECT_EQ(result.channelsTaken, 1);
    EXPECT_TRUE(result.profile.channels[0].isEmpty());
    EXPECT_EQ(result.profile.channels[15].rxFrequency, "441.00000");
    EXPECT_EQ(linesOf(result),
              std::vector<std::string>{"row 2: skipped, Location: location 0 is outside 1 to 16"});
}

TEST(CsvImportFile, ARepeatedLocationKeepsTheFirstRow) {
    const std::string text = csvFile(fullHeader(), {{{"Location", "3"}, {"Frequency", "440.0"}},
                                                    {{"Location", "3"}, {"Frequency", "441.0"}}});
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    EXPECT_EQ(result.profile.channels[2].rxFrequency, "440.00000");
    EXPECT_EQ(linesOf(result),
              std::vector<std::string>{
                  "row 3: skipped, Location: channel 3 was already taken from row 2"});
}

TEST(CsvImportFile, ByteOrderMarkCrLfAndQuotedCells) {
    const std::string text =
        "\xEF\xBB\xBF" + joined(fullHeader()) + "\r\n" +
        "\"2\",\"Repeater, \"\"north\"\"\",\"439.425000\",\"-\",\"7.600000\",\"Tone\",\"123.0\","
        "\"88.5\",\"023\",\"NN\",\"023\",\"Tone->Tone\",\"FM\",\"12.50\",\"\",\"High\","
        "\"two\r\nlines\",,,,\r\n";
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    EXPECT_EQ(result.channelsTaken, 1);
    EXPECT_EQ(result.profile.channels[1],
              channelOf(Want{.rx = "439.42500", .tx = "431.82500", .txTone = "123.0"}));
    EXPECT_TRUE(linesOf(result).empty());
}

TEST(CsvImportFile, SemicolonsWithDecimalCommas) {
    std::string text = joined(fullHeader(), ';') + "\r\n";
    text += csvRow(fullHeader(),
                   {{"Location", "1"},
                    {"Frequency", "446,006250"},
                    {"Duplex", "+"},
                    {"Offset", "0,5"},
                    {"Tone", "TSQL"},
                    {"cToneFreq", "88,5"},
                    {"Power", "0,5W"}},
                   ';') +
            "\r\n";
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    EXPECT_EQ(result.channelsTaken, 1);
    EXPECT_EQ(result.profile.channels[0], channelOf(Want{.rx = "446.00625",
                                                         .tx = "446.50625",
                                                         .rxTone = "88.5",
                                                         .txTone = "88.5",
                                                         .power = model::Power::Low}));
    EXPECT_TRUE(linesOf(result).empty());
}

TEST(CsvImportFile, RowsCountAsASpreadsheetShowsThem) {
    // A blank line is a row of its own; a quoted line break is not.
    const std::string text = joined(fullHeader()) + "\n\n" +
                             csvRow(fullHeader(), {{"Name", "\"a\nb\""}}) + "\n" +
                             csvRow(fullHeader(), {{"Location", "2"}, {"Mode", "AM"}}) + "\n";
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    EXPECT_EQ(linesOf(result),
              std::vector<std::string>{
                  "row 4 (channel 2): skipped, Mode: mode AM is not possible on this radio (only "
                  "FM and NFM)"});
}

TEST(CsvImportFile, AQuoteLeftOpenSkipsItsRow) {
    const std::string text = "Location,Frequency,Name\n1,440.0,ok\n2,441.0,\"open\n3,442.0,x\n";
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    EXPECT_EQ(result.channelsTaken, 1);
    EXPECT_EQ(result.rowsSkipped, 1);
    EXPECT_TRUE(result.profile.channels[1].isEmpty());
    EXPECT_TRUE(result.profile.channels[2].isEmpty());
    EXPECT_EQ(linesOf(result).back(),
              "row 3: skipped, a quoted field is not closed before the end of the file");
}

TEST(CsvImportFile, ChannelsNotInTheFileStayUnlessReplaced) {
    const model::RadioProfile base = baseWithTwoChannels();
    const std::string text = csvFile(fullHeader(), {{{"Location", "2"}, {"Frequency", "442.0"}},
                                                    {{"Location", "3"}, {"Frequency", "443.0"}}});
    const CsvImportResult kept = importChannelsCsv(text, base);
    EXPECT_EQ(kept.profile.channels[0], base.channels[0]);
    EXPECT_EQ(kept.profile.channels[1].busyLockout, model::BusyLockout::Carrier);
    EXPECT_EQ(kept.profile.channels[1].power, model::Power::High);  // the file says High
    EXPECT_EQ(kept.profile.channels[2].busyLockout, model::BusyLockout::Off);
    EXPECT_EQ(kept.profile.functionSettings.squelchLevel, 7);

    const CsvImportResult replaced = importChannelsCsv(text, base, {.replace = true});
    EXPECT_TRUE(replaced.profile.channels[0].isEmpty());
    EXPECT_EQ(replaced.profile.listPositions[0], model::ListPositions{});
    EXPECT_EQ(replaced.profile.channels[1], kept.profile.channels[1]);
    EXPECT_EQ(replaced.profile.channels[2], kept.profile.channels[2]);
    EXPECT_EQ(replaced.profile.functionSettings.squelchLevel, 7);
}

TEST(CsvImportFile, ReplaceKeepsTheChannelOfASkippedRow) {
    const model::RadioProfile base = baseWithTwoChannels();
    const std::string text = csvFile(fullHeader(), {{{"Location", "1"}, {"Mode", "AM"}},
                                                    {{"Location", "3"}, {"Frequency", "443.0"}}});
    const CsvImportResult result = importChannelsCsv(text, base, {.replace = true});
    EXPECT_EQ(result.profile.channels[0], base.channels[0]);
    EXPECT_TRUE(result.profile.channels[1].isEmpty());
    EXPECT_EQ(result.channelsTaken, 1);
}

TEST(CsvImportFile, TheBaseBandDecides) {
    const std::string text = csvFile(fullHeader(), {{{"Frequency", "146.520000"}}});
    const CsvImportResult uhf = importChannelsCsv(text, model::RadioProfile{});
    EXPECT_EQ(uhf.channelsTaken, 0);
    const CsvImportResult vhf = importChannelsCsv(text, profileOfBand(5));
    EXPECT_EQ(vhf.channelsTaken, 1);
    EXPECT_EQ(vhf.profile.channels[0].rxFrequency, "146.52000");
    EXPECT_EQ(linesOf(uhf), std::vector<std::string>{
                                "row 2 (channel 1): skipped, Frequency: 146.520000 MHz is outside "
                                "the band 400-480MHz"});
}

TEST(CsvImportFile, NotAChannelList) {
    for (const std::string text :
         {"", "\n\n", "Name,Frequency\nx,440\n", "{\"band\": 0}", "Location;Name\n1;x\n"}) {
        SCOPED_TRACE(text);
        const CsvImportResult result = importChannelsCsv(text, baseWithTwoChannels());
        EXPECT_FALSE(result.channelList);
        EXPECT_EQ(result.profile, baseWithTwoChannels());
        EXPECT_EQ(result.channelsTaken, 0);
    }
}

TEST(CsvImportFile, TheReportInChinese) {
    const std::string text = csvFile(fullHeader(), {{{"Frequency", "480"}}, {{"Skip", "P"}}});
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    EXPECT_EQ(reportLines(result.report, i18n::Language::Chinese),
              (std::vector<std::string>{
                  "第2行（信道1）：已跳过，Frequency：480.000000 MHz超出频段400-480MHz",
                  "第3行（信道1）：Skip：“P”（优先扫描）按扫描添加导入"}));
}

// The file written by hand from the column definitions, one row of each kind.
TEST(CsvImportFile, TheHandWrittenFileImportsExactly) {
    std::ifstream in(QM310_CSV_FIXTURE, std::ios::binary);
    ASSERT_TRUE(in) << QM310_CSV_FIXTURE;
    std::ostringstream text;
    text << in.rdbuf();
    const CsvImportResult result = importChannelsCsv(text.str(), model::RadioProfile{});
    using model::Bandwidth;
    using model::Power;
    using model::ScanAdd;
    const Want want[model::kChannelCount] = {
        {.rx = "438.50000", .tx = "438.50000"},
        {.rx = "439.42500", .tx = "431.82500", .txTone = "100.0"},
        {.rx = "430.05000",
         .tx = "439.05000",
         .rxTone = "123.0",
         .txTone = "123.0",
         .power = Power::Low},
        {.rx = "446.00625",
         .tx = "446.00625",
         .rxTone = "D023N",
         .txTone = "D023N",
         .bandwidth = Bandwidth::Narrow},
        {.rx = "446.01875", .tx = "", .rxTone = "D754I", .scan = ScanAdd::No},
        {.rx = "462.56250", .tx = "467.56250", .rxTone = "123.0", .txTone = "100.0"},
        {.rx = "462.58750",
         .tx = "467.58750",
         .rxTone = "D754N",
         .txTone = "67.0",
         .power = Power::Low},
        {.rx = "462.61250", .tx = "462.61250", .rxTone = "254.1", .txTone = "D023I"},
        {.rx = "462.63750", .tx = "462.63750", .rxTone = "D754I", .txTone = "D023N"},
        {.rx = "462.66250",
         .tx = "462.66250",
         .rxTone = "97.4",
         .txTone = "off",
         .bandwidth = Bandwidth::Narrow},
        {.rx = "462.68750", .tx = "462.68750", .rxTone = "D411N", .txTone = "off"},
        {.rx = "462.71250",
         .tx = "462.71250",
         .rxTone = "off",
         .txTone = "156.7",
         .power = Power::Low},
        {.rx = "462.55000", .tx = "462.55000", .rxTone = "off", .txTone = "D131I"},
        {.rx = "451.00000",
         .tx = "456.00000",
         .rxTone = "77.0",
         .txTone = "77.0",
         .scan = ScanAdd::Yes},
        {.rx = "440.00000", .tx = "445.00000", .rxTone = "D632N", .txTone = "D632N"},
        {.rx = "479.99500", .tx = "479.99500", .power = Power::Low},
    };
    EXPECT_EQ(result.channelsTaken, model::kChannelCount);
    for (int n = 0; n < model::kChannelCount; ++n) {
        SCOPED_TRACE("channel " + std::to_string(n + 1));
        EXPECT_EQ(result.profile.channels[static_cast<std::size_t>(n)], channelOf(want[n]));
    }
    // What the file asks for that the radio does not have is reported, row by row.
    EXPECT_EQ(linesOf(result),
              (std::vector<std::string>{
                  "row 15 (channel 14): Skip: \"P\" (priority scan) taken as scanned",
                  "row 17 (channel 16): Frequency: 479.999990 MHz moved onto the channel raster: "
                  "479.99500 MHz"}));
}

}  // namespace
}  // namespace qm310::interchange
