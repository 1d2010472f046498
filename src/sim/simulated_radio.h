// The radio's side of the programming protocol: a memory of radio addresses 0x0000-0x040F that
// answers the handshake, the identification, read and write blocks and the end command. It is
// the peer of the program's tests and the demo radio; the line itself belongs to the caller.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "model/memory_image.h"
#include "sim/radio_fault.h"

namespace qm310::sim {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kMemorySize = 0x0410;
inline constexpr std::size_t kMaxReadLength = 0x40;
inline constexpr std::size_t kWriteLength = 0x10;
// Eight bytes: "P", a two-digit firmware revision "10" and the model text "GT415" last. With the
// model text at the end, the nine bytes of long-id hold it only in their last eight, so no
// eight-byte start of them passes for an identification however the line splits them.
inline constexpr std::array<std::uint8_t, 8> kIdentification{0x50, 0x31, 0x30, 0x47,
                                                             0x54, 0x34, 0x31, 0x35};
// What bad-id sends instead: the same shape with another model's text, "GT862".
inline constexpr std::array<std::uint8_t, 8> kForeignIdentification{0x50, 0x31, 0x30, 0x47,
                                                                    0x54, 0x38, 0x36, 0x32};
inline constexpr std::uint8_t kStrayByte = 0x7E;

enum class CommandKind { Handshake, Continue, Acknowledge, Read, Write, End };

// One command as the radio understood it. Commands it could not serve (an address outside its
// memory, a length it does not take) are logged with served = false and get no answer.
struct Command {
    CommandKind kind;
    std::uint16_t address = 0;
    std::uint8_t length = 0;
    bool served = true;
    bool operator==(const Command&) const = default;
};

class SimulatedRadio {
  public:
    // Memory holds the image of a fresh profile.
    SimulatedRadio();
    // The image goes to 0x0010 onwards (at most 0x0400 bytes are taken); every other byte is 0xFF.
    explicit SimulatedRadio(std::span<const std::uint8_t> image, Fault fault = {});

    void setFault(Fault fault) { fault_ = fault; }
    const Fault& fault() const { return fault_; }

    // Takes bytes as they come off the line, in any split. Returns the pieces to send back, in
    // order; each piece is one write to the line. A reply is one piece, except under the split
    // fault.
    std::vector<Bytes> feed(std::span<const std::uint8_t> bytes);
    std::vector<Bytes> feed(std::initializer_list<std::uint8_t> bytes) {
        return feed(std::span(bytes.begin(), bytes.size()));
    }

    // Back to idle, dropping a half-received command: what the radio does when the cable goes.
    void reset();

    bool idle() const { return state_ == State::Idle; }
    std::span<const std::uint8_t, kMemorySize> memory() const { return memory_; }
    // Radio addresses 0x0010-0x035F, the part that a profile file holds.
    model::MemoryImage image() const;

    const std::vector<Command>& commandLog() const { return log_; }
    // Addresses of the served write blocks, in the order they arrived.
    std::vector<std::uint16_t> writtenBlocks() const;
    // Bytes that fitted no command in the state the radio was in.
    std::size_t ignoredBytes() const { return ignoredBytes_; }
    void clearLog();

  private:
    enum class State { Idle, Handshaken, Programming };

    void takeByte(std::uint8_t byte, std::vector<Bytes>& out);
    void takeCommandByte(std::uint8_t byte, std::vector<Bytes>& out);
    void finishCommand(std::vector<Bytes>& out);
    void serveRead(std::uint16_t address, std::uint8_t length, std::vector<Bytes>& out);
    void serveWrite(std::uint16_t address, std::vector<Bytes>& out);
    void reply(Bytes bytes, std::vector<Bytes>& out);
    void startSession();
    Bytes identification() const;
    // Inside a write block's 16 data bytes, where any value is data.
    bool inWriteData() const;
    // Under silent-after, once its blocks were answered: commands are neither carried out nor
    // answered until the end command.
    bool deaf() const;
    // Under double-ack, as the command after the doubled block starts to come in: the second
    // acknowledgement goes out, and the radio is busy for the rest of that command.
    void startCommand(std::vector<Bytes>& out);

    std::array<std::uint8_t, kMemorySize> memory_{};
    Fault fault_;
    State state_ = State::Idle;
    std::size_t handshakeMatched_ = 0;  // bytes of "RW-PROG" seen so far
    Bytes command_;                     // the command being received in a session
    int blocksServed_ = 0;              // data blocks answered in this session
    bool strayByteSent_ = false;
    // double-ack: the second acknowledgement waits for the next command, which is then dropped.
    bool duplicatePending_ = false;
    bool busy_ = false;
    std::vector<Command> log_;
    std::size_t ignoredBytes_ = 0;
};

}  // namespace qm310::sim
