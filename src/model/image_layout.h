// The layout of the memory image as one table of named fields, in address order. The encoder and
// the decoder both walk this table; no other code knows an address of the image.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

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

// The parts of the image that a write sends. A normal write sends the Normal ranges; a service
// write adds the Service range, the power calibration. Everything else (the password block, the
// DTMF memories, the test frequencies, the tag) stays in the radio as it is. Each range is whole
// 16-byte blocks and starts and ends on a field of the layout (checked at compile time).
enum class WriteScope : std::uint8_t { Normal, Service };
struct WrittenRange {
    std::uint16_t address;  // radio address of its first byte
    std::uint16_t end;      // radio address after its last byte
    WriteScope scope;
};
inline constexpr std::uint16_t kWrittenBlockSize = 16;
inline constexpr std::array<WrittenRange, 4> kWrittenRanges{{
    {0x0010, 0x0180, WriteScope::Normal},   // channels and settings
    {0x0180, 0x0190, WriteScope::Service},  // power calibration
    {0x01B0, 0x01C0, WriteScope::Normal},   // model and band
    {0x0300, 0x0350, WriteScope::Normal},   // embedded information, second model and band
}};
// A write sends nothing from here on.
inline constexpr std::uint16_t kWrittenEnd = kWrittenRanges.back().end;

constexpr bool isWritten(const WrittenRange& range, bool service) {
    return range.scope == WriteScope::Normal || service;
}

// The first address at or after address that a write sends (a service write: with the service
// range), or kWrittenEnd when it sends nothing more.
constexpr std::uint16_t nextWrittenAddress(std::uint16_t address, bool service) {
    for (const WrittenRange& range : kWrittenRanges) {
        if (isWritten(range, service) && address < range.end) {
            return address > range.address ? address : range.address;
        }
    }
    return kWrittenEnd;
}

// The first addresses of the 16-byte blocks a write sends, in the order it sends them.
std::vector<std::uint16_t> writtenBlocks(bool service);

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
