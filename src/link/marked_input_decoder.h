// Received bytes as the serial driver hands them over when asked to mark line events: a break is
// FF 00 00 in the stream and a received FF comes doubled. This turns such a stream back into
// data and breaks, keeping an escape that a read cut in two for the next read.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qm310::link {

class MarkedInputDecoder {
  public:
    struct Piece {
        bool isBreak = false;
        std::vector<std::uint8_t> bytes;  // empty for a break

        friend bool operator==(const Piece&, const Piece&) = default;
    };

    // The data before a break, the break, then the data after it, which starts with the null
    // byte that the line delivered with the break; the session drops the first byte after a
    // break for exactly that byte. Consecutive data stays one piece.
    std::vector<Piece> decode(std::span<const std::uint8_t> input);
    // Forgets a half-read escape (a new port was opened).
    void reset() { state_ = State::Plain; }

  private:
    enum class State {
        Plain,
        Escape,  // FF seen
        Marked,  // FF 00 seen: the next byte came with a line event
    };

    State state_ = State::Plain;
};

}  // namespace qm310::link
