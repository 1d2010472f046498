// Whole CSV files: headers old and new and in any order, locations from 0, line ends, byte order
// marks, semicolons with decimal commas, quoted cells, and what stays of the base profile.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "interchange/channel_csv.h"
#include "interchange/csv_rows.h"
#include "interchange/report_text.h"

namespace qm310::interchange {
namespace {

using namespace test;

// Feeds whole CSV texts to importChannelsCsv and compares the profile, the counts and the report
// lines that come back. The import also takes a base profile, which sets the band that frequencies
// must lie in and holds the channels and settings that the file leaves alone, so each test picks
// the base that fits its point. csvFile, csvRow and joined build the text from named cells, and
// linesOf turns the report into English lines. The last two tests read files from disk, and the
// very last also exports its result and imports it again.
constexpr i18n::Language kEnglish = i18n::Language::English;

// Lines come in the order of the report, so comparing whole vectors also checks that order and
// that nothing else was reported.
std::vector<std::string> linesOf(const CsvImportResult& result) {
    return reportLines(result.report, kEnglish);
}

// Binary mode keeps CRLF and the byte order mark as they are in the file. A file that cannot be
// opened gives an empty string, which the callers check before they import.
std::string fixtureText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Band 5 is 136-174MHz; a fresh profile stands at 0, which is 400-480MHz.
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
    // A setting outside the channels, there to show that an import leaves it alone.
    base.functionSettings.squelchLevel = 7;
    return base;
}

TEST(CsvImportFile, OldHeaderWithoutRxDtcsCodeCrossModeAndPower) {
    // The column names are spelled out because fullHeader() has the three columns that this header
    // lacks.
    const std::vector<std::string> old = {
        "Location",  "Name",      "Frequency", "Duplex",       "Offset",  "Tone",
        "rToneFreq", "cToneFreq", "DtcsCode",  "DtcsPolarity", "Mode",    "TStep",
        "Skip",      "Comment",   "URCALL",    "RPT1CALL",     "RPT2CALL"};
    // Cells not named here take the defaults of csvFile, such as the frequency 438.125. The
    // polarity RN means transmit inverted and receive normal, so row 2 sends D754I and receives
    // D754N.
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
    // TSQL takes cToneFreq for both directions. Channel 3 was empty in the base, so without a
    // Power column it gets high power.
    EXPECT_EQ(result.profile.channels[2], channelOf(Want{.rxTone = "131.8", .txTone = "131.8"}));
    EXPECT_EQ(
        linesOf(result),
        (std::vector<std::string>{
            "row 1: Power: no Power column, existing channels keep their power, new ones "
            "get high",
            "row 3 (channel 2): CrossMode: Cross without a cross mode, taken as Tone->Tone"}));
}

TEST(CsvImportFile, ColumnsInAnyOrderAndCaseWithUnknownOnesIgnored) {
    // The names in the header are matched without regard to case, and location 4 is index 3. With
    // no Duplex column the channel sends where it receives.
    const std::string text =
        "power,Extra,FREQUENCY,location,mode\n"
        "Low,whatever,446.006250,4,NFM\n";
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    EXPECT_EQ(result.channelsTaken, 1);
    EXPECT_EQ(result.profile.channels[3], channelOf(Want{.rx = "446.00625",
                                                         .tx = "446.00625",
                                                         .power = model::Power::Low,
                                                         .bandwidth = model::Bandwidth::Narrow}));
    // The unknown column and the missing tone columns are not worth a line; a missing Mode or
    // Power column would be.
    EXPECT_TRUE(linesOf(result).empty());
}

TEST(CsvImportFile, TheBareMinimumTakesTheDefaultsOfATypedChannel) {
    // Only the two columns that a channel list must have. Tones come out as off and the transmit
    // frequency as the receive frequency.
    const CsvImportResult result =
        importChannelsCsv("Location,Frequency\n5,462.5625\n", profileOfBand(1));
    EXPECT_EQ(result.profile.channels[4], channelOf(Want{.rx = "462.56250", .tx = "462.56250"}));
    // Both missing columns share one line on the header's row, joined by a semicolon.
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
    // Whether locations count from 0 shows only in the file as a whole: there is a 0 and no 16.
    // Then 0 becomes channel 1 and 15 becomes channel 16.
    const std::string text = csvFile(fullHeader(), {{{"Location", "0"}, {"Frequency", "440.0"}},
                                                    {{"Location", "15"}, {"Frequency", "441.0"}}});
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    EXPECT_EQ(result.channelsTaken, 2);
    EXPECT_EQ(result.profile.channels[0].rxFrequency.text(), "440.00000");
    EXPECT_EQ(result.profile.channels[15].rxFrequency.text(), "441.00000");
    // One line for the whole file, not one for each shifted row.
    EXPECT_EQ(linesOf(result),
              std::vector<std::string>{"file: locations count from 0: location 0 is channel 1"});
}

TEST(CsvImportFile, LocationZeroBesideSixteenIsOutside) {
    // With 16 in use the locations count from 1, so nothing is shifted. Shifting would push 16 out
    // of the radio's channels; instead the row with 0 is skipped.
    const std::string text = csvFile(fullHeader(), {{{"Location", "0"}, {"Frequency", "440.0"}},
                                                    {{"Location", "16"}, {"Frequency", "441.0"}}});
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    EXPECT_EQ(result.channelsTaken, 1);
    EXPECT_TRUE(result.profile.channels[0].isEmpty());
    EXPECT_EQ(result.profile.channels[15].rxFrequency.text(), "441.00000");
    EXPECT_EQ(linesOf(result),
              std::vector<std::string>{"row 2: skipped, Location: location 0 is outside 1 to 16"});
}

TEST(CsvImportFile, ARepeatedLocationKeepsTheFirstRow) {
    // The two rows differ in frequency, so the result shows which one was kept.
    const std::string text = csvFile(fullHeader(), {{{"Location", "3"}, {"Frequency", "440.0"}},
                                                    {{"Location", "3"}, {"Frequency", "441.0"}}});
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    EXPECT_EQ(result.profile.channels[2].rxFrequency.text(), "440.00000");
    // The line names the later row as skipped and the earlier one as the owner of the channel.
    EXPECT_EQ(linesOf(result),
              std::vector<std::string>{
                  "row 3: skipped, Location: channel 3 was already taken from row 2"});
}

TEST(CsvImportFile, ByteOrderMarkCrLfAndQuotedCells) {
    // The mark must come off before the header is read, or the first column would not be called
    // Location. The quoted cells hold a comma, doubled quotes and a line break, none of which may
    // end the cell.
    const std::string text =
        "\xEF\xBB\xBF" + joined(fullHeader()) + "\r\n" +
        "\"2\",\"Repeater, \"\"north\"\"\",\"439.425000\",\"-\",\"7.600000\",\"Tone\",\"123.0\","
        "\"88.5\",\"023\",\"NN\",\"023\",\"Tone->Tone\",\"FM\",\"12.50\",\"\",\"High\","
        "\"two\r\nlines\",,,,\r\n";
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    // The transmit frequency is 439.425 - 7.6 = 431.825 MHz. The mode Tone uses rToneFreq alone,
    // so the 88.5 in cToneFreq sets no receive tone.
    EXPECT_EQ(result.channelsTaken, 1);
    EXPECT_EQ(result.profile.channels[1],
              channelOf(Want{.rx = "439.42500", .tx = "431.82500", .txTone = "123.0"}));
    EXPECT_TRUE(linesOf(result).empty());
}

TEST(CsvImportFile, SemicolonsWithDecimalCommas) {
    // With a semicolon between cells a comma can be a decimal mark: 446,006250 plus 0,5 gives
    // 446.50625 MHz for transmit, and 0,5W is read as low power.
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

// Here the header is row 1, the blank line row 2, the row with the two-line name row 3 and the AM
// row row 4. Counting line breaks instead would give 5.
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
    // The open quote runs to the end of the text and takes the row of location 3 with it. That row
    // is part of a cell, so channel 3 stays empty and one skipped row is counted, not two.
    const std::string text = "Location,Frequency,Name\n1,440.0,ok\n2,441.0,\"open\n3,442.0,x\n";
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    EXPECT_EQ(result.channelsTaken, 1);
    EXPECT_EQ(result.rowsSkipped, 1);
    EXPECT_TRUE(result.profile.channels[1].isEmpty());
    EXPECT_TRUE(result.profile.channels[2].isEmpty());
    // The last line, because the header's line about the missing Mode and Power columns comes
    // first.
    EXPECT_EQ(linesOf(result).back(),
              "row 3: skipped, a quoted field is not closed before the end of the file");
}

TEST(CsvImportFile, ChannelsNotInTheFileStayUnlessReplaced) {
    const model::RadioProfile base = baseWithTwoChannels();
    // Location 1 is missing, 2 exists in the base and 3 is new, so the two imports below meet the
    // three situations at once.
    const std::string text = csvFile(fullHeader(), {{{"Location", "2"}, {"Frequency", "442.0"}},
                                                    {{"Location", "3"}, {"Frequency", "443.0"}}});
    const CsvImportResult kept = importChannelsCsv(text, base);
    EXPECT_EQ(kept.profile.channels[0], base.channels[0]);
    // The file cannot say anything about the lockout, so a channel that exists keeps its own.
    EXPECT_EQ(kept.profile.channels[1].busyLockout, model::BusyLockout::Carrier);
    EXPECT_EQ(kept.profile.channels[1].power, model::Power::High);  // the file says High
    EXPECT_EQ(kept.profile.channels[2].busyLockout, model::BusyLockout::Off);
    EXPECT_EQ(kept.profile.functionSettings.squelchLevel, 7);

    const CsvImportResult replaced = importChannelsCsv(text, base, {.replace = true});
    EXPECT_TRUE(replaced.profile.channels[0].isEmpty());
    // Clearing a channel must reset its list positions too, or they would still show the old
    // channel's choices.
    EXPECT_EQ(replaced.profile.listPositions[0], model::ListPositions{});
    // Replacing clears what the file does not name; a named channel is merged as before, so
    // channel 2 keeps its lockout here too.
    EXPECT_EQ(replaced.profile.channels[1], kept.profile.channels[1]);
    EXPECT_EQ(replaced.profile.channels[2], kept.profile.channels[2]);
    // Replace concerns the channels, not the other settings.
    EXPECT_EQ(replaced.profile.functionSettings.squelchLevel, 7);
}

TEST(CsvImportFile, ReplaceKeepsTheChannelOfASkippedRow) {
    const model::RadioProfile base = baseWithTwoChannels();
    // The first row is refused for its mode but still names channel 1. Channel 2 is named by no
    // row.
    const std::string text = csvFile(fullHeader(), {{{"Location", "1"}, {"Mode", "AM"}},
                                                    {{"Location", "3"}, {"Frequency", "443.0"}}});
    const CsvImportResult result = importChannelsCsv(text, base, {.replace = true});
    // Clearing this channel would lose it over a row that could not be read, with nothing to put
    // in its place.
    EXPECT_EQ(result.profile.channels[0], base.channels[0]);
    EXPECT_TRUE(result.profile.channels[1].isEmpty());
    EXPECT_EQ(result.channelsTaken, 1);
}

TEST(CsvImportFile, ReplaceKeepsTheChannelOfARowWithAQuoteLeftOpen) {
    // The quote opens after the location, which still names the channel.
    const model::RadioProfile base = baseWithTwoChannels();
    // The broken row comes last, so the quote swallows no other row, and channel 3 is still taken.
    const CsvImportResult result = importChannelsCsv(
        "Location,Frequency,Name\n3,443.0,ok\n2,442.0,\"open\n", base, {.replace = true});
    EXPECT_EQ(result.channelsTaken, 1);
    EXPECT_EQ(result.rowsSkipped, 1);
    // Channel 1 is named by no row, so replace clears it as usual.
    EXPECT_TRUE(result.profile.channels[0].isEmpty());
    EXPECT_EQ(result.profile.channels[1], base.channels[1]);
    // The list positions must stay together with the channel that they belong to.
    EXPECT_EQ(result.profile.listPositions[1], base.listPositions[1]);
}

TEST(CsvImportFile, TheBaseBandDecides) {
    // One text for both imports, so the band of the base is the one thing that differs.
    const std::string text = csvFile(fullHeader(), {{{"Frequency", "146.520000"}}});
    const CsvImportResult uhf = importChannelsCsv(text, model::RadioProfile{});
    // The refused row leaves nothing taken; the reason is checked at the end.
    EXPECT_EQ(uhf.channelsTaken, 0);
    const CsvImportResult vhf = importChannelsCsv(text, profileOfBand(5));
    EXPECT_EQ(vhf.channelsTaken, 1);
    EXPECT_EQ(vhf.profile.channels[0].rxFrequency.text(), "146.52000");
    EXPECT_EQ(linesOf(uhf), std::vector<std::string>{
                                "row 2 (channel 1): skipped, Frequency: 146.520000 MHz is outside "
                                "the band 400-480MHz"});
}

TEST(CsvImportFile, NotAChannelList) {
    // Nothing at all, blank lines, no Location column, text that is not a table, and no Frequency
    // column.
    for (const std::string text :
         {"", "\n\n", "Name,Frequency\nx,440\n", "{\"band\": 0}", "Location;Name\n1;x\n"}) {
        SCOPED_TRACE(text);
        const CsvImportResult result = importChannelsCsv(text, baseWithTwoChannels());
        // The flag tells a file that is no channel list from a list whose rows were all skipped,
        // as both have no channels taken.
        EXPECT_FALSE(result.channelList);
        // The base comes back unchanged, so a caller that uses the profile anyway loses nothing.
        EXPECT_EQ(result.profile, baseWithTwoChannels());
        EXPECT_EQ(result.channelsTaken, 0);
    }
}

TEST(CsvImportFile, TheReportInChinese) {
    // Both rows go to location 1 by default. The first is skipped and so does not take the
    // channel; otherwise the second would be reported as a repeat. A frequency of exactly 480 is
    // already outside the band.
    const std::string text = csvFile(fullHeader(), {{{"Frequency", "480"}}, {{"Skip", "P"}}});
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    // The column names stay as they are written in the file; the words around them are translated.
    EXPECT_EQ(reportLines(result.report, i18n::Language::Chinese),
              (std::vector<std::string>{
                  "第2行（信道1）：已跳过，Frequency：480.000000 MHz超出频段400-480MHz",
                  "第3行（信道1）：Skip：“P”（优先扫描）按扫描添加导入"}));
}

// The file written by hand from the column definitions, one row of each kind.
TEST(CsvImportFile, TheHandWrittenFileImportsExactly) {
    // The path comes from a macro that the build has to define.
    const std::string text = fixtureText(QM310_CSV_FIXTURE);
    // Without this an unreadable file would show up as sixteen wrong channels; the path in the
    // message tells the real cause.
    ASSERT_FALSE(text.empty()) << QM310_CSV_FIXTURE;
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    using model::Bandwidth;
    using model::Power;
    using model::ScanAdd;
    // Index n is location n + 1. A field left out takes the default of Want, so the first entry is
    // a wide, scanned channel with high power and no tones, and an empty tx means receive only.
    // The last frequency is 479.999990 MHz in the file and goes down to 479.99500, since 480 would
    // leave the band.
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
        // Names the channel in a failure, since the records alone do not tell which one differs.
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

// The second file written by hand from the column definitions: locations from 0, a BOM and
// CRLF, every Tone and CrossMode again with the other polarities and power forms, and a skipped
// row for each reason. Each row of the file is a case: the channel it gives or that it is
// skipped, and its line of the report.
struct HandRow {
    // Counted with the header as row 1, so the first case is row 2.
    int row;                   // the file's row
    std::optional<Want> want;  // the channel of the row's location; nothing: skipped
    // A taken row may have a line too, for something changed or dropped on the way.
    std::string report;        // its line of the report; "" for none
};

TEST(CsvImportFile, TheHandWrittenFileFromZeroImportsExactlyAndSkipsWhatItMust) {
    using model::Bandwidth;
    using model::BusyLockout;
    using model::Power;
    using model::ScanAdd;
    // Channel 1 and 15 exist with busy lockout, which the file cannot carry; 16 is not in the
    // file but in rows that are all skipped.
    model::RadioProfile base;
    // Differs from the file's row in frequency, power, bandwidth and scan, so the test shows that
    // those are overwritten while the lockout stays.
    base.channels[0] = channelOf(Want{.rx = "430.00000",
                                      .tx = "430.00000",
                                      .power = Power::Low,
                                      .bandwidth = Bandwidth::Narrow,
                                      .scan = ScanAdd::No,
                                      .lockout = BusyLockout::Carrier});
    // Low power on purpose: row 16 gives no power, and the result must keep this one and not the
    // high power of a new channel.
    base.channels[14] = channelOf(Want{.rx = "431.00000",
                                       .tx = "431.00000",
                                       .power = Power::Low,
                                       .lockout = BusyLockout::Carrier});
    // Filled so that a skipped row which still wrote something would show; the comparison with the
    // base after the loop checks it.
    base.channels[15] = channelOf(Want{.rx = "432.00000",
                                       .tx = "432.00000",
                                       .rxTone = "D023N",
                                       .txTone = "D023N",
                                       .lockout = BusyLockout::Carrier});
    // Shared by the skipped rows that name location 15. None of them takes channel 16, so each is
    // refused for its own reason and not as a repeat.
    const std::string skipped16 = "(channel 16): skipped, ";
    // In the order of the file, because the expected report is built by walking this table. Rows 2
    // to 16 fill channels 1 to 15 and rows 17 to 33 are skipped. In row 4 the transmit frequency
    // is 446.00625 - 7.6 = 438.40625 MHz; row 14 asks for 438.503 MHz and lands on 438.50000. Row
    // 24 is refused for its transmit frequency, as that is checked against the band as well.
    const HandRow rows[] = {
        {2, Want{.rx = "438.50000", .tx = "438.50000", .lockout = BusyLockout::Carrier}, ""},
        {3,
         Want{.rx = "438.52500",
              .tx = "443.52500",
              .txTone = "100.0",
              .power = Power::Low,
              .bandwidth = Bandwidth::Narrow,
              .scan = ScanAdd::No},
         ""},
        {4, Want{.rx = "446.00625", .tx = "438.40625", .rxTone = "123.0", .txTone = "123.0"},
         "row 4 (channel 3): Skip: \"P\" (priority scan) taken as scanned"},
        {5,
         Want{.rx = "440.00000",
              .tx = "445.00000",
              .rxTone = "131.8",
              .txTone = "131.8",
              .power = Power::Low},
         ""},
        {6, Want{.rx = "441.00000", .tx = "441.00000", .rxTone = "D754N", .txTone = "D754I"}, ""},
        {7,
         Want{.rx = "442.00000",
              .tx = "442.00000",
              .rxTone = "D754I",
              .txTone = "D023N",
              .power = Power::Low},
         "row 7 (channel 6): RxDtcsCode: receive DCS code 754 taken from RxDtcsCode"},
        {8, Want{.rx = "443.00000", .tx = "443.00000", .rxTone = "254.1", .txTone = "67.0"}, ""},
        {9,
         Want{.rx = "444.00000",
              .tx = "444.00000",
              .rxTone = "D131I",
              .txTone = "88.5",
              .power = Power::Low},
         ""},
        {10,
         Want{.rx = "445.00000",
              .tx = "445.00000",
              .rxTone = "141.3",
              .txTone = "D411I",
              .power = Power::Low},
         ""},
        {11,
         Want{.rx = "446.00000",
              .tx = "446.00000",
              .rxTone = "D754I",
              .txTone = "D026I",
              .bandwidth = Bandwidth::Narrow},
         ""},
        {12, Want{.rx = "447.00000", .tx = "447.00000", .rxTone = "77.0", .power = Power::Low}, ""},
        {13, Want{.rx = "448.00000", .tx = "448.00000", .rxTone = "D023I"}, ""},
        {14, Want{.rx = "438.50000", .tx = "438.50000", .txTone = "218.1"},
         "row 14 (channel 13): Frequency: 438.503000 MHz moved onto the channel raster: "
         "438.50000 MHz"},
        {15, Want{.rx = "449.00000", .tx = "449.00000", .txTone = "D125N"}, ""},
        {16,
         Want{.rx = "450.00000",
              .tx = "",
              .rxTone = "100.0",
              .power = Power::Low,
              .lockout = BusyLockout::Carrier},
         "row 16 (channel 15): Tone: receive-only channel, the transmit tone is dropped; Power: "
         "no power given, the channel keeps its power"},
        {17,
         {},
         "row 17 " + skipped16 +
             "Tone: TSQL-R (reversed tone squelch) is not possible "
             "on this radio"},
        {18,
         {},
         "row 18 " + skipped16 +
             "Tone: DTCS-R (reversed tone squelch) is not possible "
             "on this radio"},
        {19, {}, "row 19 " + skipped16 + "rToneFreq: CTCSS 100.5 is not in the radio's tone table"},
        {20, {}, "row 20 " + skipped16 + "DtcsCode: DCS code 024 is not in the radio's tone table"},
        {21,
         {},
         "row 21 " + skipped16 +
             "Mode: mode AM is not possible on this radio (only FM "
             "and NFM)"},
        {22,
         {},
         "row 22 " + skipped16 +
             "Mode: mode DV is not possible on this radio (only FM "
             "and NFM)"},
        {23,
         {},
         "row 23 " + skipped16 + "Frequency: 480.000000 MHz is outside the band 400-480MHz"},
        {24,
         {},
         "row 24 " + skipped16 +
             "transmit frequency 483.000000 MHz is outside the band 400-480MHz"},
        {25, {}, "row 25: skipped, Location: location 20 is outside 1 to 16"},
        {26, {}, "row 26: skipped, Location: \"abc\" is not a channel number"},
        {27, {}, "row 27: skipped, Location: channel 1 was already taken from row 2"},
        {28, {}, "row 28 " + skipped16 + "Power: \"Medium\" is not one of High, Low, H, L, 5.0W"},
        {29, {}, "row 29 " + skipped16 + "Skip: \"X\" is not one of \"\", S, P"},
        {30, {}, "row 30 " + skipped16 + "DtcsPolarity: \"NX\" is not one of NN, NR, RN, RR"},
        {31,
         {},
         "row 31 " + skipped16 +
             "CrossMode: \"Tone->DCS\" is not one of Tone->Tone, "
             "Tone->DTCS, DTCS->Tone, DTCS->DTCS, ->Tone, ->DTCS, Tone->, DTCS->"},
        {32, {}, "row 32 " + skipped16 + "Duplex: \"x\" is not one of \"\", +, -, split, off"},
        {33, {}, "row 33: skipped, a quoted field is not closed before the end of the file"},
    };
    const std::string text = fixtureText(QM310_CSV_FROM_ZERO_FIXTURE);
    // Ends the test before an empty text gives a failure for each row of the table.
    ASSERT_FALSE(text.empty()) << QM310_CSV_FROM_ZERO_FIXTURE;
    const CsvImportResult result = importChannelsCsv(text, base);

    // The remark on the whole file stands before those on its rows.
    std::vector<std::string> report{"file: locations count from 0: location 0 is channel 1"};
    int taken = 0;
    for (const HandRow& row : rows) {
        // Rows imported without a remark add nothing to the expected report.
        if (!row.report.empty()) {
            report.push_back(row.report);
        }
        if (row.want) {
            // A taken row r holds location r - 2, which is channel r - 1.
            SCOPED_TRACE("row " + std::to_string(row.row));
            // Locations here count from 0, so the location is the index: row 2 holds location 0,
            // which is channels[0].
            EXPECT_EQ(result.profile.channels[static_cast<std::size_t>(row.row - 2)],
                      channelOf(*row.want));
            ++taken;
        }
    }
    EXPECT_EQ(result.channelsTaken, taken);
    // 32 rows less the 15 taken leaves 17. The row with the open quote counts as skipped, like the
    // others.
    EXPECT_EQ(result.rowsSkipped, static_cast<int>(std::size(rows)) - taken);
    // Fourteen rows aimed at this channel and failed, so it must equal the base in full, lockout
    // included.
    EXPECT_EQ(result.profile.channels[15], base.channels[15]);
    EXPECT_EQ(linesOf(result), report);

    // Written out and read again onto an empty profile, every channel comes back but its busy
    // lockout.
    const CsvImportResult again =
        importChannelsCsv(exportChannelsCsv(result.profile).text, model::RadioProfile{});
    // The remarks of the first import do not come back, because the export writes the values as
    // they were taken: the frequency on the raster, the scan mark without priority, and a power
    // for every channel.
    EXPECT_TRUE(again.report.empty());
    for (std::size_t n = 0; n < model::kChannelCount; ++n) {
        model::ChannelRecord want = result.profile.channels[n];
        // The second import starts from an empty profile, so there is no lockout to keep; channels
        // 1, 15 and 16 had one.
        want.busyLockout = model::BusyLockout::Off;
        EXPECT_EQ(again.profile.channels[n], want) << "channel " << n + 1;
    }
}

}  // namespace
}  // namespace qm310::interchange
