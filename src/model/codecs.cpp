/*
 * Turns frequencies, tones and text into the bytes the radio holds and back. Text goes by way of
 * code points, so one character takes one byte of a field whatever its length in UTF-8. Input that
 * does not fit is replaced rather than refused: broken UTF-8 becomes U+FFFD, and a character the
 * radio's text cannot hold becomes a question mark.
 */
#include "model/codecs.h"

#include <algorithm>
#include <array>

namespace qm310::model {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The code point is not checked, so it must not exceed 0x10FFFF. U+00E9 takes the second branch
// and gives C3 A9.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::string bytesToHex(std::span<const std::uint8_t> bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        hex.push_back(kHexDigits[b >> 4]);
        hex.push_back(kHexDigits[b & 0xF]);
    }
    return hex;
}

void encodeFrequency(const Frequency& value, std::span<std::uint8_t, 4> out) {
    const std::array<std::uint8_t, 4> bytes = value.packed();
    std::copy(bytes.begin(), bytes.end(), out.begin());
}

Frequency decodeFrequency(std::span<const std::uint8_t, 4> bytes) {
    return Frequency::fromPacked(bytes);
}

std::uint16_t encodeTone(const ToneCode& tone) {
    switch (tone.form()) {
        case ToneCode::Form::Empty:
        case ToneCode::Form::Off:
            // Both forms share this word; decodeTone tells them apart by whether the side has a
            // frequency.
            return 0xFFFF;
        case ToneCode::Form::DcsNormal:
            // Code 023 is octal, 19 in decimal, and gives 0x2813, or 0xA813 inverted. The 0x800 in
            // the base makes decodeTone ask for three digits.
            return static_cast<std::uint16_t>(0x2800 + *tone.dcsCode());
        case ToneCode::Form::DcsInverted:
            return static_cast<std::uint16_t>(0xA800 + *tone.dcsCode());
        case ToneCode::Form::Ctcss:
            break;
    }
    // A CTCSS text without digits holds 0 Hz; more than the word holds is kept at its largest.
    return static_cast<std::uint16_t>(std::clamp(tone.ctcssTenths().value_or(0), 0, 0xFFFF));
}

ToneCode decodeTone(std::uint16_t word, bool sideHasFrequency) {
    if (word == 0xFFFF) {
        return sideHasFrequency ? ToneCode::off() : ToneCode();
    }
    // The top four bits tell DCS from CTCSS. Tenths of a hertz reach 0x2000 only at 819.2 Hz, far
    // above the 254.1 Hz (0x09ED) that a typed tone may have.
    const unsigned top = word >> 12;
    if (top == 0x2 || top == 0xA) {
        // The code's field holds twelve bits, the code the low nine; a field whose high bits are
        // clear reads back without leading zeros ("D23N" for 0x2013).
        const unsigned field = word & 0xFFFU;
        return ToneCode::dcs(static_cast<int>(field & 0777U), top == 0xA, field > 0777U ? 3 : 1);
    }
    // Tenths of a hertz: the point goes in front of the last digit (670 -> "67.0", 5 -> ".5").
    return ToneCode::ctcss(word);
}

std::u32string utf8ToCodePoints(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        std::size_t len = 0;
        char32_t cp = 0;
        // The smallest code point that needs this length; C0 80 would give 0, below 0x80, and is
        // refused as overlong.
        char32_t min = 0;
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        } else if ((b0 & 0xE0) == 0xC0) {
            len = 2, cp = b0 & 0x1F, min = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            len = 3, cp = b0 & 0x0F, min = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            len = 4, cp = b0 & 0x07, min = 0x10000;
        }
        // The length test comes first, so the loop never reads past the end of the text. A stray
        // continuation byte leaves len at 0 and fails too.
        bool ok = len != 0 && i + len <= utf8.size();
        for (std::size_t k = 1; ok && k < len; ++k) {
            const auto b = static_cast<unsigned char>(utf8[i + k]);
            ok = (b & 0xC0) == 0x80;
            cp = (cp << 6) | (b & 0x3F);
        }
        ok = ok && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (ok) {
            out.push_back(cp);
            i += len;
        } else {
            // Moves on by one byte, not len, so a whole character after the broken one is kept: C3
            // 41 gives U+FFFD and then A.
            out.push_back(U'\uFFFD');
            ++i;
        }
    }
    return out;
}

std::string codePointsToUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) {
        appendUtf8(out, cp);
    }
    return out;
}

std::string trimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

void encodeText(std::string_view utf8, std::span<std::uint8_t> out, DigitRule rule) {
    const std::u32string chars = utf8ToCodePoints(utf8);
    for (std::size_t k = 0; k < out.size(); ++k) {
        // The field is always filled: a short text is padded with 0xFF, a long one is cut at the
        // field's end.
        if (k >= chars.size()) {
            out[k] = 0xFF;
            continue;
        }
        const char32_t cp = chars[k];
        std::uint8_t b = radioTextHolds(cp) ? static_cast<std::uint8_t>(cp) : std::uint8_t{'?'};
        if (rule == DigitRule::DtmfZero && b == '0') {
            b = 0x3A;
        }
        out[k] = b;
    }
}

std::string decodeText(std::span<const std::uint8_t> bytes, DigitRule rule) {
    std::string out;
    for (std::uint8_t b : bytes) {
        // A 0xFF is skipped wherever it stands rather than ending the text: 41 FF 42 reads as AB.
        if (b == 0xFF) {
            continue;
        }
        appendUtf8(out, rule == DigitRule::DtmfZero && b == 0x3A ? U'0' : char32_t{b});
    }
    return out;
}

}  // namespace qm310::model
