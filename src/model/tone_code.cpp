/*
 * Turns tone texts and tone numbers into ToneCode values. A text passes through readToneText,
 * which picks the form and reads the digits; heldBy then reduces that reading to a form and one
 * number, and the factory adds the text. The number factories go the other way and write the text
 * from the number.
 */
#include "model/tone_code.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace qm310::model {

namespace {

constexpr long long kUnitsPerTenth = 100'000'000;  // 10^-9 Hz units in a tenth of a hertz
// Far above the 16-bit tone word and every code; keeps the arithmetic away from overflow.
constexpr long long kSaturation = 10'000'000;

// Caps at the top only. A capped value times ten plus a digit still fits a long long, so the digit
// loop can run over a text of any length.
long long saturated(long long value) {
    return std::min(value, kSaturation);
}

}  // namespace

// One pass fills each reading of the digits. For "754" places goes 7, 61, 492, while decimal ends
// at 754. A character that is no digit clears the flags but still takes a place as 0.
DcsDigits readDcsDigits(std::string_view code) {
    DcsDigits d;
    unsigned places = 0;
    for (char c : code) {
        const bool digit = isDecimalDigit(c);
        const int value = digit ? c - '0' : 0;
        d.digitsOnly = d.digitsOnly && digit;
        d.octal = d.octal && digit && value < 8;
        d.decimal = saturated(d.decimal * 10 + value);
        d.octalValue = saturated(d.octalValue * 8 + value);
        // Only the low nine bits reach the radio, and they do not depend on the higher places.
        places = (places * 8 + static_cast<unsigned>(value)) & 0777U;
    }
    d.radioCode = static_cast<int>(places);
    return d;
}

ToneText readToneText(std::string_view text) {
    ToneText read;
    read.text = text;
    if (text.empty()) {
        return read;
    }
    // The size test keeps a lone "D" out, so it becomes a CTCSS text without a number. "DN" passes
    // with no digits and gets code 0.
    if (text.size() >= 2 && text.front() == 'D' && (text.back() == 'N' || text.back() == 'I')) {
        read.form = text.back() == 'N' ? ToneCode::Form::DcsNormal : ToneCode::Form::DcsInverted;
        read.digits = readDcsDigits(text.substr(1, text.size() - 2));
        return read;
    }
    read.form = ToneCode::Form::Ctcss;
    read.hertz = readLeadingDecimal(text, kCtcssDecimals);
    return read;
}

ToneCode ToneCode::off() {
    ToneCode tone;
    tone.form_ = Form::Off;
    return tone;
}

ToneCode ToneCode::heldBy(const ToneText& read) {
    ToneCode tone;
    tone.form_ = read.form;
    if (read.form == Form::Ctcss) {
        // 67.0 Hz is 67,000,000,000 units, and dividing by 100,000,000 gives 670. The division
        // drops anything below a tenth, so "67.09" gives 670 too.
        tone.number_ =
            read.hertz ? static_cast<int>(saturated(read.hertz->units / kUnitsPerTenth)) : -1;
    } else if (read.form != Form::Empty) {
        tone.number_ = read.digits.radioCode;
    }
    return tone;
}

ToneCode ToneCode::fromText(std::string text) {
    // The reading only views the text, so it must be used up before the text is moved away.
    ToneCode tone = heldBy(readToneText(text));
    tone.text_ = std::move(text);
    return tone;
}

ToneCode ToneCode::fromReading(const ToneText& read) {
    ToneCode tone = heldBy(read);
    tone.text_ = read.text;
    return tone;
}

ToneCode ToneCode::ctcss(int tenthsOfHertz) {
    tenthsOfHertz = std::max(tenthsOfHertz, 0);
    ToneCode tone;
    tone.form_ = Form::Ctcss;
    tone.number_ = static_cast<int>(saturated(tenthsOfHertz));
    tone.text_ = (tenthsOfHertz < 10 ? std::string() : std::to_string(tenthsOfHertz / 10)) + "." +
                 std::to_string(tenthsOfHertz % 10);
    return tone;
}

ToneCode ToneCode::dcs(int code, bool inverted, int places) {
    ToneCode tone;
    tone.form_ = inverted ? Form::DcsInverted : Form::DcsNormal;
    tone.number_ = static_cast<int>(static_cast<unsigned>(code) & 0777U);
    char digits[8];
    // Nine bits need at most three octal digits, so the buffer suffices. The width is a minimum:
    // 19 with one place is still "23".
    std::snprintf(digits, sizeof digits, "%0*o", std::clamp(places, 1, 3),
                  static_cast<unsigned>(tone.number_));
    tone.text_ = std::string("D") + digits + (inverted ? "I" : "N");
    return tone;
}

std::optional<int> ToneCode::ctcssTenths() const {
    if (form_ != Form::Ctcss || number_ < 0) {
        return std::nullopt;
    }
    return number_;
}

std::optional<int> ToneCode::dcsCode() const {
    if (form_ != Form::DcsNormal && form_ != Form::DcsInverted) {
        return std::nullopt;
    }
    return number_;
}

}  // namespace qm310::model
