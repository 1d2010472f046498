// Tone entry of the channel table: the key filter and the DCS and CTCSS rules.
#include "ui/main/tone_entry.h"

#include <gtest/gtest.h>

#include "model/codecs.h"
#include "model/tone_code.h"

namespace qm310::ui {
namespace {

// Stands for the list's off entry in the table tests; the function takes that word from its
// caller, as it changes with the language.
constexpr const char* kOff = "Off";

// stored is the text to write into the cell, and stays empty for the two kinds that store nothing.
struct ToneCase {
    const char* typed;
    ToneEntryKind kind;
    const char* stored;
};
// The quotes make the empty entry visible in a failure message.
void PrintTo(const ToneCase& c, std::ostream* out) {
    *out << '"' << c.typed << '"';
}

class ReadToneEntryTest : public ::testing::TestWithParam<ToneCase> {};

TEST_P(ReadToneEntryTest, Reads) {
    const ToneCase& c = GetParam();
    const ToneEntry entry = readToneEntry(c.typed, kOff);
    EXPECT_EQ(entry.kind, c.kind) << c.typed;
    EXPECT_EQ(entry.text, c.stored) << c.typed;
}

using K = ToneEntryKind;
// The code is padded to three digits, so D7I gives D007I, and anything above 777 becomes 777. That
// limit comes before the octal check: D778N is stored as D777N, while D089N, below the limit, is
// refused for its digits.
INSTANTIATE_TEST_SUITE_P(
    Dcs, ReadToneEntryTest,
    ::testing::Values(ToneCase{"D023N", K::Store, "D023N"}, ToneCase{"D23N", K::Store, "D023N"},
                      ToneCase{"D7I", K::Store, "D007I"}, ToneCase{"D0N", K::Store, "D000N"},
                      ToneCase{"D778N", K::Store, "D777N"}, ToneCase{"D777I", K::Store, "D777I"},
                      ToneCase{"D1234I", K::Store, "D777I"},
                      // longer codes of at most 777 lose their leading zeros
                      ToneCase{"D0023N", K::Store, "D023N"}, ToneCase{"D00754I", K::Store, "D754I"},
                      // refused: no polarity, too short, not digits, not octal
                      ToneCase{"D", K::Unchanged, ""}, ToneCase{"DN", K::Unchanged, ""},
                      ToneCase{"D23", K::Unchanged, ""}, ToneCase{"DDN", K::Unchanged, ""},
                      ToneCase{"D1.5N", K::Unchanged, ""}, ToneCase{"D089N", K::Unchanged, ""},
                      ToneCase{"D2N3N", K::Unchanged, ""}));

// The range 67.0 to 254.1 is checked before rounding to one decimal: 66.99 would round to 67.0 and
// 254.14 to 254.1, yet both are reset. A trailing letter is dropped, so 88.5N gives 88.5, but 12N
// leaves 12, which is out of range.
INSTANTIATE_TEST_SUITE_P(
    Ctcss, ReadToneEntryTest,
    ::testing::Values(
        ToneCase{"67", K::Store, "67.0"}, ToneCase{"67.0", K::Store, "67.0"},
        ToneCase{"254.1", K::Store, "254.1"}, ToneCase{"88.5", K::Store, "88.5"},
        ToneCase{"100", K::Store, "100.0"}, ToneCase{"88.56", K::Store, "88.6"},
        ToneCase{"88.54", K::Store, "88.5"}, ToneCase{"254.10", K::Store, "254.1"},
        ToneCase{"88.5N", K::Store, "88.5"}, ToneCase{"0100.0", K::Store, "100.0"},
        ToneCase{"66.9", K::ResetToStored, ""}, ToneCase{"66.99", K::ResetToStored, ""},
        ToneCase{"254.2", K::ResetToStored, ""}, ToneCase{"254.11", K::ResetToStored, ""},
        ToneCase{"254.14", K::ResetToStored, ""}, ToneCase{"", K::ResetToStored, ""},
        ToneCase{"12N", K::ResetToStored, ""}, ToneCase{"1D2", K::ResetToStored, ""},
        ToneCase{"N88", K::ResetToStored, ""}, ToneCase{"999999999999999", K::ResetToStored, ""}));

TEST(ReadToneEntry, TheOffEntryChangesNothing) {
    EXPECT_EQ(readToneEntry("Off", "Off").kind, K::Unchanged);
    EXPECT_EQ(readToneEntry("关闭", "关闭").kind, K::Unchanged);
}

// Every text the rules store must come back unchanged from the radio, or the cell would show
// another tone than the one written.
TEST(ReadToneEntry, StoredTextsSurviveTheRadio) {
    // Holds entries that the rules change (padded, limited, rounded) beside ones kept as typed.
    for (const char* typed : {"D0N", "D23N", "D7I", "D777I", "D1234N", "D0023N", "67", "88.56",
                              "254.1", "100", "D754I"}) {
        const ToneEntry entry = readToneEntry(typed, kOff);
        ASSERT_EQ(entry.kind, K::Store) << typed;
        const model::ToneCode tone = model::ToneCode::fromText(entry.text);
        // The stored text becomes a tone, is encoded for the radio and decoded again; the two
        // tones must be equal.
        EXPECT_EQ(model::decodeTone(model::encodeTone(tone), true), tone) << typed;
    }
}

TEST(ToneKeyFilter, PassesTheToneCharactersAndRaisesLowerCaseLetters) {
    const std::u32string in = U"0123456789.\bDNIdni";
    const std::u32string out = U"0123456789.\bDNIDNI";
    // The two strings run in parallel: the character at k must come out as the one at the same
    // place in out. Only the last three differ, d, n and i.
    for (std::size_t k = 0; k < in.size(); ++k) {
        EXPECT_EQ(filterToneKey(in[k]), std::optional<char32_t>(out[k])) << static_cast<int>(in[k]);
    }
    // Paste, tab, return and delete characters are refused here, while backspace passes above, or
    // typing could not be corrected.
    for (char32_t c : std::u32string(U"PpOofF ,-\x16\t\r\x7f频")) {
        EXPECT_FALSE(filterToneKey(c).has_value()) << static_cast<int>(c);
    }
}

}  // namespace
}  // namespace qm310::ui
