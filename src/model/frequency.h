// A frequency as the radio holds it: eight digits counting 10 Hz units, written "ddd.ddddd" in
// megahertz, or none. Read once where it enters (a typed cell, a list, a file, the image) and
// carried as this value; its texts and its four image bytes are views of the same eight digits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qm310::model {

class Frequency {
  public:
    static constexpr long long kUnitsPerMHz = 100'000;      // 10 Hz units
    static constexpr long long kHighestUnits = 99'999'999;  // 999.99999 MHz, eight digits
    static constexpr std::size_t kTextLength = 9;           // "ddd.ddddd"
    static constexpr int kDigits = 8;

    constexpr Frequency() = default;  // none: an empty cell, FF FF FF FF in the image

    // A frequency written in the program's source, read by the compiler: "438.12500", or "" for
    // none. A text that is not one does not compile.
    template <std::size_t N>
    consteval Frequency(const char (&text)[N]) : digits_(literal({text, N - 1})) {}

    // A frequency in 10 Hz units; nothing outside 0 .. kHighestUnits.
    static constexpr std::optional<Frequency> fromUnits(long long tensOfHertz);
    // Nine characters "ddd.ddddd" as the grid, the JSON form and show write them; each d is a
    // digit, or one of the hex letters A-F that a radio's memory may hold in place of a digit.
    // "" is none. Nothing for any other text, and for "FFF.FFFFF", the bytes of none.
    static constexpr std::optional<Frequency> fromText(std::string_view text);
    // The four image bytes: packed decimal, the low-order digit pair first. FF FF FF FF is none;
    // any other bytes are taken as they are, nibbles A-F included.
    static constexpr Frequency fromPacked(std::span<const std::uint8_t, 4> bytes);

    constexpr bool isEmpty() const { return digits_ == kNone; }
    // Whether every digit is a decimal digit; a frequency with hex letters has no value in hertz.
    constexpr bool isDecimal() const;
    // In 10 Hz units; nothing for none and for a frequency with hex letters.
    constexpr std::optional<long long> units() const;
    // Digit k, 0 the hundreds of megahertz .. 7 the tens of hertz: 0-9, or 10-15 for a hex
    // letter. None has the digits of "FFF.FFFFF".
    constexpr int digit(int k) const {
        return static_cast<int>((digits_ >> (4 * (kDigits - 1 - k))) & 0xFU);
    }

    // "" for none, else the nine characters "ddd.ddddd" (hex letters as upper case).
    std::string text() const;
    // Megahertz with six decimals as channel lists write it ("438.125000"); "" for none and for
    // a frequency with hex letters.
    std::string csvText() const;
    // The four image bytes, as fromPacked reads them.
    constexpr std::array<std::uint8_t, 4> packed() const;

    constexpr bool operator==(const Frequency&) const = default;

  private:
    static constexpr std::uint32_t kNone = 0xFFFF'FFFF;

    explicit constexpr Frequency(std::uint32_t digits) : digits_(digits) {}
    static constexpr int nibble(char c);
    static consteval std::uint32_t literal(std::string_view text) {
        const std::optional<Frequency> read = fromText(text);
        if (!read) {
            throw "not a frequency text: expected \"\" or \"ddd.ddddd\"";
        }
        return read->digits_;
    }

    // Digit k (0 the hundreds of megahertz .. 7 the tens of hertz) in bits 28-4k .. 31-4k.
    std::uint32_t digits_ = kNone;
};

constexpr int Frequency::nibble(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

constexpr std::optional<Frequency> Frequency::fromUnits(long long tensOfHertz) {
    if (tensOfHertz < 0 || tensOfHertz > kHighestUnits) {
        return std::nullopt;
    }
    std::uint32_t digits = 0;
    for (int shift = 0; shift < 4 * kDigits; shift += 4) {
        digits |= static_cast<std::uint32_t>(tensOfHertz % 10) << shift;
        tensOfHertz /= 10;
    }
    return Frequency(digits);
}

constexpr std::optional<Frequency> Frequency::fromText(std::string_view text) {
    if (text.empty()) {
        return Frequency();
    }
    if (text.size() != kTextLength || text[3] != '.') {
        return std::nullopt;
    }
    std::uint32_t digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 3) {
            continue;
        }
        const int value = nibble(text[i]);
        if (value < 0) {
            return std::nullopt;
        }
        digits = (digits << 4) | static_cast<std::uint32_t>(value);
    }
    if (digits == kNone) {
        return std::nullopt;
    }
    return Frequency(digits);
}

constexpr Frequency Frequency::fromPacked(std::span<const std::uint8_t, 4> bytes) {
    return Frequency(
        static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
        static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
}

constexpr bool Frequency::isDecimal() const {
    if (isEmpty()) {
        return false;
    }
    for (int shift = 0; shift < 4 * kDigits; shift += 4) {
        if (((digits_ >> shift) & 0xFU) > 9) {
            return false;
        }
    }
    return true;
}

constexpr std::optional<long long> Frequency::units() const {
    if (!isDecimal()) {
        return std::nullopt;
    }
    long long units = 0;
    for (int shift = 4 * (kDigits - 1); shift >= 0; shift -= 4) {
        units = units * 10 + ((digits_ >> shift) & 0xFU);
    }
    return units;
}

constexpr std::array<std::uint8_t, 4> Frequency::packed() const {
    return {static_cast<std::uint8_t>(digits_), static_cast<std::uint8_t>(digits_ >> 8),
            static_cast<std::uint8_t>(digits_ >> 16), static_cast<std::uint8_t>(digits_ >> 24)};
}

}  // namespace qm310::model
