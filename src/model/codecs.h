// The small conversions the memory image is built from: hex texts, packed-decimal
// frequencies, tone words and fixed-length text fields.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/frequency.h"
#include "model/radio_profile.h"
#include "model/tone_code.h"

namespace qm310::model {

// --- hex texts -------------------------------------------------------------------------------
// Two upper-case hex digits per byte.
std::string bytesToHex(std::span<const std::uint8_t> bytes);

// --- frequencies -----------------------------------------------------------------------------
// 4 bytes of packed decimal, low-order digit pair first: 462.56250 -> 50 62 25 46; none -> FF
// x4. The reverse keeps nibbles A-F as they are (see Frequency).
void encodeFrequency(const Frequency& value, std::span<std::uint8_t, 4> out);
Frequency decodeFrequency(std::span<const std::uint8_t, 4> bytes);

// --- tones -------------------------------------------------------------------------------------
// The 16-bit tone word: 0xFFFF for empty or off, 0x2800 + code for DCS normal, 0xA800 + code for
// DCS inverted, tenths of a hertz for CTCSS.
std::uint16_t encodeTone(const ToneCode& tone);
// 0xFFFF is off when the side has a frequency and empty when it has none.
ToneCode decodeTone(std::uint16_t word, bool sideHasFrequency);

// --- texts ---------------------------------------------------------------------------------------
enum class DigitRule { None, DtmfZero };  // DtmfZero: "0" is held as 0x3A
// Whether a text field of the radio holds the character as it is: one byte each, U+0000..U+00FE.
constexpr bool radioTextHolds(char32_t c) {
    return c <= 0xFE;
}
// Exactly out.size() bytes: one per character position, 0xFF after the end of the text. Characters
// that one byte cannot hold (above U+00FE, or broken UTF-8) are stored as "?"; characters after
// the last position are dropped.
void encodeText(std::string_view utf8, std::span<std::uint8_t> out,
                DigitRule rule = DigitRule::None);
// Every byte other than 0xFF adds its character (U+0000..U+00FE), as UTF-8.
std::string decodeText(std::span<const std::uint8_t> bytes, DigitRule rule = DigitRule::None);

// The characters of a UTF-8 text as code points; a broken sequence gives U+FFFD per bad byte.
std::u32string utf8ToCodePoints(std::string_view utf8);
std::string codePointsToUtf8(std::u32string_view codePoints);
// The text without leading and trailing spaces (U+0020 only).
std::string trimSpaces(std::string_view text);

}  // namespace qm310::model
