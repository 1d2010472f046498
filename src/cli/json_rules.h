// What a value in a profile's JSON must look like to fit the radio's memory image, with the words
// that tell the user what is accepted. Every check of an imported value lives here.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/setting_table.h"

namespace qm310::cli {

// A check passes with nothing, or gives what the value must be ("expected an integer 0..6").
using RuleMessage = std::optional<std::string>;

// An integer setting: a value of its domain ("expected an integer 0..6").
std::string describeInteger(const model::SettingDomain& domain);

// A text setting takes only characters that one image byte holds (U+0000..U+00FE) and at most
// its domain's length of them; DTMF digits and seconds add rules of their own.
RuleMessage checkText(const model::SettingDomain& domain, std::string_view utf8);

// "" or nine characters ddd.ddddd, each d 0-9 or A-F.
RuleMessage checkFrequency(std::string_view text);
// "", "off", a CTCSS tone or a DCS code, in the forms a radio image can hold and give back.
RuleMessage checkTone(std::string_view text);
inline constexpr std::string_view kToneOff = "off";

// The words of a two-entry list column of a channel; "" is the empty cell.
struct ChoiceWords {
    std::array<std::string_view, 2> words;  // entry 0, entry 1
};
std::string describeChoice(const ChoiceWords& choice);  // expected "low", "high" or ""

}  // namespace qm310::cli
