// The faults the simulated radio can be told to show, so that tests and demos can see how the
// program copes with a radio that stops answering or answers wrongly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm310::sim {

enum class FaultKind {
    None,
    NoAnswer,      // "no-answer": nothing is ever sent back
    BadId,         // "bad-id": the identification names another model
    LongId,        // "long-id": a nine-byte identification
    WrongBlock,    // "wrong-block": every read reply names the block after the one asked for
    Split,         // "split": every reply longer than one byte goes out in several pieces
    Garbage,       // "garbage[:N]": one stray byte in front of the reply after N data blocks
    SilentAfter,   // "silent-after:N": silence once N data blocks were answered
    CorruptWrite,  // "corrupt-write:ADDR": the byte a write brings for ADDR is stored wrong
    AckLoop,       // "ack-loop": every continue of the handshake gets another acknowledgement
    DoubleAck,     // "double-ack:N": the write block after the first N is acknowledged twice,
                   // the second time as the next command comes in, which the busy radio drops
};

struct Fault {
    FaultKind kind = FaultKind::None;
    int blocks = 0;             // N of garbage, silent-after and double-ack
    std::uint16_t address = 0;  // ADDR of corrupt-write, a radio address
    bool operator==(const Fault&) const = default;
};

struct FaultParseResult {
    std::optional<Fault> fault;
    std::string error;  // why the text is not a fault, when fault is empty
};

// "name" or "name:N" as given to --fault.
FaultParseResult parseFault(std::string_view text);

// The name as --fault takes it ("silent-after:3", "corrupt-write:0x012F").
std::string faultName(const Fault& fault);

// One line per fault for --help.
std::string faultHelp();

}  // namespace qm310::sim
