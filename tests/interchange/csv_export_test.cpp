// Export: the exact text peers read, what it cannot keep, and that import gives every channel
// back but its busy lockout.
#include <gtest/gtest.h>

#include "interchange/channel_csv.h"
#include "interchange/csv_rows.h"
#include "interchange/report_text.h"
#include "model/channel_entry.h"
#include "model/value_tables.h"

namespace qm310::interchange {
namespace {

using namespace test;

// Checks the CSV text written for a profile's channels and the report that comes with it. A Want
// describes a channel, channelOf makes the record, and exportChannelsCsv returns text and report
// together. The parameterised cases compare one row byte for byte, the next two tests look at
// which channels are written and what is reported, and the last sends generated channels through
// export and import and compares the records.
constexpr i18n::Language kEnglish = i18n::Language::English;

// Compared as it stands, so the order of the columns, their case and the CRLF are part of the
// check.
const std::string kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";

struct ExportCase {
    const char* name;
    Want channel;
    // The location and the empty name are put in front by the test, which fills channel 1.
    std::string row;  // after "1,,"
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ExportCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ExportCase& c, std::ostream* out) {
    *out << c.name;
}

// Tone columns that a mode does not use hold 88.5, 023 and NN. The first letter of the polarity is
// for transmit and the second for receive, so D754N sent and D754I received give NR. The step must
// fit both frequencies: 446.00625 MHz is 35680.5 steps of 12.5 kHz but 71361 of 6.25 kHz, and
// 146.52 MHz fits neither and gets 5.00. In the last case the transmit frequency alone brings the
// step down to 6.25.
const ExportCase kExportCases[] = {
    {"SimplexWithoutTones", Want{},
     "438.125000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,High,,,,,"},
    {"PlusOffsetNarrowLowNotScanned",
     Want{.tx = "443.12500",
          .power = model::Power::Low,
          .bandwidth = model::Bandwidth::Narrow,
          .scan = model::ScanAdd::No},
     "438.125000,+,5.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,S,Low,,,,,"},
    {"MinusOffset", Want{.tx = "433.12500"},
     "438.125000,-,5.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,High,,,,,"},
    {"ReceiveOnly", Want{.tx = "", .rxTone = "D023N"},
     "438.125000,off,0.000000,Cross,88.5,88.5,023,NN,023,->DTCS,FM,12.50,,High,,,,,"},
    {"TransmitToneOnly", Want{.txTone = "100.0"},
     "438.125000,,0.000000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,12.50,,High,,,,,"},
    {"SameToneBothWays", Want{.rxTone = "123.0", .txTone = "123.0"},
     "438.125000,,0.000000,TSQL,123.0,123.0,023,NN,023,Tone->Tone,FM,12.50,,High,,,,,"},
    {"SameDcsCodeBothWays", Want{.rxTone = "D754I", .txTone = "D754N"},
     "438.125000,,0.000000,DTCS,88.5,88.5,754,NR,754,Tone->Tone,FM,12.50,,High,,,,,"},
    {"ToneToTone", Want{.rxTone = "123.0", .txTone = "100.0"},
     "438.125000,,0.000000,Cross,100.0,123.0,023,NN,023,Tone->Tone,FM,12.50,,High,,,,,"},
    {"ToneToDcs", Want{.rxTone = "D754I", .txTone = "100.0"},
     "438.125000,,0.000000,Cross,100.0,88.5,023,NR,754,Tone->DTCS,FM,12.50,,High,,,,,"},
    {"DcsToTone", Want{.rxTone = "123.0", .txTone = "D023I"},
     "438.125000,,0.000000,Cross,88.5,123.0,023,RN,023,DTCS->Tone,FM,12.50,,High,,,,,"},
    {"DcsToDcs", Want{.rxTone = "D754N", .txTone = "D023N"},
     "438.125000,,0.000000,Cross,88.5,88.5,023,NN,754,DTCS->DTCS,FM,12.50,,High,,,,,"},
    {"ReceiveToneOnly", Want{.rxTone = "123.0"},
     "438.125000,,0.000000,Cross,88.5,123.0,023,NN,023,->Tone,FM,12.50,,High,,,,,"},
    {"ReceiveDcsOnly", Want{.rxTone = "D411I"},
     "438.125000,,0.000000,Cross,88.5,88.5,023,NR,411,->DTCS,FM,12.50,,High,,,,,"},
    {"TransmitDcsOnly", Want{.txTone = "D131I"},
     "438.125000,,0.000000,Cross,88.5,88.5,131,RN,023,DTCS->,FM,12.50,,High,,,,,"},
    {"StepOfSixAndAQuarter", Want{.rx = "446.00625", .tx = "446.00625"},
     "446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,High,,,,,"},
    {"StepOfFive", Want{.rx = "146.52000", .tx = "146.52000"},
     "146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"},
    {"TheTransmitFrequencyDecidesTheStepToo", Want{.tx = "438.13125"},
     "438.125000,+,0.006250,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,High,,,,,"},
};

// Empty, as a case needs no more state than its parameter.
class ExportRows : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ExportRows, WriteTheColumnsPeersRead) {
    model::RadioProfile profile;
    profile.channels[0] = channelOf(GetParam().channel);
    const CsvExportResult result = exportChannelsCsv(profile);
    EXPECT_EQ(result.text, kHeader + "1,," + GetParam().row + "\r\n");
    EXPECT_TRUE(result.report.empty());
}

// GoogleTest wants test names that are unique and free of spaces and punctuation, hence the
// run-together names in the table.
INSTANTIATE_TEST_SUITE_P(CsvExport, ExportRows, ::testing::ValuesIn(kExportCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CsvExport, OnlyFilledChannelsInTheirLocations) {
    model::RadioProfile profile;
    profile.channels[2] = channelOf(Want{});
    profile.channels[15] = channelOf(Want{.rx = "479.99500", .tx = "479.99500"});
    const std::string text = exportChannelsCsv(profile).text;
    EXPECT_EQ(text.substr(0, kHeader.size()), kHeader);
    // The line end in front ties the number to the start of a row; "3,," alone would match inside
    // "13,," too.
    EXPECT_NE(text.find("\r\n3,,438.125000,"), std::string::npos);
    EXPECT_NE(text.find("\r\n16,,479.995000,"), std::string::npos);
    // One line end for the header and one for each of the two filled channels.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_EQ(exportChannelsCsv(model::RadioProfile{}).text, kHeader);
}

TEST(CsvExport, SaysWhatTheFileCannotKeep) {
    model::RadioProfile profile;
    profile.channels[0] = channelOf(Want{.lockout = model::BusyLockout::Carrier});
    // A tone outside the table is written as it is and reported, whereas a frequency that is no
    // decimal number costs the channel its row.
    profile.channels[1] = channelOf(Want{.rxTone = "88.6", .txTone = "D024N"});
    profile.channels[2] = channelOf(Want{.rx = "43A.12500"});  // as a radio may hold it
    profile.channels[3] = channelOf(Want{.tx = "4B8.12500"});
    const CsvExportResult result = exportChannelsCsv(profile);
    EXPECT_EQ(reportLines(result.report, kEnglish),
              (std::vector<std::string>{
                  "channel 1: busy-channel lockout is not kept in CSV files",
                  "channel 2: tone 88.6 is not in the radio's tone table, an import will refuse "
                  "it; tone D024N is not in the radio's tone table, an import will refuse it",
                  "channel 3: left out, frequency 43A.12500 is not a decimal number",
                  "channel 4: left out, frequency 4B8.12500 is not a decimal number"}));
    // The transmit code 024 goes to DtcsCode and the receive tone 88.6 to cToneFreq; the transmit
    // tone column keeps its 88.5.
    EXPECT_NE(result.text.find("\r\n2,,438.125000,,0.000000,Cross,88.5,88.6,024,NN,023,"
                               "DTCS->Tone,"),
              std::string::npos);
    EXPECT_EQ(result.text.find("\r\n3,,"), std::string::npos);
}

// Every tone of the table on both sides, every list value and every kind of offset.
model::RadioProfile everyKindOfChannel(int variant) {
    model::RadioProfile profile;
    for (int n = 0; n < model::kChannelCount; ++n) {
        // Numbers the channels through all variants, so variant 1 goes on at 16 and no two
        // channels get the same k.
        const int k = variant * model::kChannelCount + n;
        // 430 MHz and up in steps of 6.25 kHz. With 17 variants k ends at 271, which is 431.69375
        // MHz.
        const long long rx = 43000000 + 625LL * k;
        // By turns simplex, 5 MHz up and 7 MHz down. The lowest transmit frequency is a little
        // above 423 MHz and the highest below 437, inside the 400-480MHz band of an empty profile.
        const long long tx = rx + (k % 3 == 0 ? 0 : k % 3 == 1 ? 500000 : -700000);
        Want w;
        w.rx = model::Frequency::fromUnits(rx)->text();
        w.tx = k % 7 == 6 ? "" : model::Frequency::fromUnits(tx)->text();
        w.rxTone = model::toneAt(k % model::kToneTableSize)->isOff()
                       ? "off"
                       : model::toneAt(k % model::kToneTableSize)->text();
        // Takes the table in another order than the receive side, so the pairs vary: k = 0 joins
        // position 0 with 11, and k = 1 joins 1 with 48, before the modulo.
        const auto txTone = model::toneAt((k * 37 + 11) % model::kToneTableSize);
        w.txTone = txTone->isOff() ? "off" : txTone->text();
        // The settings repeat after 2, 4, 5 and 3 channels, so their combinations keep changing
        // instead of moving in step.
        w.power = k % 2 ? model::Power::Low : model::Power::High;
        w.bandwidth = k % 4 < 2 ? model::Bandwidth::Narrow : model::Bandwidth::Wide;
        w.scan = k % 5 < 2 ? model::ScanAdd::No : model::ScanAdd::Yes;
        w.lockout = k % 3 ? model::BusyLockout::Carrier : model::BusyLockout::Off;
        profile.channels[static_cast<std::size_t>(n)] = channelOf(w);
    }
    return profile;
}

TEST(CsvExport, ImportGivesEveryChannelBackButItsBusyLockout) {
    // Enough variants that every position of the tone table appears on both sides.
    for (int variant = 0; variant < 17; ++variant) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        const model::RadioProfile profile = everyKindOfChannel(variant);
        const CsvExportResult exported = exportChannelsCsv(profile);
        const CsvImportResult imported =
            importChannelsCsv(exported.text, model::RadioProfile{}, {.replace = true});
        EXPECT_EQ(imported.channelsTaken, model::kChannelCount);
        // The message is built only when the check fails, and then the report has a first line to
        // index.
        EXPECT_TRUE(imported.report.empty()) << reportLines(imported.report, kEnglish)[0];
        for (std::size_t n = 0; n < model::kChannelCount; ++n) {
            model::ChannelRecord want = profile.channels[n];
            // No CSV column carries the lockout, and a channel new to the profile starts with it
            // off.
            want.busyLockout = model::BusyLockout::Off;
            EXPECT_EQ(imported.profile.channels[n], want) << "channel " << n + 1;
        }
    }
}

}  // namespace
}  // namespace qm310::interchange
