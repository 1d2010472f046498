// The radio's side of the programming protocol for session tests: a memory of 0x0000..0x040F,
// the answers the radio gives, and a few ways for it to misbehave.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace qm310::testing {

class FakeRadio {
  public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr std::size_t kMemorySize = 0x0410;

    struct Behaviour {
        Bytes identification{'G', 'T', '4', '1', '5', 'V', '1', '0'};
        // Each reply is handed over in pieces of this many bytes; 0 keeps it whole.
        std::size_t splitSize = 0;
        // The read reply with this index (0 = first) names the block after the one asked for.
        int wrongAddressAtRead = -1;
        // The radio stops answering after this many commands; -1 never.
        int silentAfterCommands = -1;
    };

    FakeRadio();

    Behaviour behaviour;
    std::array<std::uint8_t, kMemorySize> memory{};

    // One command as the program handed it to the port.
    void receive(std::span<const std::uint8_t> command);
    bool hasReply() const { return !pending_.empty(); }
    Bytes nextReply();

    std::vector<int> readAddresses;
    std::vector<int> writeAddresses;
    int endCount = 0;
    int commandCount = 0;

  private:
    enum class State { Idle, Greeted, Identified, Programming };

    void answer(const Bytes& bytes);
    void answerRead(int address, std::uint8_t length);
    void storeWrite(std::span<const std::uint8_t> command);

    State state_ = State::Idle;
    std::deque<Bytes> pending_;
};

}  // namespace qm310::testing
