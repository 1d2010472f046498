// Helpers for the simulated radio's tests: the commands of a session as bytes, and replies
// worked out from the radio's memory.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "model/memory_image.h"
#include "sim/simulated_radio.h"
#include "support/byte_runs.h"

namespace qm310::sim {

using qm310::testing::concat;
using qm310::testing::text;

inline Bytes joined(const std::vector<Bytes>& pieces) {
    Bytes all;
    for (const Bytes& piece : pieces) {
        all.insert(all.end(), piece.begin(), piece.end());
    }
    return all;
}

inline std::vector<std::size_t> pieceSizes(const std::vector<Bytes>& pieces) {
    std::vector<std::size_t> sizes;
    for (const Bytes& piece : pieces) {
        sizes.push_back(piece.size());
    }
    return sizes;
}

inline const Bytes kAck{0x06};
inline const Bytes kHandshake = text("RW-PROG");
inline const Bytes kId(kIdentification.begin(), kIdentification.end());

inline Bytes readCommand(std::uint16_t address, std::uint8_t length) {
    return {0x52, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address),
            length};
}

inline Bytes writeCommand(std::uint16_t address, const Bytes& data) {
    return concat({{0x57, static_cast<std::uint8_t>(address >> 8),
                    static_cast<std::uint8_t>(address), static_cast<std::uint8_t>(data.size())},
                   data});
}

// A memory that tells every address apart, so a reply from the wrong place shows.
inline model::MemoryImage countingImage() {
    model::MemoryImage image(model::kImageSize);
    for (std::size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    return image;
}

inline Bytes memoryAt(const SimulatedRadio& radio, std::size_t address, std::size_t length) {
    return Bytes(radio.memory().begin() + address, radio.memory().begin() + address + length);
}

inline Bytes readReply(const SimulatedRadio& radio, std::uint16_t named, std::uint8_t length) {
    return concat(
        {{0x57, static_cast<std::uint8_t>(named >> 8), static_cast<std::uint8_t>(named), length},
         memoryAt(radio, named, length)});
}

// Into the data phase: handshake, continue, and the acknowledgement that opens it.
inline void openSession(SimulatedRadio& radio) {
    ASSERT_EQ(joined(radio.feed(kHandshake)), kAck);
    ASSERT_EQ(joined(radio.feed({0x02})), kId);
}

}  // namespace qm310::sim
