// Hex texts as bytes, for the fixtures of the image and protocol tests: "009EFF" is 00 9E FF.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qm310::testing {

// Two hex digits per byte, either case; nothing for an odd length or a character that is no hex
// digit.
inline std::optional<std::vector<std::uint8_t>> hexToBytes(std::string_view hex) {
    const auto value = [](char c) {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        return -1;
    };
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = value(hex[i]);
        const int low = value(hex[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

}  // namespace qm310::testing
