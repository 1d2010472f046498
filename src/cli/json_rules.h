// What a value in a profile's JSON must look like to fit the radio's memory image, with the words
// that tell the user what is accepted. Every check of an imported value lives here.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qm310::cli {

// A check passes with nothing, or gives what the value must be ("expected an integer 0..6").
using RuleMessage = std::optional<std::string>;

// An integer member: lo..hi in steps of step, and optionally one extra value below lo
// (firstDigitDelayMs takes 0 or 100..1000 in steps of 10).
struct IntegerRule {
    constexpr IntegerRule(int lowest, int highest) : lo(lowest), hi(highest) {}
    constexpr IntegerRule(int lowest, int highest, int stepBy, int extra)
        : lo(lowest), hi(highest), step(stepBy), alsoAllowed(extra) {}

    int lo;
    int hi;
    int step = 1;
    std::optional<int> alsoAllowed;
};
bool acceptsInteger(const IntegerRule& rule, long long value);
std::string describeInteger(const IntegerRule& rule);  // "expected an integer 0..6"

// Text members. Every kind takes only characters that one image byte holds (U+0000..U+00FE) and
// at most maxChars of them; some kinds add a rule of their own.
enum class TextKind {
    Plain,
    Password,     // kept as given; the image holds it without leading and trailing spaces
    DtmfDigits,   // ":" is stored like "0" and reads back as "0"
    ResumeDelay,  // whole seconds 0..300 as digits, optionally with a decimal fraction
};
struct TextRule {
    std::size_t maxChars = 0;
    TextKind kind = TextKind::Plain;
};
RuleMessage checkText(const TextRule& rule, std::string_view utf8);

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
