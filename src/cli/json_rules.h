// What a value in a profile's JSON must look like to fit the radio's memory image, with the words
// that tell the user what is accepted. Every check of an imported value lives here.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/frequency.h"
#include "model/setting_table.h"
#include "model/tone_code.h"
#include "model/value_tables.h"

namespace qm310::cli {

// A check passes with nothing, or gives what the value must be ("expected an integer 0..6").
using RuleMessage = std::optional<std::string>;

// An integer setting: a value of its domain ("expected an integer 0..6").
std::string describeInteger(const model::SettingDomain& domain);

// A text setting takes only characters that one image byte holds (U+0000..U+00FE) and at most
// its domain's length of them; DTMF digits and seconds add rules of their own.
RuleMessage checkText(const model::SettingDomain& domain, std::string_view utf8);

// The frequency and tone rules read the value as they check it: out takes it when the check
// passes and is left alone when it does not.

// "" or nine characters ddd.ddddd, each d 0-9 or A-F: what a radio image can hold.
RuleMessage readFrequency(std::string_view text, model::Frequency& out);
// "" or nine characters ddd.ddddd of decimal digits: the test frequencies the window stores.
RuleMessage readDecimalFrequency(std::string_view text, model::Frequency& out);
// A channel frequency as the window stores it: ddd.ddddd of decimal digits inside the band, on
// the 5 kHz or 6.25 kHz channel raster (the message names the value the window would store).
RuleMessage readWindowFrequency(std::string_view text, const model::BandEntry& band,
                                model::Frequency& out);
// "", "off", a CTCSS tone or a DCS code, in the forms a radio image can hold and give back.
RuleMessage readTone(std::string_view text, model::ToneCode& out);
inline constexpr std::string_view kToneOff = "off";
// A tone as the window's editor stores it: "off", a CTCSS tone 67.0..254.1 with one decimal or a
// DCS code of three octal digits.
RuleMessage readWindowTone(std::string_view text, model::ToneCode& out);

// The words of a two-entry list column of a channel; "" is the empty cell.
struct ChoiceWords {
    std::array<std::string_view, 2> words;  // entry 0, entry 1
};
std::string describeChoice(const ChoiceWords& choice);  // expected "low", "high" or ""

// What a member of a channel that has a receive frequency accepts instead of "" (a filled
// channel has a value in every member; one left out takes a new channel's value).
std::string describeFilledMember(std::string_view accepted);
inline constexpr std::string_view kWindowToneForms =
    "expected \"off\", a CTCSS tone of 67.0..254.1 Hz with one decimal such as \"88.5\" or a DCS "
    "code of \"D\", three octal digits and \"N\" or \"I\" such as \"D023N\"";
std::string describeWindowChoice(const ChoiceWords& choice);  // expected "low" or "high"

}  // namespace qm310::cli
