// The channel card: one printed page with the profile's band, its file and the date, and the 16
// channel positions as a table, for the people who carry a radio without a display. Built as
// data, which the window and qm310-cli paint on paper, and as HTML, which qm310-cli writes for a
// browser.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "i18n/language_mode.h"
#include "model/radio_profile.h"

namespace qm310::interchange {

inline constexpr int kCardColumnCount = 9;  // CH, RX, TX, RX tone, TX tone, power, bandwidth,
                                            // scan, busy lockout

struct ChannelCard {
    std::string languageTag;  // "zh-CN" or "en"
    std::string title;
    std::vector<std::pair<std::string, std::string>> facts;  // label and value: band, file, date
    std::array<std::string, kCardColumnCount> headings;
    // One row per position 01..16; an empty position has only its number.
    std::array<std::array<std::string, kCardColumnCount>, model::kChannelCount> rows;
};

// The card in the language. fileName is the profile's file name
// without its folder, empty when the profile has none; date is written as given.
ChannelCard buildChannelCard(const model::RadioProfile& profile, std::string_view fileName,
                             std::string_view date, i18n::Language language);

// A whole HTML page (UTF-8) for a browser to show and print: the cells of a row on one baseline,
// the headings free to break into lines where the page is narrow.
std::string channelCardHtml(const ChannelCard& card);

}  // namespace qm310::interchange
