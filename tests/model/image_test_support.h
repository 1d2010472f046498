// Small helpers for the image tests: hex fixtures and views of image regions by radio address.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/codecs.h"
#include "model/memory_image.h"
#include "support/hex_bytes.h"

namespace qm310::model::testing {

// "50 62 25 46" -> bytes; spaces are ignored.
inline std::vector<std::uint8_t> hexBytes(std::string_view spaced) {
    std::string compact;
    for (char c : spaced) {
        if (c != ' ') {
            compact.push_back(c);
        }
    }
    return qm310::testing::hexToBytes(compact).value();
}

// The image bytes from radio address `address` on, `count` of them, as spaced hex.
inline std::string region(const MemoryImage& image, std::uint16_t address, std::size_t count) {
    const std::string hex = bytesToHex(std::span(image).subspan(address - ImageAddress, count));
    std::string spaced;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        if (!spaced.empty()) {
            spaced.push_back(' ');
        }
        spaced.append(hex, i, 2);
    }
    return spaced;
}

inline std::string repeatByte(std::string_view byte, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            out.push_back(' ');
        }
        out.append(byte);
    }
    return out;
}

inline void poke(MemoryImage& image, std::uint16_t address, std::string_view spacedHex) {
    const auto bytes = hexBytes(spacedHex);
    std::copy(bytes.begin(), bytes.end(), image.begin() + (address - ImageAddress));
}

}  // namespace qm310::model::testing
