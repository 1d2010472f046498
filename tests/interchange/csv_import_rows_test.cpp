// One CSV row at a time onto an empty profile of band 400-480MHz: the channel it gives, or that
// it is skipped, and the report line it earns.
#include <gtest/gtest.h>

#include <optional>

#include "interchange/channel_csv.h"
#include "interchange/csv_rows.h"
#include "interchange/report_text.h"

namespace qm310::interchange {
namespace {

using namespace test;

// Drives the CSV import from tables of cases, where each case names the cells it sets, the channel
// it expects and the report line it expects. Three empty fixtures tie one table each to the shared
// checker, which builds a one-row file, imports it into a fresh profile and compares report,
// counters and profile. The tables cover duplex and transmit frequency, tone squelch, and the
// remaining columns with the band and raster limits. A last test stands outside the tables,
// because the checker compares list positions only as part of the whole profile of a skipped row.
constexpr i18n::Language kEnglish = i18n::Language::English;

// One case of a table. The initialisers are positional, so reordering these fields means
// reordering the entries of all three tables.
struct RowCase {
    // Becomes the last part of the test name, so it must be unique within its table and hold only
    // letters, digits and underscores; googletest refuses other names.
    const char* name;
    // Holds only the cells the case is about. A case with no cells still yields a full channel, so
    // csvFile supplies the columns that are not named here.
    Cells cells;
    std::optional<Want> channel;  // nothing: the row is skipped
    std::string report;           // the report's line for the row; empty for none
};

// googletest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing case would be shown as a dump of the struct's raw bytes.
void PrintTo(const RowCase& c, std::ostream* out) {
    *out << c.name;
}

// The tables build their strings from these two prefixes during static initialisation, which runs
// top to bottom within a file, so both must stay above the tables. The data row is row 2 because
// the header counts as row 1.
const std::string kSkipped = "row 2 (channel 1): skipped, ";
// Used for rows that are taken but altered. The text after it names the column and what was made
// of its value.
const std::string kChanged = "row 2 (channel 1): ";

// Plus and minus are relative to the receive frequency: 438.125 + 5 gives 443.125, and 438.125 -
// 500 gives -61.875, which must be reported with its sign and not wrap around. With split, the
// Offset cell is the transmit frequency itself, so 445.000000 is used as it stands. An empty tx in
// Want stands for a receive-only channel. A transmit frequency outside the band skips the row,
// while one off the raster is moved and reported: 445.001 becomes 445.000.
const RowCase kDuplexCases[] = {
    {"SimplexTransmitsOnTheReceiveFrequency", {}, Want{}, ""},
    {"PlusAddsTheOffset", {{"Duplex", "+"}, {"Offset", "5.000000"}}, Want{.tx = "443.12500"}, ""},
    {"MinusTakesItOff", {{"Duplex", "-"}, {"Offset", "5.000000"}}, Want{.tx = "433.12500"}, ""},
    {"SplitTransmitsOnTheOffset",
     {{"Duplex", "split"}, {"Offset", "445.000000"}},
     Want{.tx = "445.00000"},
     ""},
    {"OffIsReceiveOnly", {{"Duplex", "off"}}, Want{.tx = ""}, ""},
    {"DuplexIsCaseBlind",
     {{"Duplex", "SPLIT"}, {"Offset", "445.000000"}},
     Want{.tx = "445.00000"},
     ""},
    {"UnknownDuplex",
     {{"Duplex", "x"}},
     std::nullopt,
     kSkipped + "Duplex: \"x\" is not one of \"\", +, -, split, off"},
    {"OffsetNotANumber",
     {{"Duplex", "+"}, {"Offset", "5.0.0"}},
     std::nullopt,
     kSkipped + "Offset: \"5.0.0\" is not a number"},
    {"TransmitAboveTheBand",
     {{"Duplex", "+"}, {"Offset", "50.000000"}},
     std::nullopt,
     kSkipped + "transmit frequency 488.125000 MHz is outside the band 400-480MHz"},
    {"TransmitBelowZero",
     {{"Duplex", "-"}, {"Offset", "500"}},
     std::nullopt,
     kSkipped + "transmit frequency -61.875000 MHz is outside the band 400-480MHz"},
    {"SplitOffRaster",
     {{"Duplex", "split"}, {"Offset", "445.001000"}},
     Want{.tx = "445.00000"},
     kChanged + "transmit frequency 445.001000 MHz moved onto the channel raster: 445.00000 MHz"},
};

const RowCase kToneCases[] = {
    {"NoToneIgnoresThePlaceholders",
     {{"rToneFreq", "x"},
      {"cToneFreq", "1"},
      {"DtcsCode", "999"},
      {"DtcsPolarity", "??"},
      {"RxDtcsCode", "y"},
      {"CrossMode", "nonsense"}},
     Want{},
     ""},
    {"ToneSendsRToneFreq",
     {{"Tone", "Tone"}, {"rToneFreq", "100.0"}, {"cToneFreq", "x"}, {"DtcsCode", "x"}},
     Want{.txTone = "100.0"},
     ""},
    {"TsqlUsesCToneFreqBothWays",
     {{"Tone", "TSQL"}, {"rToneFreq", "x"}, {"cToneFreq", "123.0"}},
     Want{.rxTone = "123.0", .txTone = "123.0"},
     ""},
    {"TsqlFallsBackOnAnEmptyCToneFreq",
     {{"Tone", "TSQL"}, {"rToneFreq", "67"}, {"cToneFreq", ""}},
     Want{.rxTone = "67.0", .txTone = "67.0"},
     ""},
    {"DtcsBothWays",
     {{"Tone", "DTCS"}, {"DtcsCode", "023"}, {"RxDtcsCode", "023"}, {"rToneFreq", "x"}},
     Want{.rxTone = "D023N", .txTone = "D023N"},
     ""},
    {"DtcsPolarityNR",
     {{"Tone", "DTCS"}, {"DtcsCode", "754"}, {"RxDtcsCode", "754"}, {"DtcsPolarity", "NR"}},
     Want{.rxTone = "D754I", .txTone = "D754N"},
     ""},
    {"DtcsPolarityRN",
     {{"Tone", "DTCS"}, {"DtcsCode", "754"}, {"RxDtcsCode", "754"}, {"DtcsPolarity", "RN"}},
     Want{.rxTone = "D754N", .txTone = "D754I"},
     ""},
    {"DtcsPolarityRR",
     {{"Tone", "DTCS"}, {"DtcsCode", "23"}, {"RxDtcsCode", "023"}, {"DtcsPolarity", "rr"}},
     Want{.rxTone = "D023I", .txTone = "D023I"},
     ""},
    {"DtcsReceivesOnAnotherRxDtcsCode",
     {{"Tone", "DTCS"}, {"DtcsCode", "023"}, {"RxDtcsCode", "754"}},
     Want{.rxTone = "D754N", .txTone = "D023N"},
     kChanged + "RxDtcsCode: receive DCS code 754 taken from RxDtcsCode"},
    {"CrossToneToTone",
     {{"Tone", "Cross"},
      {"CrossMode", "Tone->Tone"},
      {"rToneFreq", "100.0"},
      {"cToneFreq", "123.0"},
      {"DtcsCode", "x"}},
     Want{.rxTone = "123.0", .txTone = "100.0"},
     ""},
    {"CrossToneToDtcs",
     {{"Tone", "Cross"},
      {"CrossMode", "Tone->DTCS"},
      {"rToneFreq", "100.0"},
      {"RxDtcsCode", "754"},
      {"DtcsPolarity", "NR"},
      {"cToneFreq", "x"},
      {"DtcsCode", "x"}},
     Want{.rxTone = "D754I", .txTone = "100.0"},
     ""},
    {"CrossDtcsToTone",
     {{"Tone", "Cross"},
      {"CrossMode", "DTCS->Tone"},
      {"DtcsCode", "023"},
      {"cToneFreq", "123.0"},
      {"DtcsPolarity", "RN"},
      {"rToneFreq", "x"},
      {"RxDtcsCode", "x"}},
     Want{.rxTone = "123.0", .txTone = "D023I"},
     ""},
    {"CrossDtcsToDtcs",
     {{"Tone", "Cross"},
      {"CrossMode", "DTCS->DTCS"},
      {"DtcsCode", "023"},
      {"RxDtcsCode", "754"},
      {"DtcsPolarity", "NR"}},
     Want{.rxTone = "D754I", .txTone = "D023N"},
     ""},
    {"CrossToTone",
     {{"Tone", "Cross"},
      {"CrossMode", "->Tone"},
      {"cToneFreq", "123.0"},
      {"rToneFreq", "x"},
      {"DtcsCode", "x"}},
     Want{.rxTone = "123.0"},
     ""},
    {"CrossToDtcs",
     {{"Tone", "Cross"}, {"CrossMode", "->DTCS"}, {"RxDtcsCode", "754"}, {"DtcsCode", "x"}},
     Want{.rxTone = "D754N"},
     ""},
    {"CrossToneToNothing",
     {{"Tone", "Cross"}, {"CrossMode", "Tone->"}, {"rToneFreq", "100.0"}, {"cToneFreq", "x"}},
     Want{.txTone = "100.0"},
     ""},
    {"CrossDtcsToNothing",
     {{"Tone", "Cross"},
      {"CrossMode", "DTCS->"},
      {"DtcsCode", "023"},
      {"DtcsPolarity", "RN"},
      {"RxDtcsCode", "x"}},
     Want{.txTone = "D023I"},
     ""},
    {"CrossWithoutCrossMode",
     {{"Tone", "Cross"}, {"CrossMode", ""}, {"rToneFreq", "100.0"}, {"cToneFreq", "123.0"}},
     Want{.rxTone = "123.0", .txTone = "100.0"},
     kChanged + "CrossMode: Cross without a cross mode, taken as Tone->Tone"},
    {"UnknownCrossMode",
     {{"Tone", "Cross"}, {"CrossMode", "Tone->DCS"}},
     std::nullopt,
     kSkipped + "CrossMode: \"Tone->DCS\" is not one of Tone->Tone, Tone->DTCS, DTCS->Tone, "
                "DTCS->DTCS, ->Tone, ->DTCS, Tone->, DTCS->"},
    {"CrossFromNothingToNothing",
     {{"Tone", "Cross"}, {"CrossMode", "->"}},
     std::nullopt,
     kSkipped + "CrossMode: \"->\" is not one of Tone->Tone, Tone->DTCS, DTCS->Tone, "
                "DTCS->DTCS, ->Tone, ->DTCS, Tone->, DTCS->"},
    {"ReversedTsql",
     {{"Tone", "TSQL-R"}},
     std::nullopt,
     kSkipped + "Tone: TSQL-R (reversed tone squelch) is not possible on this radio"},
    {"ReversedDtcs",
     {{"Tone", "DTCS-R"}},
     std::nullopt,
     kSkipped + "Tone: DTCS-R (reversed tone squelch) is not possible on this radio"},
    {"UnknownToneMode",
     {{"Tone", "DCS"}},
     std::nullopt,
     kSkipped + "Tone: \"DCS\" is not one of \"\", Tone, TSQL, DTCS, Cross"},
    {"ToneOutsideTheTable",
     {{"Tone", "Tone"}, {"rToneFreq", "88.6"}},
     std::nullopt,
     kSkipped + "rToneFreq: CTCSS 88.6 is not in the radio's tone table"},
    {"ToneWithHundredths",
     {{"Tone", "Tone"}, {"rToneFreq", "88.55"}},
     std::nullopt,
     kSkipped + "rToneFreq: CTCSS 88.55 is not in the radio's tone table"},
    {"ToneNotANumber",
     {{"Tone", "TSQL"}, {"cToneFreq", "8x.5"}},
     std::nullopt,
     kSkipped + "cToneFreq: \"8x.5\" is not a number"},
    {"DcsCodeOutsideTheTable",
     {{"Tone", "DTCS"}, {"DtcsCode", "024"}},
     std::nullopt,
     kSkipped + "DtcsCode: DCS code 024 is not in the radio's tone table"},
    {"DcsCodeNotOctal",
     {{"Tone", "Cross"}, {"CrossMode", "->DTCS"}, {"RxDtcsCode", "089"}},
     std::nullopt,
     kSkipped + "RxDtcsCode: DCS code 089 is not in the radio's tone table"},
    {"DcsCodeNotANumber",
     {{"Tone", "DTCS"}, {"DtcsCode", "D023N"}},
     std::nullopt,
     kSkipped + "DtcsCode: \"D023N\" is not a number"},
    {"UnknownPolarity",
     {{"Tone", "DTCS"}, {"DtcsPolarity", "NI"}},
     std::nullopt,
     kSkipped + "DtcsPolarity: \"NI\" is not one of NN, NR, RN, RR"},
    {"ReceiveOnlyDropsTheTransmitTone",
     {{"Duplex", "off"}, {"Tone", "TSQL"}, {"cToneFreq", "123.0"}},
     Want{.tx = "", .rxTone = "123.0"},
     kChanged + "Tone: receive-only channel, the transmit tone is dropped"},
    {"ReceiveOnlyIgnoresABadTransmitTone",
     {{"Duplex", "off"},
      {"Tone", "Cross"},
      {"CrossMode", "Tone->DTCS"},
      {"rToneFreq", "1.0"},
      {"RxDtcsCode", "754"}},
     Want{.tx = "", .rxTone = "D754N"},
     kChanged + "Tone: receive-only channel, the transmit tone is dropped"},
};

// The band includes its lower limit and excludes its upper one: 400 is taken, 480 is not. Snapping
// goes down, not to the nearest step: 438.12345 becomes 438.12000 although 438.12500 is closer.
// Transmit is worked out from the frequency in the file and snapped separately, so 438.126 + 1 is
// reported as 439.126 before it moves to 439.125. Power in watts is high from 2 W up, and 1.99 W
// is low. The Location cases spell out their whole line, since no valid channel number exists to
// put in the prefix.
const RowCase kOtherCases[] = {
    {"NfmIsNarrow", {{"Mode", "NFM"}}, Want{.bandwidth = model::Bandwidth::Narrow}, ""},
    {"ModeIsCaseBlind", {{"Mode", "nfm"}}, Want{.bandwidth = model::Bandwidth::Narrow}, ""},
    {"EmptyModeIsWide",
     {{"Mode", ""}},
     Want{},
     kChanged + "Mode: no mode given, taken as FM (wide)"},
    {"AmIsSkipped",
     {{"Mode", "AM"}},
     std::nullopt,
     kSkipped + "Mode: mode AM is not possible on this radio (only FM and NFM)"},
    {"WfmIsSkipped",
     {{"Mode", "WFM"}},
     std::nullopt,
     kSkipped + "Mode: mode WFM is not possible on this radio (only FM and NFM)"},
    {"DvIsSkipped",
     {{"Mode", "DV"}},
     std::nullopt,
     kSkipped + "Mode: mode DV is not possible on this radio (only FM and NFM)"},
    {"SkipSIsNotScanned", {{"Skip", "S"}}, Want{.scan = model::ScanAdd::No}, ""},
    {"SkipPIsScanned",
     {{"Skip", "P"}},
     Want{},
     kChanged + "Skip: \"P\" (priority scan) taken as scanned"},
    {"UnknownSkip",
     {{"Skip", "X"}},
     std::nullopt,
     kSkipped + "Skip: \"X\" is not one of \"\", S, P"},
    {"PowerLow", {{"Power", "Low"}}, Want{.power = model::Power::Low}, ""},
    {"PowerL", {{"Power", "l"}}, Want{.power = model::Power::Low}, ""},
    {"PowerH", {{"Power", "H"}}, Want{}, ""},
    {"PowerHighLowerCase", {{"Power", "high"}}, Want{}, ""},
    {"FiveWattsIsHigh", {{"Power", "5.0W"}}, Want{}, ""},
    {"TwoWattsIsHigh", {{"Power", "2W"}}, Want{}, ""},
    {"BelowTwoWattsIsLow", {{"Power", "1.99 W"}}, Want{.power = model::Power::Low}, ""},
    {"HalfAWattIsLow", {{"Power", "0.5W"}}, Want{.power = model::Power::Low}, ""},
    {"EmptyPowerIsHigh",
     {{"Power", ""}},
     Want{},
     kChanged + "Power: no power given, taken as high"},
    {"UnknownPower",
     {{"Power", "Mid"}},
     std::nullopt,
     kSkipped + "Power: \"Mid\" is not one of High, Low, H, L, 5.0W"},
    {"FrequencyOnTheRaster",
     {{"Frequency", "438.00625"}},
     Want{.rx = "438.00625", .tx = "438.00625"},
     ""},
    {"FrequencySnapsDown",
     {{"Frequency", "438.123450"}},
     Want{.rx = "438.12000", .tx = "438.12000"},
     kChanged + "Frequency: 438.123450 MHz moved onto the channel raster: 438.12000 MHz"},
    {"FrequencyBeyondTenHertz",
     {{"Frequency", "438.1250004"}},
     Want{},
     kChanged + "Frequency: 438.125000 MHz moved onto the channel raster: 438.12500 MHz"},
    {"SnappedSimplexTransmitsOnTheSnappedFrequency",
     {{"Frequency", "438.126000"}, {"Duplex", "+"}, {"Offset", "1.000000"}},
     Want{.rx = "438.12500", .tx = "439.12500"},
     kChanged + "Frequency: 438.126000 MHz moved onto the channel raster: 438.12500 MHz; "
                "transmit frequency 439.126000 MHz moved onto the channel raster: 439.12500 MHz"},
    {"LowerBandLimitIsIn", {{"Frequency", "400"}}, Want{.rx = "400.00000", .tx = "400.00000"}, ""},
    {"UpperBandLimitIsOut",
     {{"Frequency", "480.000000"}},
     std::nullopt,
     kSkipped + "Frequency: 480.000000 MHz is outside the band 400-480MHz"},
    {"JustBelowTheBand",
     {{"Frequency", "399.999990"}},
     std::nullopt,
     kSkipped + "Frequency: 399.999990 MHz is outside the band 400-480MHz"},
    {"NoFrequency",
     {{"Frequency", ""}},
     std::nullopt,
     kSkipped + "Frequency: no receive frequency"},
    {"FrequencyNotANumber",
     {{"Frequency", "438.125.000"}},
     std::nullopt,
     kSkipped + "Frequency: \"438.125.000\" is not a number"},
    {"SpacesAroundCells",
     {{"Frequency", " 438.125000 "}, {"Mode", " NFM"}},
     Want{.bandwidth = model::Bandwidth::Narrow},
     ""},
    {"LocationAboveSixteen",
     {{"Location", "17"}},
     std::nullopt,
     "row 2: skipped, Location: location 17 is outside 1 to 16"},
    {"LocationNotANumber",
     {{"Location", "1.5"}},
     std::nullopt,
     "row 2: skipped, Location: \"1.5\" is not a channel number"},
    {"LocationEmpty",
     {{"Location", ""}},
     std::nullopt,
     "row 2: skipped, Location: \"\" is not a channel number"},
};

// Runs one case from file text to imported profile. It must return void, because ASSERT_TRUE
// leaves the function with a plain return.
void checkRow(const RowCase& c) {
    // The file has the full header and exactly one data row, which is why the counters below can
    // only be 0 or 1.
    const std::string text = csvFile(fullHeader(), {c.cells});
    // Each case starts from a newly built profile, so no case depends on what an earlier one
    // imported.
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    // A fatal check: if it fails, the rest is not run, since a file not accepted as a channel list
    // would only add misleading failures about the row.
    ASSERT_TRUE(result.channelList);
    const std::vector<std::string> lines = reportLines(result.report, kEnglish);
    // Compares the complete list of lines, so an unexpected extra line fails as surely as a
    // missing one. A row with two changes still earns one line, its parts joined by "; ".
    EXPECT_EQ(lines,
              c.report.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.report});
    // The optional decides which outcome is expected; the report alone cannot, because a taken row
    // may also earn a line.
    if (c.channel) {
        EXPECT_EQ(result.channelsTaken, 1);
        EXPECT_EQ(result.rowsSkipped, 0);
        // Index 0 is channel 1, the number the taken rows carry in their report lines. The whole
        // channel is compared, so a case about one column also catches a side effect on another
        // field.
        EXPECT_EQ(result.profile.channels[0], channelOf(*c.channel));
    } else {
        // A skipped row must count as skipped and not as taken; checking both counters catches a
        // row that is counted twice or not at all.
        EXPECT_EQ(result.channelsTaken, 0);
        // The profile comparison that follows requires a skipped row to leave nothing behind, so a
        // value written before a later cell is rejected would fail here.
        EXPECT_EQ(result.rowsSkipped, 1);
        EXPECT_EQ(result.profile, model::RadioProfile{});
    }
}

// Has no state of its own. A separate fixture per table is needed because an instantiation
// attaches its values to a fixture, and each of its tests then runs for every value.
class DuplexRows : public ::testing::TestWithParam<RowCase> {};
TEST_P(DuplexRows, GiveTheirChannelAndReport) {
    checkRow(GetParam());
}
// The lambda replaces googletest's numeric suffix with the case name, giving for example
// CsvImport/DuplexRows.GiveTheirChannelAndReport/PlusAddsTheOffset, which can be used as a filter
// to run a single row.
INSTANTIATE_TEST_SUITE_P(CsvImport, DuplexRows, ::testing::ValuesIn(kDuplexCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Bad tone values are told apart in two stages: text that is not a number is reported as such,
// while digits that match no entry are reported as missing from the tone table. So D023N fails the
// first stage and 089 the second, although 8 and 9 are not octal digits.
class ToneRows : public ::testing::TestWithParam<RowCase> {};
TEST_P(ToneRows, GiveTheirChannelAndReport) {
    checkRow(GetParam());
}
INSTANTIATE_TEST_SUITE_P(CsvImport, ToneRows, ::testing::ValuesIn(kToneCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Several cases here separate an empty cell from an unknown one: an empty Mode or Power takes a
// default and is reported, while "Mid" skips the row.
class OtherRows : public ::testing::TestWithParam<RowCase> {};
TEST_P(OtherRows, GiveTheirChannelAndReport) {
    checkRow(GetParam());
}
INSTANTIATE_TEST_SUITE_P(CsvImport, OtherRows, ::testing::ValuesIn(kOtherCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks the positions stored beside the channel. The row receives on D754I, from the second
// polarity letter, and transmits 67.0, so the first entry, 260, belongs to the receive tone and
// the second, 1, to the transmit tone. The other four must be 0 even though Mode, Power and Skip
// are set to narrow, low and not scanned.
TEST(CsvImport, ListPositionsFollowTheTakenValues) {
    const std::string text = csvFile(fullHeader(), {{{"Tone", "Cross"},
                                                     {"CrossMode", "Tone->DTCS"},
                                                     {"rToneFreq", "67.0"},
                                                     {"RxDtcsCode", "754"},
                                                     {"DtcsPolarity", "NR"},
                                                     {"Mode", "NFM"},
                                                     {"Power", "Low"},
                                                     {"Skip", "S"}}});
    const CsvImportResult result = importChannelsCsv(text, model::RadioProfile{});
    // 67.0 is the first CTCSS entry; D754I the last entry of the list.
    EXPECT_EQ(result.profile.listPositions[0], (model::ListPositions{260, 1, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace qm310::interchange
