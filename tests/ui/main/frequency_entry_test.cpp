// Frequency entry of the channel table: the raster, the band test and the key filter.
#include "ui/main/frequency_entry.h"

#include <gtest/gtest.h>

namespace qm310::ui {
namespace {

// Pins down how typed text becomes a channel frequency. SnapToChannelStep takes a text with
// exactly five decimals and moves it down onto a 5 kHz or 6.25 kHz raster. readFrequencyEntry
// takes looser input, sorts it into accepted, empty, not a number or out of band, and gives
// accepted values back as snapped text. frequencyKeyPasses decides on single characters.
struct SnapCase {
    const char* typed;
    long long expected;  // 10 Hz units
};
void PrintTo(const SnapCase& c, std::ostream* out) {
    *out << c.typed;
}

class SnapToChannelStepTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapToChannelStepTest, MovesDownOntoTheNearerRaster) {
    EXPECT_EQ(SnapToChannelStep(GetParam().typed), GetParam().expected) << GetParam().typed;
}

// Worked in 10 Hz units, where the rasters are 500 and 625: 43813400 lies 400 above 43813000 but
// 275 above 43813125, so the second wins; 43812345 lies 345 above 43812000 but 470 above 43811875,
// so the first wins.
INSTANTIATE_TEST_SUITE_P(
    Examples, SnapToChannelStepTest,
    ::testing::Values(SnapCase{"438.12345", 43812000}, SnapCase{"438.12600", 43812500},
                      SnapCase{"438.13400", 43813125}, SnapCase{"438.10625", 43810625},
                      SnapCase{"479.99999", 47999500}, SnapCase{"438.00001", 43800000},
                      SnapCase{"438.00000", 43800000},
                      // 5 kHz and 6.25 kHz points are kept, whichever raster they are on
                      SnapCase{"446.00625", 44600625}, SnapCase{"446.01000", 44601000},
                      // equally far above both rasters
                      SnapCase{"150.00001", 15000000}));

TEST(SnapToChannelStep, RefusesTextsWithoutFiveDecimals) {
    // .12345 has its five decimals but no whole part, and 438.1a345 has the right length but a
    // letter in it; both are refused like the wrong lengths.
    for (const char* text : {"438.1234", "438.123456", "438", "", ".12345", "438.1a345"}) {
        EXPECT_FALSE(SnapToChannelStep(text).has_value()) << text;
    }
}

struct EntryCase {
    const char* typed;
    FrequencyEntryKind kind;
    const char* stored;
};
// The quotes make empty and blank entries visible in a failure message.
void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << '"' << c.typed << '"';
}

class ReadFrequencyEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ReadFrequencyEntryTest, InTheBand400To480) {
    const EntryCase& c = GetParam();
    const FrequencyEntry entry = readFrequencyEntry(c.typed, 400, 480);
    EXPECT_EQ(entry.kind, c.kind) << c.typed;
    EXPECT_EQ(entry.value, c.stored) << c.typed;
}

using K = FrequencyEntryKind;
// The lower limit belongs to the band and the upper does not: 400 is accepted, 480 is not.
// 0438.1234 loses its leading zero, counts as 438.12340 and snaps down to 438.12000. Twenty nines
// are too large for 64 bits and must still come out as out of band. .5 is a number, merely outside
// the band, while a lone period has no digit.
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
    EXPECT_EQ(readFrequencyEntry("136", 136, 174).value, "136.00000");
    EXPECT_EQ(readFrequencyEntry("174", 136, 174).kind, K::OutOfBand);
    EXPECT_EQ(readFrequencyEntry("135.99999", 136, 174).kind, K::OutOfBand);
    EXPECT_EQ(readFrequencyEntry("438", 136, 174).kind, K::OutOfBand);
}

TEST(FrequencyKeyFilter, PassesDigitsPeriodAndBackspaceOnly) {
    for (char32_t c : std::u32string(U"0123456789.\b")) {
        EXPECT_TRUE(frequencyKeyPasses(c)) << static_cast<int>(c);
    }
    // Return, tab and 0x7F are refused although backspace passes. The code is printed as a number
    // because control characters would not show in the message.
    for (char32_t c : std::u32string(U"aAdDnN ,-+e\x16\t\r\x7f频")) {
        EXPECT_FALSE(frequencyKeyPasses(c)) << static_cast<int>(c);
    }
}

}  // namespace
}  // namespace qm310::ui
