// Byte helpers shared by the session tests: the commands the program sends and the replies the
// radio gives, spelled out byte by byte.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "support/byte_runs.h"
#include "support/recording_session_observer.h"

namespace qm310::testing {

inline Bytes slice(const Bytes& b, std::size_t from, std::size_t to) {
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(from),
                 b.begin() + static_cast<std::ptrdiff_t>(to));
}

inline const Bytes kHandshake{0x52, 0x57, 0x2D, 0x50, 0x52, 0x4F, 0x47};
inline const Bytes kContinue{0x02};
inline const Bytes kAck{0x06};
inline const Bytes kEnd{0x45};
inline const Bytes kIdentification = text("GT415V10");

inline Bytes readRequest(int address) {
    return {0x52, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address),
            0x40};
}

// A write block of the test image, which is 0xFF throughout.
inline Bytes writeBlock(int address) {
    Bytes block{0x57, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address),
                0x10};
    block.resize(20, 0xFF);
    return block;
}

// What the radio answers to a read request: 'W', the address, a length byte, 64 data bytes.
inline Bytes readReply(int address, std::uint8_t length = 0x40, std::uint8_t fill = 0x5A) {
    Bytes reply{0x57, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address),
                length};
    reply.resize(68, fill);
    return reply;
}

}  // namespace qm310::testing
