// The key filter of the channel table's tone editor.
#include "ui/grid/tone_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace qm310::ui {
namespace {

TEST(ToneKeyFilter, PassesTheToneCharactersAndRaisesLowerCaseLetters) {
    // Both strings have equal length and are compared index by index. Backspace is among the
    // passed keys, so typed text can be corrected.
    const std::u32string in = U"0123456789.\bDNIdni";
    const std::u32string out = U"0123456789.\bDNIDNI";
    for (std::size_t k = 0; k < in.size(); ++k) {
        EXPECT_EQ(filterToneKey(in[k]), std::optional<char32_t>(out[k])) << static_cast<int>(in[k]);
    }
    // O, F and P are refused, so the word "off" cannot be typed, only chosen.
    for (char32_t c : std::u32string(U"PpOofF ,-\x16\t\r\x7f频")) {
        EXPECT_FALSE(filterToneKey(c).has_value()) << static_cast<int>(c);
    }
}

}  // namespace
}  // namespace qm310::ui
