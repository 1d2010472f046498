// The fixed tables of the radio: its seven bands and the 261-entry tone list.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/tone_code.h"

namespace qm310::model {

struct BandEntry {
    std::string_view text;  // the same in both languages
    int lowerMHz;           // allowed
    int upperMHz;           // not allowed
    std::uint8_t code;      // the band code in the radio's memory
};

inline constexpr std::array<BandEntry, 7> kBandTable{{
    {"400-480MHz", 400, 480, 0x33},
    {"450-490MHz", 450, 490, 0x21},
    {"400-430MHz", 400, 430, 0x43},
    {"370-390MHz", 370, 390, 0x63},
    {"350-370MHz", 350, 370, 0x53},
    {"136-174MHz", 136, 174, 0x01},
    {"600-720MHz", 600, 720, 0x73},
}};
inline constexpr int kBandCount = static_cast<int>(kBandTable.size());

std::optional<std::uint8_t> bandCode(int position);
std::optional<int> bandPosition(std::uint8_t code);
// The band's text ("400-480MHz"); empty for a position outside the table.
std::string_view bandText(int position);

// Tone list: position 0 is the off entry, 1..50 the CTCSS tones, 51..155 the DCS codes with "N",
// 156..260 the same codes with "I".
inline constexpr int kToneTableSize = 261;
inline constexpr int kCtcssToneCount = 50;
inline constexpr int kDcsCodeCount = 105;

extern const std::array<int, kCtcssToneCount> kCtcssTenths;  // 670 .. 2541
extern const std::array<int, kDcsCodeCount> kDcsCodes;       // octal values, 023 .. 754

// The tone at a list position; the off entry at 0. Positions outside the list give nothing.
std::optional<ToneCode> toneAt(int position);
// The list position of a tone whose text is exactly a list entry (0 for off).
std::optional<int> tonePosition(const ToneCode& tone);

}  // namespace qm310::model
