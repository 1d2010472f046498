// The bytes the radio sent since the last command, and the few replies the program recognises
// in them. Anything not recognised stays and waits for more bytes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qm310::link {

class ReplyBuffer {
  public:
    void append(std::span<const std::uint8_t> bytes);
    // A line break leaves a spurious byte behind; the session drops the oldest byte held.
    void dropFirst();
    void clear() { bytes_.clear(); }

    std::span<const std::uint8_t> bytes() const { return bytes_; }

    // Exactly one byte 0x06.
    bool isAcknowledgement() const;
    // Exactly eight bytes with the model text somewhere in them.
    bool isIdentification() const;
    // Exactly 68 bytes: 'W', the address high and low byte, a length byte (not examined) and 64
    // data bytes.
    bool isReadData(std::uint16_t address) const;
    // Exactly 20 bytes starting 57 01 C0: the reply to the password block request.
    bool isPasswordBlock() const;

  private:
    bool isDataReply(std::size_t size, std::uint16_t address) const;

    std::vector<std::uint8_t> bytes_;
};

}  // namespace qm310::link
