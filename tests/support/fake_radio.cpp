/*
 * Plays the radio as a state machine driven by the commands handed to receive. The handshake, the
 * identification request and an acknowledgement must arrive in that order before reads and writes
 * are served; a command that does not fit the state gets no answer. Replies are queued in
 * pending_, and the caller collects them with hasReply and nextReply. Memory, addresses and
 * counters are public, so a test can compare them afterwards.
 */
#include "support/fake_radio.h"

#include <algorithm>

namespace qm310::testing {
namespace {

constexpr std::uint8_t kAck = 0x06;

bool isHandshake(std::span<const std::uint8_t> c) {
    static constexpr std::array<std::uint8_t, 7> kText{'R', 'W', '-', 'P', 'R', 'O', 'G'};
    return std::ranges::equal(c, kText);
}

}  // namespace

FakeRadio::FakeRadio() {
    // Every block different, so a block taken from the wrong place shows.
    for (std::size_t a = 0; a < memory.size(); ++a) {
        // The term with a >> 8 keeps the pattern from repeating every 256 bytes: address 0 holds
        // 0x01, address 0x0100 holds 0x36.
        memory[a] = static_cast<std::uint8_t>((a * 7 + (a >> 8) * 0x35 + 1) & 0xFF);
    }
}

// Call only when hasReply is true; taking the front of an empty queue is undefined.
FakeRadio::Bytes FakeRadio::nextReply() {
    Bytes front = std::move(pending_.front());
    pending_.pop_front();
    return front;
}

void FakeRadio::answer(const Bytes& bytes) {
    // With a split size of 3, eight bytes are queued as 3, 3 and 2. Empty bytes queue nothing, and
    // the loop also ends then although piece is 0.
    const std::size_t piece = behaviour.splitSize == 0 ? bytes.size() : behaviour.splitSize;
    for (std::size_t k = 0; k < bytes.size(); k += piece) {
        const auto end = std::min(bytes.size(), k + piece);
        pending_.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(k),
                              bytes.begin() + static_cast<std::ptrdiff_t>(end));
    }
}

void FakeRadio::receive(std::span<const std::uint8_t> command) {
    ++commandCount;
    if (command.empty()) {
        return;
    }
    // Handled before the silence check and in every state, so a test can count the end command
    // even from a radio that has gone silent.
    if (command.size() == 1 && command[0] == 'E') {
        ++endCount;
        state_ = State::Idle;
        return;
    }
    // The current command is already counted: with a limit of 2, the third is the first to go
    // unanswered.
    if (behaviour.silentAfterCommands >= 0 && commandCount > behaviour.silentAfterCommands) {
        return;
    }
    const bool lone = command.size() == 1;
    switch (state_) {
        case State::Idle:
            if (isHandshake(command)) {
                state_ = State::Greeted;
                answer({kAck});
            }
            break;
        case State::Greeted:
            if (lone && command[0] == 0x02) {
                state_ = State::Identified;
                answer(behaviour.identification);
            }
            break;
        case State::Identified:
            if (lone && command[0] == kAck) {
                state_ = State::Programming;
                answer({kAck});
            }
            break;
        case State::Programming:
            if (lone && command[0] == kAck) {
                answer({kAck});
            } else if (command.size() == 4 && command[0] == 'R') {
                // The address is sent high byte first, then the length.
                answerRead((command[1] << 8) | command[2], command[3]);
            } else if (command.size() >= 4 && command[0] == 'W' &&
                       command.size() == 4u + command[3]) {
                storeWrite(command);
                answer({kAck});
            }
            break;
    }
}

void FakeRadio::answerRead(int address, std::uint8_t length) {
    const int index = static_cast<int>(readAddresses.size());
    // Recorded before the range check, so a read beyond the memory still shows up, though it gets
    // no reply.
    readAddresses.push_back(address);
    if (address + length > static_cast<int>(memory.size())) {
        return;
    }
    // Only the address in the header is falsified. A read of 16 bytes at 0x0010 names 0x0020 but
    // carries the data of 0x0010.
    const int named = index == behaviour.wrongAddressAtRead ? address + length : address;
    Bytes reply{'W', static_cast<std::uint8_t>(named >> 8), static_cast<std::uint8_t>(named),
                length};
    reply.insert(reply.end(), memory.begin() + address, memory.begin() + address + length);
    answer(reply);
}

void FakeRadio::storeWrite(std::span<const std::uint8_t> command) {
    const int address = (command[1] << 8) | command[2];
    writeAddresses.push_back(address);
    const auto data = command.subspan(4);
    // A write that would run past the memory is recorded and, by receive, acknowledged, but stores
    // nothing.
    if (address + data.size() <= memory.size()) {
        std::ranges::copy(data, memory.begin() + address);
    }
}

}  // namespace qm310::testing
