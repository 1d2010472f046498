/*
 * Writes a frequency's eight packed digits as text, nibble by nibble for the grid form and through
 * decimalText for channel lists.
 */
#include "model/frequency.h"

#include "model/decimal_number.h"

namespace qm310::model {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr int kHertzDecimals = 6;  // megahertz to the hertz

}  // namespace

std::string Frequency::text() const {
    if (isEmpty()) {
        return {};
    }
    std::string text;
    text.reserve(kTextLength);
    for (int shift = 4 * (kDigits - 1); shift >= 0; shift -= 4) {
        if (text.size() == 3) {
            text.push_back('.');
        }
        text.push_back(kHexDigits[(digits_ >> shift) & 0xFU]);
    }
    return text;
}

std::string Frequency::csvText() const {
    // 43812500 units of 10 Hz become 438125000 Hz, written as "438.125000".
    const std::optional<long long> tens = units();
    return tens ? decimalText(*tens * 10, kHertzDecimals) : std::string();
}

}  // namespace qm310::model
