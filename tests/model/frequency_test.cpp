// The frequency value against its three forms: the nine-character text, the 10 Hz units and the
// four image bytes, for decimal frequencies, the hex letters a radio's memory may hold, and the
// values beyond any band.
#include "model/frequency.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "image_test_support.h"
#include "model/codecs.h"

namespace qm310::model {
namespace {

using testing::hexBytes;

struct FrequencyForms {
    const char* text;
    std::optional<long long> units;  // nothing for none and for hex letters
    const char* bytes;
};
void PrintTo(const FrequencyForms& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class FrequencyGolden : public ::testing::TestWithParam<FrequencyForms> {};

TEST_P(FrequencyGolden, TextUnitsAndBytesAreOneValue) {
    const FrequencyForms& c = GetParam();
    const std::vector<std::uint8_t> bytes = hexBytes(c.bytes);
    const std::optional<Frequency> read = Frequency::fromText(c.text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->units(), c.units);
    EXPECT_EQ(read->text(), c.text);
    const std::array<std::uint8_t, 4> packed = read->packed();
    EXPECT_EQ(std::vector<std::uint8_t>(packed.begin(), packed.end()), bytes);

    const Frequency decoded = Frequency::fromPacked(std::span<const std::uint8_t, 4>(bytes));
    EXPECT_EQ(decoded, *read);
    EXPECT_EQ(decodeFrequency(std::span<const std::uint8_t, 4>(bytes)), *read);
    std::array<std::uint8_t, 4> encoded{};
    encodeFrequency(*read, encoded);
    EXPECT_EQ(std::vector<std::uint8_t>(encoded.begin(), encoded.end()), bytes);
    if (c.units) {
        EXPECT_EQ(Frequency::fromUnits(*c.units), read);
        EXPECT_TRUE(read->isDecimal());
    } else {
        EXPECT_FALSE(read->isDecimal());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FrequencyGolden,
    ::testing::Values(FrequencyForms{"462.56250", 46256250, "50 62 25 46"},
                      FrequencyForms{"136.00000", 13600000, "00 00 60 13"},
                      FrequencyForms{"438.12500", 43812500, "00 25 81 43"},
                      FrequencyForms{"719.99999", 71999999, "99 99 99 71"},
                      // beyond every band: the test frequencies take any value the bytes hold
                      FrequencyForms{"000.00000", 0, "00 00 00 00"},
                      FrequencyForms{"012.50000", 1250000, "00 00 25 01"},
                      FrequencyForms{"999.99999", 99999999, "99 99 99 99"},
                      FrequencyForms{"", std::nullopt, "FF FF FF FF"},
                      // nibbles A-F of a radio's memory are kept as letters and go back as
                      // they came; only all four bytes FF are none
                      FrequencyForms{"4A2.5625B", std::nullopt, "5B 62 25 4A"},
                      FrequencyForms{"400.0000A", std::nullopt, "0A 00 00 40"},
                      FrequencyForms{"FFF.FFFFE", std::nullopt, "FE FF FF FF"},
                      FrequencyForms{"ABC.DEF01", std::nullopt, "01 EF CD AB"}));

TEST(Frequency, RefusesEveryOtherText) {
    for (const char* text :
         {"1000.0000", "1000.00000", "438.1250", "438.125000", "438,12500", "438.1250a",
          "43.812500", " 438.1250", "-38.12500", "438.12G00", "FFF.FFFFF", "438", "."}) {
        EXPECT_EQ(Frequency::fromText(text), std::nullopt) << text;
    }
}

TEST(Frequency, HoldsEightDigitsOfUnits) {
    EXPECT_EQ(Frequency::fromUnits(-1), std::nullopt);
    EXPECT_EQ(Frequency::fromUnits(100'000'000), std::nullopt);  // 1000 MHz
    EXPECT_EQ(Frequency::fromUnits(5)->text(), "000.00005");
    EXPECT_TRUE(Frequency().isEmpty());
    EXPECT_EQ(Frequency().units(), std::nullopt);
}

TEST(Frequency, ChannelListsWriteMegahertzToTheHertz) {
    EXPECT_EQ(Frequency::fromUnits(43812500)->csvText(), "438.125000");
    EXPECT_EQ(Frequency::fromUnits(44600625)->csvText(), "446.006250");
    EXPECT_EQ(Frequency::fromUnits(0)->csvText(), "0.000000");
    EXPECT_EQ(Frequency::fromText("4A2.5625B")->csvText(), "");
    EXPECT_EQ(Frequency().csvText(), "");
}

// A frequency written in the source is read by the compiler.
static_assert(Frequency("438.12500") == Frequency::fromUnits(43812500));
static_assert(Frequency("").isEmpty());
static_assert(Frequency("4A2.5625B").packed()[0] == 0x5B);

}  // namespace
}  // namespace qm310::model
