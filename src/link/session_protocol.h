// The bytes and addresses of the radio's programming protocol, shared by the session and its
// reply recognition.
#pragma once

#include <array>
#include <cstdint>

#include "model/image_layout.h"

namespace qm310::link::protocol {

inline constexpr std::array<std::uint8_t, 7> kHandshake{'R', 'W', '-', 'P', 'R', 'O', 'G'};
inline constexpr std::uint8_t kContinue = 0x02;
inline constexpr std::uint8_t kAcknowledge = 0x06;
inline constexpr std::uint8_t kEnd = 'E';
inline constexpr std::uint8_t kReadCommand = 'R';
inline constexpr std::uint8_t kWriteCommand = 'W';  // also the first byte of every data reply

// The model text that the radio's identification must carry.
inline constexpr std::array<std::uint8_t, 5> kModelText{'G', 'T', '4', '1', '5'};
inline constexpr std::size_t kIdentificationSize = 8;

inline constexpr std::uint8_t kReadBlockSize = 0x40;
inline constexpr std::uint8_t kWriteBlockSize = 0x10;
inline constexpr std::size_t kReadReplySize = 4 + kReadBlockSize;

// Reading covers 0x0010..0x040F in 64-byte blocks.
inline constexpr std::uint16_t kFirstAddress = 0x0010;
inline constexpr std::uint16_t kReadEnd = 0x0410;
// A write sends the image's written ranges, block by block, and stops after the last.
inline constexpr std::uint16_t kWriteEnd = model::kWrittenEnd;
static_assert(kWriteBlockSize == model::kWrittenBlockSize, "a write block is a written block");

// The block that holds the radio's communication password.
inline constexpr std::uint16_t kPasswordAddress = 0x01C0;
inline constexpr std::uint8_t kPasswordSize = 0x10;
inline constexpr std::size_t kPasswordReplySize = 4 + kPasswordSize;

}  // namespace qm310::link::protocol
