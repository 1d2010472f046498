#include "ui/main/tone_entry.h"

#include <algorithm>
#include <string>

namespace qm310::ui {
namespace {

constexpr long long kScale = 1'000'000'000;  // the CTCSS value is read in units of 1e-9 Hz
constexpr long long kWholeCeiling = 1'000'000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

ToneEntry readDcs(std::string_view t) {
    if (t.size() < 3 || (t.back() != 'N' && t.back() != 'I')) {
        return {};
    }
    const std::string_view middle = t.substr(1, t.size() - 2);
    long long value = 0;
    for (char c : middle) {
        if (!isDigit(c)) {
            return {};
        }
        value = value > kWholeCeiling ? value : value * 10 + (c - '0');
    }
    std::string code = value > 777 ? std::string("777") : std::to_string(value);
    code.insert(0, 3 - std::min<std::size_t>(code.size(), 3), '0');
    for (char c : code) {
        if (c > '7') {
            return {};
        }
    }
    return {ToneEntryKind::Store, "D" + code + t.back()};
}

// The number at the start of t (digits with at most one period), 0 when there is none.
long long leadingNumber(std::string_view t) {
    long long whole = 0;
    long long fraction = 0;
    long long place = kScale;
    bool afterPoint = false;
    for (char c : t) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!isDigit(c)) {
            break;
        }
        if (!afterPoint) {
            whole = whole > kWholeCeiling ? whole : whole * 10 + (c - '0');
        } else if (place > 1) {
            place /= 10;
            fraction += (c - '0') * place;
        }
    }
    return whole * kScale + fraction;
}

ToneEntry readCtcss(std::string_view t) {
    const long long v = leadingNumber(t);
    if (v < 67 * kScale || v > 2541 * (kScale / 10)) {
        return {ToneEntryKind::ResetToStored, {}};
    }
    // One decimal, halves rounded up: 88.56 is 88.6, 100 is 100.0.
    const long long tenths = (v + kScale / 20) / (kScale / 10);
    return {ToneEntryKind::Store, std::to_string(tenths / 10) + "." + std::to_string(tenths % 10)};
}

}  // namespace

std::optional<char32_t> filterToneKey(char32_t c) {
    switch (c) {
        case U'd':
        case U'n':
        case U'i':
            // Lower case lies 32 above upper case: U'd' (100) becomes U'D' (68).
            return c - 32;
        case U'D':
        case U'N':
        case U'I':
        case U'.':
        case U'\b':
            return c;
        default:
            break;
    }
    if (c >= U'0' && c <= U'9') {
        return c;
    }
    return std::nullopt;
}

ToneEntry readToneEntry(std::string_view typed, std::string_view offText) {
    if (typed == offText) {
        return {};
    }
    if (!typed.empty() && typed.front() == 'D') {
        return readDcs(typed);
    }
    return readCtcss(typed);
}

}  // namespace qm310::ui
