// The one reader of tone texts against what each text holds: its form, the CTCSS number or the
// DCS code digits, and the word the radio stores for it.
#include "model/tone_code.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "model/codecs.h"

namespace qm310::model {
namespace {

using Form = ToneCode::Form;

struct ToneCase {
    const char* text;
    Form form;
    // CTCSS: the number it starts with in tenths of a hertz (cut); DCS: the code digits as a
    // decimal number, when they are digits.
    std::optional<long long> number;
    bool octal;  // DCS: every code character 0-7
    std::uint16_t word;
};
void PrintTo(const ToneCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ToneReader : public ::testing::TestWithParam<ToneCase> {};

TEST_P(ToneReader, ReadsFormNumberAndWord) {
    const ToneCase& c = GetParam();
    const ToneText read = readToneText(c.text);
    EXPECT_EQ(read.form, c.form);
    if (c.form == Form::Ctcss) {
        EXPECT_EQ(read.hertz ? std::optional(read.hertz->units / 100'000'000) : std::nullopt,
                  c.number);
    } else if (c.form != Form::Empty) {
        EXPECT_EQ(read.digits.digitsOnly ? std::optional(read.digits.decimal) : std::nullopt,
                  c.number);
        EXPECT_EQ(read.digits.octal, c.octal);
    }
    const ToneCode tone = ToneCode::fromText(c.text);
    EXPECT_EQ(ToneCode::fromReading(read), tone);
    EXPECT_EQ(tone.form(), c.form);
    EXPECT_EQ(tone.text(), c.text);
    EXPECT_EQ(encodeTone(tone), c.word);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ToneReader,
    ::testing::Values(
        ToneCase{"", Form::Empty, std::nullopt, true, 0xFFFF},
        ToneCase{"67.0", Form::Ctcss, 670, true, 670},
        ToneCase{"254.1", Form::Ctcss, 2541, true, 2541},
        ToneCase{".5", Form::Ctcss, 5, true, 5},  // as a radio's word 5 reads back
        ToneCase{"1228.8", Form::Ctcss, 12288, true, 12288},
        ToneCase{"88.56", Form::Ctcss, 885, true, 885},
        ToneCase{"88.5N", Form::Ctcss, 885, true, 885},  // the number it starts with
        ToneCase{"N88", Form::Ctcss, std::nullopt, true, 0},
        ToneCase{"D", Form::Ctcss, std::nullopt, true, 0},  // no polarity letter
        ToneCase{"D023N", Form::DcsNormal, 23, true, 0x2813},
        ToneCase{"D23N", Form::DcsNormal, 23, true, 0x2813},
        ToneCase{"D754I", Form::DcsInverted, 754, true, 0xA9EC},
        ToneCase{"D777N", Form::DcsNormal, 777, true, 0x29FF},
        ToneCase{"DN", Form::DcsNormal, 0, true, 0x2800},
        ToneCase{"D089N", Form::DcsNormal, 89, false, 0x2800 + 0111},  // 8 and 9 as places
        ToneCase{"D1.5N", Form::DcsNormal, std::nullopt, false, 0x2800 + 0105},
        ToneCase{"D1234N", Form::DcsNormal, 1234, true, 0x2800 + 0234}));  // low nine bits

// A tone made from its number is the tone its text reads as: form, number and text.
TEST(ToneFromNumber, IsTheToneItsTextReadsAs) {
    const std::pair<ToneCode, const char*> cases[] = {
        {ToneCode::ctcss(670), "67.0"},
        {ToneCode::ctcss(1000), "100.0"},
        {ToneCode::ctcss(2541), "254.1"},
        {ToneCode::ctcss(12288), "1228.8"},
        {ToneCode::ctcss(65535), "6553.5"},
        {ToneCode::ctcss(5), ".5"},  // as a radio's word 5 reads back
        {ToneCode::ctcss(0), ".0"},
        {ToneCode::dcs(023, false), "D023N"},
        {ToneCode::dcs(0754, true), "D754I"},
        {ToneCode::dcs(0777, false), "D777N"},
        {ToneCode::dcs(0, true), "D000I"},
        {ToneCode::dcs(01023, false), "D023N"},  // the low nine bits
        {ToneCode::dcs(023, false, 1), "D23N"},  // as the word 0x2013 reads back
        {ToneCode::dcs(0, false, 1), "D0N"},
        {ToneCode::dcs(0754, true, 1), "D754I"},
    };
    for (const auto& [built, text] : cases) {
        EXPECT_EQ(built.text(), text);
        EXPECT_EQ(built, ToneCode::fromText(text)) << text;
    }
}

TEST(ToneReader, DcsDigitsOfAListColumn) {
    const DcsDigits code = readDcsDigits("023");
    EXPECT_TRUE(code.digitsOnly && code.octal);
    EXPECT_EQ(code.octalValue, 023);
    EXPECT_EQ(readDcsDigits("0777").octalValue, 0777);
    EXPECT_EQ(readDcsDigits("1000").octalValue, 01000);
    EXPECT_FALSE(readDcsDigits("08").octal);
    EXPECT_FALSE(readDcsDigits("2a").digitsOnly);
}

}  // namespace
}  // namespace qm310::model
