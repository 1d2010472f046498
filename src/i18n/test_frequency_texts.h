// The caption table of the test-frequency dialog ("Form4"), whose title is "测试频率" in both
// languages, and the header row of its grid, which no caption table can reach.
#pragma once

#include <string_view>

#include "i18n/caption_table.h"

namespace qm310::i18n {

const WindowTexts& testFrequencyTexts();

// The header of grid column 0 (channel), 1 (receive) or 2 (transmit); empty for other columns.
std::string_view testFrequencyHeader(int column, Language language);

}  // namespace qm310::i18n
