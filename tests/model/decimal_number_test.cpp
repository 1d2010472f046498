// The one reader of numbers in texts: whole texts as lists and typed cells hold them, the number
// a text starts with, and the stored numbers rounded half to even.
#include "model/decimal_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace qm310::model {
namespace {

struct DecimalCase {
    const char* text;
    int decimals;
    bool commaToo;
    std::optional<long long> units;
    bool exact;
};
void PrintTo(const DecimalCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" to " << c.decimals;
}

class WholeText : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(WholeText, IsTheNumberOrNothing) {
    const DecimalCase& c = GetParam();
    const std::optional<FixedPoint> read = readDecimal(c.text, c.decimals, c.commaToo);
    ASSERT_EQ(read.has_value(), c.units.has_value());
    if (read) {
        EXPECT_EQ(read->units, *c.units);
        EXPECT_EQ(read->exact, c.exact);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeText,
                         ::testing::Values(DecimalCase{"446.00625", 5, false, 44600625, true},
                                           DecimalCase{"438.1", 5, false, 43810000, true},
                                           DecimalCase{"438.", 5, false, 43800000, true},
                                           DecimalCase{".5", 1, false, 5, true},
                                           DecimalCase{"438.123456", 5, false, 43812345,
                                                       false},  // cut, not rounded
                                           DecimalCase{"438.123450", 5, false, 43812345, true},
                                           DecimalCase{"88,5", 1, true, 885, true},
                                           DecimalCase{"88,5", 1, false, std::nullopt, true},
                                           DecimalCase{"438.1.2", 5, false, std::nullopt, true},
                                           DecimalCase{"1,2.3", 1, true, std::nullopt, true},
                                           DecimalCase{"43a.1", 5, false, std::nullopt, true},
                                           DecimalCase{"-438", 5, false, std::nullopt, true},
                                           DecimalCase{" 438", 5, false, std::nullopt, true},
                                           DecimalCase{".", 5, false, std::nullopt, true},
                                           DecimalCase{"", 0, false, std::nullopt, true}));

TEST(WholeNumber, IsDigitsOnly) {
    const std::pair<std::string, std::optional<long long>> cases[] = {
        {"5", 5},
        {"0040", 40},
        {"5.", std::nullopt},
        {".5", std::nullopt},
        {"1.0", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(readWholeNumber(text), number) << '"' << text << '"';
    }
    EXPECT_GT(readWholeNumber(std::string(400, '9')), 1'000'000'000'000LL);  // saturates
}

TEST(LeadingNumber, IsTheNumberATextStartsWith) {
    const auto read = readLeadingDecimal("438.1234 MHz", 5);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->units, 43812340);
    EXPECT_EQ(read->length, 8U);
    EXPECT_EQ(readLeadingDecimal("1.2.3", 1)->units, 12);
    EXPECT_EQ(readLeadingDecimal("88.5N", 1)->units, 885);
    EXPECT_EQ(readLeadingDecimal("12abc", 0)->units, 12);
    EXPECT_EQ(readLeadingDecimal("x1", 0), std::nullopt);
    EXPECT_EQ(readLeadingDecimal(" 1", 0), std::nullopt);
    EXPECT_EQ(readLeadingDecimal(".", 0), std::nullopt);
}

TEST(LeadingNumber, TellsTheShapeOfTheNumber) {
    const auto read = readLeadingDecimal("067.0x", 1);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->integerDigits, 3U);
    EXPECT_EQ(read->fractionDigits, 1U);
    EXPECT_TRUE(read->separator);
    EXPECT_FALSE(readLeadingDecimal("67", 1)->separator);
}

TEST(LeadingNumber, DigitsFarBeyondAnyFieldSaturate) {
    const auto read = readLeadingDecimal(std::string(400, '9'), 9);
    ASSERT_TRUE(read);
    EXPECT_GT(read->units, 99'999'999'000'000'000LL);
    EXPECT_LT(read->units, 1'000'000'000'000'000'000LL);
}

TEST(StoredNumber, LeadingNumberRoundedHalfToEven) {
    const std::pair<const char*, long long> cases[] = {
        {"", 0},
        {"abc", 0},
        {" 5", 0},
        {"12", 12},
        {"12abc", 12},
        {"2.5", 2},
        {"3.5", 4},
        {"2.51", 3},
        {"2.4", 2},
        {"2.50000", 2},
        {"1.2.3", 1},
        {".5", 0},
        {".6", 1},
        {"300", 300},
        {"0300", 300},
        {"65536", 65536},
        {"99999999999999999999999", 1'000'000'000'000LL},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(readStoredNumber(text), value) << text;
    }
}

TEST(DecimalText, WritesTheUnitsWithTheirDecimals) {
    EXPECT_EQ(decimalText(44600625, 5), "446.00625");
    EXPECT_EQ(decimalText(-5, 5), "-0.00005");
    EXPECT_EQ(decimalText(12, 0), "12");
}

}  // namespace
}  // namespace qm310::model
