/*
 * Plays the radio in the programming protocol, one byte at a time. feed passes each byte to
 * takeByte, which watches for the handshake and, in a session, hands bytes to takeCommandByte;
 * that gathers them in command_ until finishCommand can serve a read or write. Answers leave
 * through reply, where some faults change or hold back what is sent. A session goes from Idle
 * through Handshaken to Programming, and back to Idle on the end command or reset. The counted
 * faults compare against blocksServed_, so the moment it is raised matters.
 */
#include "sim/simulated_radio.h"

#include <algorithm>
#include <string_view>

namespace qm310::sim {
namespace {

constexpr std::string_view kHandshake = "RW-PROG";
constexpr std::uint8_t kContinue = 0x02;
constexpr std::uint8_t kAcknowledge = 0x06;
constexpr std::uint8_t kEnd = 0x45;
constexpr std::uint8_t kRead = 0x52;
constexpr std::uint8_t kWrite = 0x57;
// The same byte as kWrite: a read reply has the layout of a write block.
constexpr std::uint8_t kReadReply = 0x57;
constexpr std::size_t kHeaderLength = 4;  // command byte, address high, address low, length

// Length of the longest end of matched + byte that begins the handshake.
std::size_t handshakeProgress(std::size_t matched, std::uint8_t byte) {
    // The matched bytes equal the start of kHandshake, so they are rebuilt from their count
    // instead of being stored.
    std::string seen(kHandshake.substr(0, matched));
    seen.push_back(static_cast<char>(byte));
    // Longest first, so a broken match keeps what it can: after "RW-PR" a "W" gives 2, not 0, and
    // "RW-PRW-PROG" is still recognised.
    for (std::size_t length = std::min(seen.size(), kHandshake.size()); length > 0; --length) {
        if (std::string_view(seen).substr(seen.size() - length) == kHandshake.substr(0, length)) {
            return length;
        }
    }
    return 0;
}

// Pieces of 3, 5 and then 16 bytes: the identification comes in two, a read reply in six.
std::vector<Bytes> splitIntoPieces(const Bytes& bytes) {
    std::vector<Bytes> pieces;
    std::size_t start = 0;
    // A 68-byte read reply becomes 3, 5, 16, 16, 16 and 12; a one-byte acknowledgement stays one
    // piece.
    for (std::size_t size : {std::size_t{3}, std::size_t{5}}) {
        if (start < bytes.size()) {
            const std::size_t end = std::min(bytes.size(), start + size);
            pieces.emplace_back(bytes.begin() + start, bytes.begin() + end);
            start = end;
        }
    }
    while (start < bytes.size()) {
        const std::size_t end = std::min(bytes.size(), start + 16);
        pieces.emplace_back(bytes.begin() + start, bytes.begin() + end);
        start = end;
    }
    return pieces;
}

}  // namespace

SimulatedRadio::SimulatedRadio() : SimulatedRadio(model::EncodeImage(model::RadioProfile{})) {}

SimulatedRadio::SimulatedRadio(std::span<const std::uint8_t> image, Fault fault) : fault_(fault) {
    memory_.fill(0xFF);
    const std::size_t count = std::min(image.size(), kMemorySize - model::ImageAddress);
    std::copy_n(image.begin(), count, memory_.begin() + model::ImageAddress);
}

std::vector<Bytes> SimulatedRadio::feed(std::span<const std::uint8_t> bytes) {
    std::vector<Bytes> out;
    for (std::uint8_t byte : bytes) {
        takeByte(byte, out);
    }
    return out;
}

void SimulatedRadio::reset() {
    // Half-received bytes count as ignored. In a session the matched handshake bytes went through
    // takeCommandByte as well, so adding them would count them twice.
    ignoredBytes_ += command_.size() + (state_ == State::Programming ? 0 : handshakeMatched_);
    state_ = State::Idle;
    handshakeMatched_ = 0;
    command_.clear();
}

model::MemoryImage SimulatedRadio::image() const {
    const auto first = memory_.begin() + model::ImageAddress;
    return model::MemoryImage(first, first + model::kImageSize);
}

std::vector<std::uint16_t> SimulatedRadio::writtenBlocks() const {
    std::vector<std::uint16_t> blocks;
    for (const Command& command : log_) {
        if (command.kind == CommandKind::Write && command.served) {
            blocks.push_back(command.address);
        }
    }
    return blocks;
}

void SimulatedRadio::clearLog() {
    log_.clear();
    ignoredBytes_ = 0;
}

void SimulatedRadio::takeByte(std::uint8_t byte, std::vector<Bytes>& out) {
    // Write data bypasses the handshake search, so "RW-PROG" inside a block is stored and does not
    // restart the session.
    if (state_ == State::Programming && inWriteData()) {
        takeCommandByte(byte, out);
        return;
    }
    // A handshake starts a new session whatever the radio was doing, so a program that went
    // away in the middle of a session does not leave the radio deaf to the next one.
    const std::size_t before = handshakeMatched_;
    // In a session the search runs beside the command parser. "RW-P" is then also taken as a read
    // of 0x50 bytes at 0x572D, which is logged unserved, before "ROG" completes the handshake.
    handshakeMatched_ = handshakeProgress(before, byte);
    if (handshakeMatched_ == kHandshake.size()) {
        handshakeMatched_ = 0;
        log_.push_back({CommandKind::Handshake});
        // Comes before the reply, because reply looks at blocksServed_ and strayByteSent_: with
        // garbage:0 the stray byte must go in front of this acknowledgement.
        startSession();
        reply({kAcknowledge}, out);
        return;
    }
    switch (state_) {
        case State::Programming:
            takeCommandByte(byte, out);
            return;
        case State::Handshaken:
            if (byte == kContinue || byte == kEnd) {
                ignoredBytes_ += before;
                handshakeMatched_ = 0;
                log_.push_back({byte == kContinue ? CommandKind::Continue : CommandKind::End});
                if (byte == kContinue && fault_.kind == FaultKind::AckLoop) {
                    reply({kAcknowledge}, out);
                } else if (byte == kContinue) {
                    state_ = State::Programming;
                    reply(identification(), out);
                } else {
                    state_ = State::Idle;
                }
                return;
            }
            [[fallthrough]];
        // Bytes that fell out of the match are counted: with 5 matched, a "W" leaves 2, so 5 + 1 -
        // 2 = 4 are ignored.
        case State::Idle:
            // Outside a session only the handshake means anything; line noise is dropped.
            ignoredBytes_ += before + 1 - handshakeMatched_;
            return;
    }
}

bool SimulatedRadio::inWriteData() const {
    return command_.size() >= kHeaderLength && command_[0] == kWrite && command_[3] == kWriteLength;
}

void SimulatedRadio::takeCommandByte(std::uint8_t byte, std::vector<Bytes>& out) {
    if (command_.empty()) {
        // Comes first, so that a held-back acknowledgement goes out ahead of this command's answer
        // and busy_ is already set when the command is judged.
        startCommand(out);
        switch (byte) {
            case kAcknowledge: {
                // Not a data block, so blocksServed_ stays as it is. While busy, this one command
                // is dropped and the radio listens again.
                const bool served = !deaf() && !busy_;
                busy_ = false;
                log_.push_back({CommandKind::Acknowledge, 0, 0, served});
                if (served) {
                    reply({kAcknowledge}, out);
                }
                return;
            }
            case kEnd:
                // Even a busy radio leaves programming mode.
                busy_ = false;
                log_.push_back({CommandKind::End});
                state_ = State::Idle;
                handshakeMatched_ = 0;
                return;
            case kRead:
            case kWrite:
                command_.push_back(byte);
                return;
            default:
                ++ignoredBytes_;
                return;
        }
    }
    command_.push_back(byte);
    if (command_.size() < kHeaderLength) {
        return;
    }
    // A 16-byte write is complete at 4 + 16 = 20 bytes, anything else at the 4 header bytes.
    if (inWriteData() && command_.size() < kHeaderLength + kWriteLength) {
        return;
    }
    finishCommand(out);
}

void SimulatedRadio::startCommand(std::vector<Bytes>& out) {
    if (duplicatePending_) {
        duplicatePending_ = false;
        busy_ = true;
        reply({kAcknowledge}, out);
    }
}

void SimulatedRadio::finishCommand(std::vector<Bytes>& out) {
    const auto address = static_cast<std::uint16_t>(command_[1] << 8 | command_[2]);
    const std::uint8_t length = command_[3];
    if (busy_) {
        // It came while the radio was still busy with the block before.
        busy_ = false;
        log_.push_back({command_[0] == kRead ? CommandKind::Read : CommandKind::Write, address,
                        length, false});
    } else if (command_[0] == kRead) {
        serveRead(address, length, out);
    } else if (length != kWriteLength) {
        // The data that follows cannot be told from commands, so it is taken as such.
        log_.push_back({CommandKind::Write, address, length, false});
    } else {
        serveWrite(address, out);
    }
    command_.clear();
}

void SimulatedRadio::serveRead(std::uint16_t address, std::uint8_t length,
                               std::vector<Bytes>& out) {
    // The sum is wider than 16 bits and cannot wrap. A full 0x40 bytes fit up to address 0x03D0,
    // as 0x03D0 + 0x40 = 0x0410.
    const bool fits = length >= 1 && length <= kMaxReadLength && address + length <= kMemorySize;
    const bool served = fits && !deaf();
    log_.push_back({CommandKind::Read, address, length, served});
    if (!served) {
        return;
    }
    // The data comes from named as well, so a wrong block is consistent in itself. The step is
    // 0x40: a full read of 0x0390 gets 0x03D0, and one of 0x03D0 gets 0x0390.
    std::uint16_t named = address;
    if (fault_.kind == FaultKind::WrongBlock) {
        // The next block, or the one before where the next would run past the memory.
        named = static_cast<std::uint16_t>(address + kMaxReadLength + length <= kMemorySize
                                               ? address + kMaxReadLength
                                               : address - kMaxReadLength);
    }
    Bytes answer{kReadReply, static_cast<std::uint8_t>(named >> 8),
                 static_cast<std::uint8_t>(named & 0xFF), length};
    answer.insert(answer.end(), memory_.begin() + named, memory_.begin() + named + length);
    reply(std::move(answer), out);
    // Raised after the reply, so garbage:1 leaves the first block alone and strikes the next
    // answer.
    ++blocksServed_;
}

void SimulatedRadio::serveWrite(std::uint16_t address, std::vector<Bytes>& out) {
    const bool served = address + kWriteLength <= kMemorySize && !deaf();
    log_.push_back({CommandKind::Write, address, static_cast<std::uint8_t>(kWriteLength), served});
    if (!served) {
        return;
    }
    std::copy(command_.begin() + kHeaderLength, command_.end(), memory_.begin() + address);
    // The log and the acknowledgement look normal; only the stored byte differs, such as 0x41 kept
    // as 0x40.
    if (fault_.kind == FaultKind::CorruptWrite && fault_.address >= address &&
        fault_.address < address + kWriteLength) {
        memory_[fault_.address] ^= 0x01;
    }
    reply({kAcknowledge}, out);
    // Compared before the count goes up: double-ack:2 picks the third data block. Reads count too,
    // so if that one is a read, nothing is doubled in this session.
    duplicatePending_ = fault_.kind == FaultKind::DoubleAck && blocksServed_ == fault_.blocks;
    ++blocksServed_;
}

void SimulatedRadio::reply(Bytes bytes, std::vector<Bytes>& out) {
    // Under no-answer the callers still log, store and count as if the reply had gone out.
    switch (fault_.kind) {
        case FaultKind::NoAnswer:
            return;
        case FaultKind::Garbage:
            if (!strayByteSent_ && blocksServed_ >= fault_.blocks) {
                bytes.insert(bytes.begin(), kStrayByte);
                strayByteSent_ = true;
            }
            break;
        case FaultKind::Split:
            for (Bytes& piece : splitIntoPieces(bytes)) {
                out.push_back(std::move(piece));
            }
            return;
        default:
            break;
    }
    out.push_back(std::move(bytes));
}

Bytes SimulatedRadio::identification() const {
    if (fault_.kind == FaultKind::BadId) {
        return Bytes(kForeignIdentification.begin(), kForeignIdentification.end());
    }
    Bytes id(kIdentification.begin(), kIdentification.end());
    if (fault_.kind == FaultKind::LongId) {
        id.insert(id.begin(), kStrayByte);
    }
    return id;
}

// Not asked for the handshake or the continue, so under silent-after:0 the radio still identifies
// itself.
bool SimulatedRadio::deaf() const {
    return fault_.kind == FaultKind::SilentAfter && blocksServed_ >= fault_.blocks;
}

// Memory, log and fault carry over; the counts start again, so a counted fault can strike once
// more in a later session.
void SimulatedRadio::startSession() {
    state_ = State::Handshaken;
    command_.clear();
    blocksServed_ = 0;
    strayByteSent_ = false;
    duplicatePending_ = false;
    busy_ = false;
}

}  // namespace qm310::sim
