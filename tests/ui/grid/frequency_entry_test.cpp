// The key filter of the channel table's frequency editor.
#include "ui/grid/frequency_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace qm310::ui {
namespace {

TEST(FrequencyKeyFilter, PassesDigitsPeriodAndBackspaceOnly) {
    for (char32_t c : std::u32string(U"0123456789.\b")) {
        EXPECT_TRUE(frequencyKeyPasses(c)) << static_cast<int>(c);
    }
    for (char32_t c : std::u32string(U"aAdDnN ,-+e\x16\t\r\x7f频")) {
        EXPECT_FALSE(frequencyKeyPasses(c)) << static_cast<int>(c);
    }
}

}  // namespace
}  // namespace qm310::ui
