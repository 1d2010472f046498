// The layout of the memory image as one table of named fields, in address order. The encoder and
// the decoder both walk this table; no other code knows an address of the image.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "model/radio_profile.h"

namespace qm310::model {

struct ImageField {
    using EncodeFn = void (*)(const RadioProfile&, std::span<std::uint8_t>);
    using DecodeFn = void (*)(std::span<const std::uint8_t>, RadioProfile&);

    std::string_view name;  // the profile field it holds, or "fill" / "constant" / "model" / "tag"
    std::uint16_t address;  // radio address of its first byte
    std::uint16_t width;    // bytes
    EncodeFn encode;        // writes exactly width bytes
    DecodeFn decode;        // nullptr when the decoder does not read the field
};

// Every byte of the 848 belongs to exactly one field (checked at compile time).
std::span<const ImageField> imageLayout();

// The field at a radio address (its first byte or any other), for tests and diagnostics.
const ImageField* imageFieldAt(std::uint16_t address);

// Where the 16-byte record of a channel and its parts sit.
struct ChannelRecordLayout {
    static constexpr std::size_t kSize = 16;
    static constexpr std::size_t kRxFrequency = 0;
    static constexpr std::size_t kTxFrequency = 4;
    static constexpr std::size_t kRxTone = 8;
    static constexpr std::size_t kTxTone = 10;
    static constexpr std::size_t kBusyLockout = 12;
    static constexpr std::size_t kPowerBandwidth = 13;
    static constexpr std::size_t kConstant = 14;  // FC FF
};

}  // namespace qm310::model
