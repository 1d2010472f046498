/*
 * Matches the collected bytes against whole replies, by exact length and then by content. A
 * partial reply matches nothing until its last byte is appended, and a surplus byte also prevents
 * a match. The checks leave the buffer unchanged, so the caller clears it after taking a reply.
 */
#include "link/reply_buffer.h"

#include <algorithm>

#include "link/session_protocol.h"

namespace qm310::link {

void ReplyBuffer::append(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ReplyBuffer::dropFirst() {
    if (!bytes_.empty()) {
        bytes_.erase(bytes_.begin());
    }
}

bool ReplyBuffer::isAcknowledgement() const {
    return bytes_.size() == 1 && bytes_[0] == protocol::kAcknowledge;
}

bool ReplyBuffer::isIdentification() const {
    if (bytes_.size() != protocol::kIdentificationSize) {
        return false;
    }
    return std::search(bytes_.begin(), bytes_.end(), protocol::kModelText.begin(),
                       protocol::kModelText.end()) != bytes_.end();
}

bool ReplyBuffer::isReadData(std::uint16_t address) const {
    return isDataReply(protocol::kReadReplySize, address);
}

bool ReplyBuffer::isPasswordBlock() const {
    return isDataReply(protocol::kPasswordReplySize, protocol::kPasswordAddress);
}

bool ReplyBuffer::isDataReply(std::size_t size, std::uint16_t address) const {
    // The size test comes first so that indexes 0 to 2 exist. Address 0x01C0 needs 0x01, then
    // 0xC0.
    return bytes_.size() == size && bytes_[0] == protocol::kWriteCommand &&
           bytes_[1] == static_cast<std::uint8_t>(address >> 8) &&
           bytes_[2] == static_cast<std::uint8_t>(address & 0xFF);
}

}  // namespace qm310::link
