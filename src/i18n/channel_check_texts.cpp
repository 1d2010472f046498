/*
 * Holds the check window's captions as compile-time constants and hands out one shared table whose
 * spans point at them.
 */
#include "i18n/channel_check_texts.h"

#include <array>

namespace qm310::i18n {
namespace {

constexpr std::array kCaptions{
    Caption{"FormChannelCheck", "检查信道", "Check channels"},
    Caption{"findingsLabel", "发现的问题(&F)：", "Findings(&F):"},
    Caption{"findingsHint", "双击或按回车键可在信道表中选中该信道。本检查不修改任何数据。",
            "Double-click a finding or press Enter on it to select its channel in the table. "
            "The check changes nothing."},
    Caption{"closeButton", "关闭", "Close"},
};

constexpr std::array kNamedBy{NamedBy{"findingsList", "findingsLabel"}};

// The empty braces fill entries, numbered, made and lists, so that kNamedBy lands in namedBy.
constexpr WindowTexts kTexts{kCaptions, {}, {}, {}, {}, kNamedBy};

}  // namespace

const WindowTexts& channelCheckTexts() {
    return kTexts;
}

}  // namespace qm310::i18n
