// Long lists: every row read with what it gives in which band, the rows chosen by number or
// location, placed by location or from a channel on, and what the picker ticks first.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "interchange/csv_rows.h"
#include "interchange/import_report.h"
#include "interchange/report_text.h"
#include "interchange/row_placement.h"

namespace qm310::interchange {
namespace {

using namespace test;

constexpr i18n::Language kEnglish = i18n::Language::English;
// These are the band numbers that readChannelList, rowsTakenBy and usableIn take. A default
// RadioProfile is set to 400-480MHz, so the lists placed into one here are read for kUhf.
constexpr int kUhf = 0;  // 400-480MHz
constexpr int kVhf = 5;  // 136-174MHz

// 40 rows, locations 1 to 40, and a blank spreadsheet row (file row 16): PMR446 (rows 2-9), 2 m
// repeaters (10-15), 70 cm repeaters (17-23), 2 m simplex (24-28), 1.25 m (29-31), an airband
// AM row (32) and FRS/GMRS (33-42).
std::string mixedBands() {
    // Binary mode hands the line ends to the reader as they are in the file. If the file cannot be
    // opened, the text is simply empty, and the tests show it by their row counts.
    std::ifstream in(QM310_CSV_MIXED_BANDS_FIXTURE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives one entry for each list row, in file order and not in channel order; a row that got no
// channel stands as 0.
std::vector<int> channelsOf(const CsvImportResult& result) {
    std::vector<int> channels;
    for (const RowPlace& place : result.rows) {
        channels.push_back(place.channel);
    }
    return channels;
}

// The file rows of the list that a choice ticks.
std::vector<int> chosenRows(const ChannelList& list, const RowChoice& choice) {
    std::vector<int> rows;
    for (std::size_t k = 0; k < list.rows.size(); ++k) {
        // chosen runs parallel to list.rows, so a choice must have been made for this very list:
        // the index is not checked against its length.
        if (choice.chosen[k]) {
            rows.push_back(list.rows[k].row);
        }
    }
    return rows;
}

// Both ends are included, so range(2, 5) gives 2, 3, 4, 5.
std::vector<int> range(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) {
        numbers.push_back(n);
    }
    return numbers;
}

// Strings the parts together as given, without sorting. Expected rows must therefore be written in
// file order, the order chosenRows returns.
std::vector<int> joined(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST(ChannelList, EveryRowWithWhatItGivesAndTheBandsThatTakeIt) {
    const ChannelList list = readChannelList(mixedBands(), kUhf);
    ASSERT_TRUE(list.channelList);
    ASSERT_EQ(list.rows.size(), 40u);  // the blank row is not one
    // Up to index 13 the file row is the index plus 2. The blank row 16 still counts in the file,
    // so from index 14 on it is the index plus 3.
    EXPECT_EQ(list.rows[13].row, 15);
    EXPECT_EQ(list.rows[14].row, 17);
    EXPECT_TRUE(list.notes.empty());
    // For UHF these are 8 PMR446 rows, 7 repeaters and 10 FRS/GMRS rows; for VHF 6 repeaters and 5
    // simplex rows. The other 4 of the 40 fit no band.
    EXPECT_EQ(rowsTakenBy(list, kUhf), 25);
    EXPECT_EQ(rowsTakenBy(list, kVhf), 11);
    EXPECT_EQ(bandTakingMostRows(list), kUhf);

    const ListRow& pmr = list.rows[1];
    EXPECT_EQ(pmr.locationText, "2");
    EXPECT_EQ(pmr.name, "PMR2");
    EXPECT_TRUE(pmr.usable());
    EXPECT_EQ(pmr.channel.rxFrequency.text(), "446.01875");
    EXPECT_EQ(pmr.channel.rxTone.text(), "67.0");
    EXPECT_EQ(pmr.channel.bandwidth, model::Bandwidth::Narrow);

    // A row of another band is read whole, for the picker to show it greyed with its reason.
    const ListRow& repeater = list.rows[8];
    EXPECT_EQ(repeater.channel.txFrequency.text(), "145.00000");
    EXPECT_EQ(repeater.comment, "2 m repeater");
    // This has to stop the test when it fails, because the refusal is dereferenced in the next
    // step.
    ASSERT_FALSE(repeater.usable());
    EXPECT_EQ(reportEntryText(*repeater.refusal, kEnglish),
              "Frequency: 145.600000 MHz is outside the band 400-480MHz");
    EXPECT_TRUE(repeater.usableIn(kVhf));
    EXPECT_FALSE(repeater.usableIn(kUhf));

    // AM is taken in no band; 1.25 m lies in none.
    const ListRow& airband = list.rows[29];
    EXPECT_EQ(airband.name, "AIR");
    EXPECT_EQ(airband.bands, 0);
    EXPECT_EQ(list.rows[26].bands, 0);

    const ChannelList vhf = readChannelList(mixedBands(), kVhf);
    EXPECT_TRUE(vhf.rows[8].usable());
    // The airband row is wrong in both mode and frequency, and the frequency is the reason given.
    EXPECT_EQ(reportEntryText(*vhf.rows[29].refusal, kEnglish),
              "Frequency: 118.100000 MHz is outside the band 136-174MHz");
    // The band a list is read for decides its refusals, but not the count for each band: read for
    // VHF, the list still names UHF.
    EXPECT_EQ(bandTakingMostRows(vhf), kUhf);
}

TEST(RowPlacement, ByLocationTakesWhatTheLocationsNameAndGroupsTheReasons) {
    const ChannelList list = readChannelList(mixedBands(), kUhf);
    const CsvImportResult result = placeRows(list, everyRowByLocation(list), model::RadioProfile{});
    // Locations 1 to 16 are file rows 2-15, 17 and 18. Six of them are 2 m repeaters, which leaves
    // 8 PMR446 rows and 2 repeaters.
    EXPECT_EQ(result.channelsTaken, 10);
    EXPECT_EQ(result.rowsSkipped, 30);
    EXPECT_EQ(result.rowsNotChosen, 0);
    // Placing by location leaves holes: the refused rows keep channels 9 to 14 empty, and no later
    // row moves up.
    EXPECT_TRUE(result.profile.channels[8].isEmpty());  // a 2 m repeater
    EXPECT_EQ(result.profile.channels[14].rxFrequency.text(), "439.05000");
    EXPECT_TRUE(result.namesDropped);
    EXPECT_EQ(importSummary(result, kEnglish),
              "10 channels taken from 40 rows into channels 1–8, 15–16; 30 skipped");
    const ReasonHint hints[] = {
        {i18n::MessageId::CsvLocationOutside, i18n::MessageId::CsvHintRowsOrFit}};
    // Rows 24-32 are outside the band as well, but they count under location only. Each row has
    // one reason, so 6 and 24 add up to the 30 skipped.
    EXPECT_EQ(groupedReportLines(result.report, kEnglish, hints),
              (std::vector<std::string>{
                  "6 rows: frequency outside the band 400-480MHz (rows 10–15)",
                  "24 rows: location outside 1 to 16 (rows 19–42); use --rows or --fit"}));
    // The same as the import of a file has always been.
    EXPECT_EQ(importChannelsCsv(mixedBands(), model::RadioProfile{}).profile, result.profile);
}

TEST(RowPlacement, FromAChannelTakesTheUsableRowsInFileOrderWithoutHoles) {
    const ChannelList list = readChannelList(mixedBands(), kUhf);
    const CsvImportResult fit = placeRows(list, everyRowFrom(list, 1), model::RadioProfile{});
    // 25 rows are usable and 16 channels are there: 8 PMR446 rows, 7 repeaters and the first FRS
    // row fill them. The 24 skipped are 15 outside the band and 9 without a channel left.
    EXPECT_EQ(fit.channelsTaken, 16);
    EXPECT_EQ(fit.rowsSkipped, 24);
    const std::vector<int> channels = channelsOf(fit);
    EXPECT_EQ(std::vector<int>(channels.begin(), channels.begin() + 8), range(1, 8));
    // Row 17 follows row 9 without a gap, since the refused rows between them use up no channel.
    EXPECT_EQ(channels[14], 9);   // the first 70 cm repeater, row 17
    EXPECT_EQ(channels[30], 16);  // the first FRS row, row 33
    EXPECT_EQ(channels[31], 0);
    EXPECT_EQ(fit.profile.channels[15].rxFrequency.text(), "462.56250");
    EXPECT_EQ(groupedReportLines(fit.report, kEnglish),
              (std::vector<std::string>{
                  "15 rows: frequency outside the band 400-480MHz (rows 10–15, 24–32)",
                  "9 rows: no channel left after channel 16 (rows 34–42)"}));

    const CsvImportResult fromNine = placeRows(list, everyRowFrom(list, 9), model::RadioProfile{});
    // Channels 9 to 16 are eight, just enough for the PMR446 rows. The channels below the start
    // stay as they were, here empty.
    EXPECT_EQ(fromNine.channelsTaken, 8);
    EXPECT_TRUE(fromNine.profile.channels[7].isEmpty());
    EXPECT_EQ(fromNine.profile.channels[8].rxFrequency.text(), "446.00625");
    EXPECT_EQ(importSummary(fromNine, kEnglish),
              "8 channels taken from 40 rows into channels 9–16; 32 skipped");
}

TEST(RowPlacement, ChosenRowsByFileRowOrLocationGoIntoTheChannelsFromTheTarget) {
    const ChannelList list = readChannelList(mixedBands(), kUhf);
    const auto ranges = readNumberList("33-35,40");
    ASSERT_TRUE(ranges);
    const ChosenRows byRow = chooseRows(list, *ranges, RowNumbering::FileRow);
    EXPECT_TRUE(byRow.unknown.empty());
    const ChosenRows byLocation =
        chooseRows(list, *readNumberList("31-33,38"), RowNumbering::Location);
    // Locations run without a gap while file row 16 is blank, so file row 33 is location 31 and
    // row 40 is location 38. Both ways of counting must tick the same rows.
    EXPECT_EQ(byLocation.chosen, byRow.chosen);

    // Channel 4 holds a channel with busy lockout; the row put there replaces it and keeps the
    // lockout, which no column carries.
    model::RadioProfile base;
    base.channels[3] = channelOf(
        Want{.rx = "440.00000", .tx = "440.00000", .lockout = model::BusyLockout::Carrier});
    // Channel 10 lies beyond the four channels to be filled, 3 to 6, and so shows what happens to
    // channels that no row reaches.
    base.channels[9] = channelOf(Want{.rx = "441.00000", .tx = "441.00000"});
    const RowChoice choice{Placing::FromChannel, 3, byRow.chosen};
    const CsvImportResult result = placeRows(list, choice, base);
    EXPECT_EQ(importSummary(result, kEnglish),
              "4 channels taken from 40 rows into channels 3–6; 0 skipped; 36 not chosen");
    // Index 31 is file row 34, the second row chosen, and goes to channel 4, which was in use. Row
    // 33 goes to channel 3, which was empty, so it replaces nothing.
    EXPECT_EQ(result.rows[31].channel, 4);
    EXPECT_TRUE(result.rows[31].replaces);
    EXPECT_FALSE(result.rows[30].replaces);
    EXPECT_EQ(result.profile.channels[3].rxFrequency.text(), "462.58750");
    EXPECT_EQ(result.profile.channels[3].busyLockout, model::BusyLockout::Carrier);
    EXPECT_EQ(result.profile.channels[9], base.channels[9]);
    // With replace set, a channel of the base that gets no row is emptied instead of kept.
    EXPECT_TRUE(placeRows(list, choice, base, {.replace = true}).profile.channels[9].isEmpty());

    const ChosenRows unknown =
        chooseRows(list, *readNumberList("1,2,50-60"), RowNumbering::FileRow);
    // Row 1 is the header and so no channel row; row 2 is found; the list ends at row 42. What is
    // not found comes back as ranges, as it was typed.
    EXPECT_EQ(unknown.unknown, (std::vector<NumberRange>{{1, 1}, {50, 60}}));
}

TEST(RowPlacement, ThePreselectionKeepsTheLocationsOfAListThatFitsAndElseTakesTheFirstRows) {
    const ChannelList mixed = readChannelList(mixedBands(), kUhf);
    const RowChoice first = preselection(mixed, 1);
    EXPECT_EQ(first.placing, Placing::FromChannel);
    // The locations run to 40 and do not fit, so the first 16 usable rows are ticked: 8, 7 and 1.
    // Rows that the band refuses are passed over.
    EXPECT_EQ(chosenRows(mixed, first), joined({range(2, 9), range(17, 23), {33}}));
    EXPECT_EQ(chosenRows(mixed, preselection(mixed, 13)), range(2, 5));
    // Channels 13 to 16, both ends counted, are four, which is why only rows 2 to 5 are ticked
    // from there.
    EXPECT_EQ(channelsFrom(13), 4);

    // Locations 0 to 16 are 17 rows: location 16 is there, so they count from 1 and do not fit.
    std::vector<Cells> seventeen;
    for (int location = 0; location <= 16; ++location) {
        seventeen.push_back({{"Location", std::to_string(location)}});
    }
    const ChannelList zeroToSixteen = readChannelList(csvFile(fullHeader(), seventeen), kUhf);
    EXPECT_FALSE(zeroToSixteen.fromZero);
    const RowChoice choice = preselection(zeroToSixteen, 1);
    EXPECT_EQ(choice.placing, Placing::FromChannel);
    // Location 0 is file row 2 and location 16 is file row 18. Taken in file order, the first 16
    // rows include location 0 and leave out location 16.
    EXPECT_EQ(chosenRows(zeroToSixteen, choice), range(2, 17));
    const CsvImportResult byLocation =
        placeRows(zeroToSixteen, everyRowByLocation(zeroToSixteen), model::RadioProfile{});
    // The two ways of placing lose different rows: by location it is row 2, whose location 0 is no
    // channel, and from channel 1 it is row 18, which comes too late.
    EXPECT_EQ(byLocation.channelsTaken, 16);
    EXPECT_EQ(
        reportLines(byLocation.report, kEnglish),
        (std::vector<std::string>{"row 2: skipped, Location: location 0 is outside 1 to 16"}));
    const CsvImportResult fit =
        placeRows(zeroToSixteen, everyRowFrom(zeroToSixteen, 1), model::RadioProfile{});
    EXPECT_EQ(reportLines(fit.report, kEnglish),
              (std::vector<std::string>{"row 18: skipped, no channel left after channel 16"}));

    // Without location 16 they count from 0 and fit: the import as it always was.
    seventeen.pop_back();
    const ChannelList fromZero = readChannelList(csvFile(fullHeader(), seventeen), kUhf);
    EXPECT_TRUE(fromZero.fromZero);
    // The start channel 5 has no effect here, since a list that fits keeps its own locations.
    EXPECT_EQ(preselection(fromZero, 5).placing, Placing::ByLocation);
}

TEST(ChannelList, RowsWithoutACellAreIgnoredWithoutAWordAndStillCount) {
    // The rows without content come in three forms: delimiters only, blanks and a tab between
    // delimiters, and an empty line. They are file rows 3, 4, 5 and 7, so the second channel is
    // row 6.
    const std::string text =
        "Location,Frequency,Mode,Power\r\n"
        "1,440.0,FM,High\r\n"
        ",,,\r\n"
        " , \t,,\r\n"
        "\r\n"
        "2,441.0,FM,High\r\n"
        ",,,\r\n";
    const ChannelList list = readChannelList(text, kUhf);
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[1].row, 6);
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    EXPECT_EQ(result.channelsTaken, 2);
    EXPECT_TRUE(result.report.empty());
    // The rows without content are missing from the total too: it says 2 rows, not 6.
    EXPECT_EQ(importSummary(result, kEnglish),
              "2 channels taken from 2 rows into channels 1–2; 0 skipped");
}

TEST(ChannelList, AListOfAnotherBandNamesTheBandThatTakesIt) {
    // The first row is simplex, and the second transmits 0.6 MHz lower, on 145.00 MHz, so
    // 136-174MHz takes both. The split row receives in that band but transmits outside it, which
    // makes 2 of 3.
    const std::string text =
        "Location,Frequency,Duplex,Offset,Mode,Power\r\n"
        "1,146.52,,,FM,High\r\n"
        "2,145.60,-,0.6,FM,High\r\n"
        "3,145.80,split,437.8,FM,High\r\n";  // transmits on UHF: no band
    const ChannelList uhf = readChannelList(text, kUhf);
    const CsvImportResult result = placeRows(uhf, everyRowByLocation(uhf), model::RadioProfile{});
    EXPECT_EQ(result.channelsTaken, 0);
    EXPECT_EQ(importSummary(result, kEnglish), "No channel taken from 3 rows; 3 skipped");
    EXPECT_EQ(betterBandText(uhf, kEnglish),
              "no row can be taken in the band 400-480MHz; the band 136-174MHz takes 2 of 3 rows");
    EXPECT_EQ(betterBandText(uhf, i18n::Language::Chinese),
              "频段400-480MHz中没有可导入的行；频段136-174MHz可导入3行中的2行");
    const ChannelList vhf = readChannelList(text, kVhf);
    // The band this list was read for already takes rows, so there is no better one to name.
    EXPECT_EQ(betterBandText(vhf, kEnglish), std::nullopt);
    // The receive frequency fits this band, so the refusal names the transmit frequency, which
    // comes from the Offset cell of a split row.
    EXPECT_EQ(reportEntryText(*vhf.rows[2].refusal, kEnglish),
              "transmit frequency 437.800000 MHz is outside the band 136-174MHz");
    // A row in no band of the radio gives no better band.
    EXPECT_EQ(betterBandText(readChannelList("Location,Frequency\n1,1296.0\n", kUhf), kEnglish),
              std::nullopt);
}

TEST(RowPlacement, NumberListsAsUsersTypeThem) {
    // One bad part refuses the whole text, so "1,,2" does not give 1 and 2. Zero is accepted
    // because a location may be 0, a range must not run backwards, and 99999999 is refused for its
    // size although it is all digits.
    const std::pair<const char*, std::optional<std::vector<NumberRange>>> cases[] = {
        {"1,3,5-9", std::vector<NumberRange>{{1, 1}, {3, 3}, {5, 9}}},
        {" 2 , 4 - 6 ", std::vector<NumberRange>{{2, 2}, {4, 6}}},
        {"0", std::vector<NumberRange>{{0, 0}}},
        {"7-7", std::vector<NumberRange>{{7, 7}}},
        {"", std::nullopt},
        {"1,,2", std::nullopt},
        {"1,", std::nullopt},
        {"9-5", std::nullopt},
        {"-3", std::nullopt},
        {"3-", std::nullopt},
        {"1-2-3", std::nullopt},
        {"a", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999", std::nullopt},
    };
    for (const auto& [text, ranges] : cases) {
        // The text is added to the failure message, since the loop would not otherwise show which
        // case failed.
        EXPECT_EQ(readNumberList(text), ranges) << text;
    }
}

}  // namespace
}  // namespace qm310::interchange
