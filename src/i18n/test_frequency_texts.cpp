/*
 * Holds the fixed bilingual texts of one dialog: a compile-time caption table handed out by
 * reference, and grid column headers looked up by index and language.
 */
#include "i18n/test_frequency_texts.h"

#include <array>
#include <cstddef>

namespace qm310::i18n {
namespace {

constexpr std::array kCaptions{
    Caption{"Form4", "测试频率", "测试频率"},
    Caption{"Command1", "确定", "OK"},
    Caption{"Command2", "取消", "Cancel"},
    // What assistive technology calls the grid.
    Caption{"mfgrid1", "测试频率表", "Test frequency table", CaptionTarget::AccessibleName},
};

constexpr WindowTexts kTexts{kCaptions, {}, {}};

struct Header {
    std::string_view chinese;
    std::string_view english;
};

// The position in this array is the grid's column number, so the order here decides which header
// each column shows.
constexpr std::array kHeaders{
    Header{"频道", "Channel"},
    Header{"接收频率", "RX Frequency"},
    Header{"发射频率", "TX Frequency"},
};

}  // namespace

const WindowTexts& testFrequencyTexts() {
    return kTexts;
}

std::string_view testFrequencyHeader(int column, Language language) {
    // Rejects negative columns before the cast below would turn them into huge indexes; with three
    // headers, column 3 is the first refused at the upper end.
    if (column < 0 || column >= static_cast<int>(kHeaders.size())) {
        return {};
    }
    const Header& header = kHeaders[static_cast<std::size_t>(column)];
    return textIn(language, header.chinese, header.english);
}

}  // namespace qm310::i18n
