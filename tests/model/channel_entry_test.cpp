// What the channel table accepts, for the window and the command line alike: the raster, the
// band test, the DCS and CTCSS rules and a new channel's values.
#include "model/channel_entry.h"

#include <gtest/gtest.h>

#include "model/codecs.h"
#include "model/tone_code.h"

namespace qm310::model {
namespace {

struct SnapCase {
    long long typed;     // 10 Hz units
    long long expected;  // 10 Hz units
};
// gtest finds PrintTo through the namespace of its argument, so it has to stay beside the struct.
// Without it a failing parameter is shown as raw bytes.
void PrintTo(const SnapCase& c, std::ostream* out) {
    *out << c.typed;
}

class SnapToChannelStepTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapToChannelStepTest, MovesDownOntoTheNearerRaster) {
    EXPECT_EQ(SnapToChannelStep(GetParam().typed), GetParam().expected) << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SnapToChannelStepTest,
    ::testing::Values(SnapCase{43812345, 43812000}, SnapCase{43812600, 43812500},
                      SnapCase{43813400, 43813125}, SnapCase{43810625, 43810625},
                      SnapCase{47999999, 47999500}, SnapCase{43800001, 43800000},
                      SnapCase{43800000, 43800000},
                      // 5 kHz and 6.25 kHz points are kept, whichever raster they are on
                      SnapCase{44600625, 44600625}, SnapCase{44601000, 44601000},
                      // equally far above both rasters
                      SnapCase{15000001, 15000000}));

// Remainders above a channel step, in 10 Hz units: exact multiples give 0, a frequency below
// one step is its own remainder.
TEST(StepRemainderTest, WholeUnitsAboveTheLastMultiple) {
    struct Case {
        long long frequency, step, remainder;
    };
    for (const Case c : {Case{46256250, 625, 0}, Case{46256300, 625, 50}, Case{43812345, 500, 345},
                         Case{400, 625, 400}, Case{0, 500, 0}}) {
        EXPECT_EQ(StepRemainder(c.frequency, c.step), c.remainder) << c.frequency << " " << c.step;
    }
}

struct EntryCase {
    const char* typed;
    FrequencyEntryKind kind;
    const char* stored;
};
// The quotes keep the entries "" and "   " apart in a failure message.
void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << '"' << c.typed << '"';
}

class ReadFrequencyEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ReadFrequencyEntryTest, InTheBand400To480) {
    const EntryCase& c = GetParam();
    const FrequencyEntry entry = readFrequencyEntry(c.typed, 400, 480);
    EXPECT_EQ(entry.kind, c.kind) << c.typed;
    EXPECT_EQ(entry.value.text(), c.stored) << c.typed;
}

using K = FrequencyEntryKind;
// Decimals are filled up with zeros and leading zeros dropped before the raster applies:
// "0438.1234" is read as 438.12340 and stored as 438.12000. Spaces around the entry are ignored,
// but one inside makes it no number. ".5" is a number below the band while a lone "." is none, and
// twenty nines are out of band rather than an overflow.
INSTANTIATE_TEST_SUITE_P(
    Band400To480, ReadFrequencyEntryTest,
    ::testing::Values(EntryCase{"400", K::Accepted, "400.00000"},
                      EntryCase{"438.1", K::Accepted, "438.10000"},
                      EntryCase{"438.12345", K::Accepted, "438.12000"},
                      EntryCase{"479.99999", K::Accepted, "479.99500"},
                      EntryCase{"438.", K::Accepted, "438.00000"},
                      EntryCase{"0438.1234", K::Accepted, "438.12000"},
                      EntryCase{" 438.125 ", K::Accepted, "438.12500"},
                      EntryCase{"480", K::OutOfBand, ""}, EntryCase{"399.99999", K::OutOfBand, ""},
                      EntryCase{"0", K::OutOfBand, ""}, EntryCase{".5", K::OutOfBand, ""},
                      EntryCase{"99999999999999999999", K::OutOfBand, ""},
                      EntryCase{"", K::Empty, ""}, EntryCase{"   ", K::Empty, ""},
                      EntryCase{"438.1.2", K::NotANumber, ""}, EntryCase{".", K::NotANumber, ""},
                      EntryCase{"43a.1", K::NotANumber, ""}, EntryCase{"-438", K::NotANumber, ""},
                      EntryCase{"438 125", K::NotANumber, ""}));

TEST(ReadFrequencyEntry, UsesTheLimitsItIsGiven) {
    EXPECT_EQ(readFrequencyEntry("136", 136, 174).value.text(), "136.00000");
    EXPECT_EQ(readFrequencyEntry("174", 136, 174).kind, K::OutOfBand);
    EXPECT_EQ(readFrequencyEntry("135.99999", 136, 174).kind, K::OutOfBand);
    EXPECT_EQ(readFrequencyEntry("438", 136, 174).kind, K::OutOfBand);
}

constexpr const char* kOff = "Off";

