/*
 * Holds the arithmetic and text rules behind the grid's cells, without any state. Typed text is
 * read leniently by leadingNumber(), moved down to a raster step and written with five decimals by
 * formatMegahertz(). storableTestFrequency() is strict instead: it checks characters rather than a
 * number, so that decoded texts with hex letters pass through unchanged in value.
 */
#include "ui/dialogs/test_frequency_rules.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/codecs.h"

namespace qm310::ui {
namespace {

constexpr double kStep5kHz = 0.005;
constexpr double kStep6k25Hz = 0.00625;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decoded frequencies keep the hex letters of nibbles that were not decimal.
bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'F');
}

double minus(double frequency, double remainder) {
    const double result = frequency - remainder;
    return result == 0.0 ? 0.0 : result;  // never "-0.00000"
}

}  // namespace

// Stops at the first character that does not fit: "438.1x" gives 438.1, "438,5" gives 438, and "."
// gives 0 for want of a digit.
double leadingNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    std::string number;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        number.push_back(text[at++]);
    }
    bool digits = false;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (isDigit(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number.push_back(c);
    }
    if (!digits) {
        return 0.0;
    }
    const double value = std::strtod(number.c_str(), nullptr);
    // A number too long for a double still reads as a (very large) number, not as infinity.
    return std::isfinite(value) ? value : std::copysign(DBL_MAX, value);
}

std::string formatMegahertz(double megahertz) {
    // The largest double has 309 integer digits; with sign, period, five decimals and the
    // terminator that makes 317 characters.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.5f", megahertz);
    return buffer;
}

TestRowTexts afterReceiveEdit(std::string_view typed) {
    if (typed.empty()) {
        return {};
    }
    // For 438.119 the remainders are about 0.004 on 5 kHz and 0.00025 on 6.25 kHz, so the smaller
    // is taken off and 438.11875 results.
    const double f = leadingNumber(typed);
    const double r5 = model::StepRemainder(f, kStep5kHz);
    const double r6 = model::StepRemainder(f, kStep6k25Hz);
    const std::string text = formatMegahertz(r5 >= r6 ? minus(f, r6) : minus(f, r5));
    return {text, text};
}

std::string afterTransmitEdit(std::string_view typed, std::string_view receiveText) {
    if (typed.empty()) {
        return std::string(receiveText);
    }
    // With 438.11875 received, a typed 430.52 moves down to 430.51875; with 438.12 received the
    // raster is 5 kHz and 430.52000 stays.
    const double receive = leadingNumber(receiveText);
    const double raster =
        model::StepRemainder(receive, kStep6k25Hz) == 0.0 ? kStep6k25Hz : kStep5kHz;
    const double f = leadingNumber(typed);
    return formatMegahertz(minus(f, model::StepRemainder(f, raster)));
}

std::optional<model::FrequencyValue> storableTestFrequency(std::string_view cellText) {
    if (cellText.empty()) {
        return model::FrequencyValue();
    }
    const std::size_t point = cellText.find('.');
    std::string_view integer = cellText.substr(0, point);
    std::string fraction(point == std::string_view::npos ? std::string_view()
                                                         : cellText.substr(point + 1));
    if (!std::all_of(integer.begin(), integer.end(), isHexDigit) ||
        !std::all_of(fraction.begin(), fraction.end(), isHexDigit)) {
        return std::nullopt;
    }
    // The search finds nothing in "000" or an empty part; min() then makes the whole part go, and
    // the padding below restores three zeros. So "0438.1" becomes "438.10000" and "0.5" becomes
    // "000.50000".
    const std::size_t significant = std::min(integer.find_first_not_of('0'), integer.size());
    integer.remove_prefix(significant);
    if (integer.size() > 3) {
        return std::nullopt;  // 1000 MHz or more
    }
    // Pads short fractions with zeros and cuts longer ones off without rounding.
    fraction.resize(5, '0');
    return std::string(3 - integer.size(), '0') + std::string(integer) + "." + fraction;
}

}  // namespace qm310::ui
