#include "model/codecs.h"

#include <gtest/gtest.h>

#include <array>

#include "image_test_support.h"

namespace qm310::model {
namespace {

using qm310::testing::hexToBytes;
using testing::hexBytes;

TEST(HexCodecs, BytesAndHexText) {
    const std::vector<std::uint8_t> bytes{0x00, 0x9E, 0xFF};
    EXPECT_EQ(bytesToHex(bytes), "009EFF");
    EXPECT_EQ(hexToBytes("009eFF"), bytes);
    EXPECT_FALSE(hexToBytes("0"));
    EXPECT_FALSE(hexToBytes("0G"));
}

// A CTCSS tone is held in tenths of a hertz, 67.0 as 670. A DCS code is its octal value added to
// 0x2800, or to 0xA800 when inverted: 754 octal is 492 or 0x1EC, giving 0xA9EC.
TEST(ToneCodec, EncodesEachForm) {
    const std::pair<ToneCode, std::uint16_t> cases[] = {
        {ToneCode(), 0xFFFF},
        {ToneCode::off(), 0xFFFF},
        {ToneCode::fromText("67.0"), 670},
        {ToneCode::fromText("100.0"), 1000},
        {ToneCode::fromText("254.1"), 2541},
        {ToneCode::fromText("D023N"), 0x2813},
        {ToneCode::fromText("D754I"), 0xA9EC},
        {ToneCode::fromText("D777N"), 0x29FF},
        // Forms only a radio image produces read back to the same word.
        {ToneCode::fromText("D23N"), 0x2813},
        {ToneCode::fromText(".5"), 5},
        {ToneCode::fromText("1228.8"), 12288},
    };
    for (const auto& [tone, word] : cases) {
        EXPECT_EQ(encodeTone(tone), word) << tone.text();
    }
}

TEST(ToneCodec, DecodesEachForm) {
    struct Case {
        std::uint16_t word;
        // Decides between the two readings of 0xFFFF: off beside a frequency, empty without one. A
        // real tone such as 0x09ED is returned even without a frequency.
        bool hasFrequency;
        ToneCode expected;
    };
    // 0x2813 has 0x813 below its top digit, octal 4023, and the last three digits give D023N.
    // Without the 0x0800 bit, 0x013 is octal 23 and no zero is added in front.
    const Case cases[] = {
        {0xFFFF, true, ToneCode::off()},
        {0xFFFF, false, ToneCode()},
        {0x029E, true, ToneCode::fromText("67.0")},
        {0x09ED, false, ToneCode::fromText("254.1")},  // a tone beside an empty frequency
        {0x2813, true, ToneCode::fromText("D023N")},
        {0x2013, true, ToneCode::fromText("D23N")},  // the octal text has two digits only
        {0xA9EC, true, ToneCode::fromText("D754I")},
        {0x2FFF, true, ToneCode::fromText("D777N")},
        {0x2800, true, ToneCode::fromText("D000N")},
        {0x0005, true, ToneCode::fromText(".5")},
        {0x3000, true, ToneCode::fromText("1228.8")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeTone(c.word, c.hasFrequency), c.expected) << std::hex << c.word;
    }
}

// Off and Empty are separate forms although both encode to 0xFFFF, and dcs() takes the numeric
// value, so 19 gives the octal digits 023.
TEST(ToneCode, NumericContent) {
    EXPECT_EQ(ToneCode::fromText("D754I").dcsCode(), 492);
    EXPECT_EQ(ToneCode::fromText("D754I").form(), ToneCode::Form::DcsInverted);
    EXPECT_EQ(ToneCode::fromText("254.1").ctcssTenths(), 2541);
    EXPECT_EQ(ToneCode::fromText("D023N").ctcssTenths(), std::nullopt);
    EXPECT_EQ(ToneCode::off().form(), ToneCode::Form::Off);
    EXPECT_EQ(ToneCode().form(), ToneCode::Form::Empty);
    EXPECT_EQ(ToneCode::ctcss(670).text(), "67.0");
    EXPECT_EQ(ToneCode::dcs(19, false).text(), "D023N");
}

TEST(TextCodec, EncodesOneBytePerPosition) {
    struct Case {
        const char* text;
        std::size_t length;
        DigitRule rule;
        const char* bytes;
    };
    // One code point takes one byte, and what cannot be held in one becomes 3F. The A stands in a
    // literal of its own because it would otherwise be read as part of the hex escape before it.
    const Case cases[] = {
        {"1024", 16, DigitRule::DtmfZero, "31 3A 32 34 FF FF FF FF FF FF FF FF FF FF FF FF"},
        {"1024", 4, DigitRule::None, "31 30 32 34"},
        {"", 3, DigitRule::None, "FF FF FF"},
        {"abcdef", 4, DigitRule::None, "61 62 63 64"},      // cut at the field
        {"a\xC3\xA9z", 4, DigitRule::None, "61 E9 7A FF"},  // U+00E9 is one byte
        {"\xE4\xB8\xAD"
         "A",
         3, DigitRule::None, "3F 41 FF"},           // U+4E2D cannot be held
        {"\xC3\xBF", 2, DigitRule::None, "3F FF"},  // U+00FF marks empty positions
        {"\xFF"
         "A",
         3, DigitRule::None, "3F 41 FF"},  // broken UTF-8
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> out(c.length);
        encodeText(c.text, out, c.rule);
        EXPECT_EQ(out, hexBytes(c.bytes)) << c.text;
    }
}

TEST(TextCodec, DecodesSkippingEmptyPositions) {
    struct Case {
        const char* bytes;
        DigitRule rule;
        std::string text;
    };
    const Case cases[] = {
        {"31 3A 32 34 FF FF FF FF", DigitRule::DtmfZero, "1024"},
        {"31 3A 32 34", DigitRule::None, "1:24"},
        {"41 FF 42 FF", DigitRule::None, "AB"},  // 0xFF in the middle is skipped
        {"FF FF", DigitRule::None, ""},
        {"E9", DigitRule::None, "\xC3\xA9"},
        {"00 41", DigitRule::None, std::string("\0A", 2)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeText(hexBytes(c.bytes), c.rule), c.text) << c.bytes;
    }
}

TEST(TextCodec, TrimsOnlySpaces) {
    EXPECT_EQ(trimSpaces("  ab c  "), "ab c");
    EXPECT_EQ(trimSpaces("   "), "");
    EXPECT_EQ(trimSpaces("\tab"), "\tab");
}

}  // namespace
}  // namespace qm310::model
