#include "model/tone_code.h"

#include <cstdio>
#include <utility>

namespace qm310::model {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

ToneCode ToneCode::off() {
    ToneCode tone;
    tone.off_ = true;
    return tone;
}

ToneCode ToneCode::fromText(std::string text) {
    ToneCode tone;
    tone.text_ = std::move(text);
    return tone;
}

ToneCode ToneCode::ctcss(int tenthsOfHertz) {
    return fromText(std::to_string(tenthsOfHertz / 10) + "." + std::to_string(tenthsOfHertz % 10));
}

ToneCode ToneCode::dcs(int code, bool inverted) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03o", static_cast<unsigned>(code) & 0777U);
    return fromText(std::string("D") + digits + (inverted ? "I" : "N"));
}

ToneCode::Form ToneCode::form() const {
    if (off_) {
        return Form::Off;
    }
    if (text_.empty()) {
        return Form::Empty;
    }
    if (text_.front() == 'D' && text_.back() == 'N') {
        return Form::DcsNormal;
    }
    if (text_.front() == 'D' && text_.back() == 'I') {
        return Form::DcsInverted;
    }
    return Form::Ctcss;
}

std::optional<int> ToneCode::ctcssTenths() const {
    if (form() != Form::Ctcss) {
        return std::nullopt;
    }
    bool any = false;
    long value = 0;
    for (char c : text_) {
        if (isDigit(c)) {
            any = true;
            // Saturate well above the 16-bit tone word; callers clamp.
            value = value > 1'000'000 ? value : value * 10 + (c - '0');
        }
    }
    if (!any) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<int> ToneCode::dcsCode() const {
    const Form f = form();
    if (f != Form::DcsNormal && f != Form::DcsInverted) {
        return std::nullopt;
    }
    // Each character between "D" and the polarity letter is one octal place; a character that is
    // not a digit counts as 0, and only the low nine bits of the result are kept by the radio.
    unsigned value = 0;
    for (std::size_t i = 1; i + 1 < text_.size(); ++i) {
        const char c = text_[i];
        value = (value * 8 + (isDigit(c) ? static_cast<unsigned>(c - '0') : 0U)) & 0xFFFFU;
    }
    return static_cast<int>(value & 0777U);
}

}  // namespace qm310::model