struct ToneCase {
    const char* typed;
    ToneEntryKind kind;
    const char* stored;
};
void PrintTo(const ToneCase& c, std::ostream* out) {
    *out << '"' << c.typed << '"';
}

class ReadToneEntryTest : public ::testing::TestWithParam<ToneCase> {};

TEST_P(ReadToneEntryTest, Reads) {
    const ToneCase& c = GetParam();
    const ToneEntry entry = readToneEntry(c.typed, kOff);
    EXPECT_EQ(entry.kind, c.kind) << c.typed;
    EXPECT_EQ(entry.tone.text(), c.stored) << c.typed;
}

using T = ToneEntryKind;
// The digits are capped before they are checked as octal: D778N holds an 8 but is above 777 and
// becomes D777N, while D089N is below it and is refused for its 8 and 9.
INSTANTIATE_TEST_SUITE_P(
    Dcs, ReadToneEntryTest,
    ::testing::Values(ToneCase{"D023N", T::Store, "D023N"}, ToneCase{"D23N", T::Store, "D023N"},
                      ToneCase{"D7I", T::Store, "D007I"}, ToneCase{"D0N", T::Store, "D000N"},
                      ToneCase{"D778N", T::Store, "D777N"}, ToneCase{"D777I", T::Store, "D777I"},
                      ToneCase{"D1234I", T::Store, "D777I"},
                      // longer codes of at most 777 lose their leading zeros
                      ToneCase{"D0023N", T::Store, "D023N"}, ToneCase{"D00754I", T::Store, "D754I"},
                      // refused: no polarity, too short, not digits, not octal
                      ToneCase{"D", T::Unchanged, ""}, ToneCase{"DN", T::Unchanged, ""},
                      ToneCase{"D23", T::Unchanged, ""}, ToneCase{"DDN", T::Unchanged, ""},
                      ToneCase{"D1.5N", T::Unchanged, ""}, ToneCase{"D089N", T::Unchanged, ""},
                      ToneCase{"D2N3N", T::Unchanged, ""}));

INSTANTIATE_TEST_SUITE_P(
    Ctcss, ReadToneEntryTest,
    ::testing::Values(
        ToneCase{"67", T::Store, "67.0"}, ToneCase{"67.0", T::Store, "67.0"},
        ToneCase{"254.1", T::Store, "254.1"}, ToneCase{"88.5", T::Store, "88.5"},
        ToneCase{"100", T::Store, "100.0"}, ToneCase{"88.56", T::Store, "88.6"},
        ToneCase{"88.54", T::Store, "88.5"}, ToneCase{"254.10", T::Store, "254.1"},
        ToneCase{"88.5N", T::Store, "88.5"}, ToneCase{"0100.0", T::Store, "100.0"},
        ToneCase{"66.9", T::ResetToStored, ""}, ToneCase{"66.99", T::ResetToStored, ""},
        ToneCase{"254.2", T::ResetToStored, ""}, ToneCase{"254.11", T::ResetToStored, ""},
        ToneCase{"254.14", T::ResetToStored, ""}, ToneCase{"", T::ResetToStored, ""},
        ToneCase{"12N", T::ResetToStored, ""}, ToneCase{"1D2", T::ResetToStored, ""},
        ToneCase{"N88", T::ResetToStored, ""}, ToneCase{"999999999999999", T::ResetToStored, ""}));

// The caller passes the off text in the language shown, so the comparison cannot rest on one fixed
// word.
TEST(ReadToneEntry, TheOffEntryChangesNothing) {
    EXPECT_EQ(readToneEntry("Off", "Off").kind, T::Unchanged);
    EXPECT_EQ(readToneEntry("关闭", "关闭").kind, T::Unchanged);
}

// Every text the rules store must come back unchanged from the radio, or the cell would show
// another tone than the one written.
TEST(ReadToneEntry, StoredTextsSurviveTheRadio) {
    for (const char* typed : {"D0N", "D23N", "D7I", "D777I", "D1234N", "D0023N", "67", "88.56",
                              "254.1", "100", "D754I"}) {
        const ToneEntry entry = readToneEntry(typed, kOff);
        ASSERT_EQ(entry.kind, T::Store) << typed;
        EXPECT_EQ(model::decodeTone(model::encodeTone(entry.tone), true), entry.tone) << typed;
    }
}

TEST(FillNewChannel, GivesTheValuesOfANewChannel) {
    ChannelRecord channel;
    channel.rxFrequency = "438.12500";
    ListPositions positions;
    // A place left over from earlier row content must not survive: 7 has to become 0, the place of
    // the off tone.
    positions.rxTone = 7;
    fillNewChannel(channel, positions);
    EXPECT_EQ(channel,
              (ChannelRecord{"438.12500", ToneCode::off(), "438.12500", ToneCode::off(),
                             Power::High, BusyLockout::Off, Bandwidth::Wide, ScanAdd::Yes}));
    EXPECT_EQ(positions, (ListPositions{0, 0, 1, 0, 1, 1}));
}

}  // namespace
}  // namespace qm310::model
