#include "link/marked_input_decoder.h"

namespace qm310::link {

namespace {

constexpr std::uint8_t kEscape = 0xFF;

}  // namespace

std::vector<MarkedInputDecoder::Piece> MarkedInputDecoder::decode(
    std::span<const std::uint8_t> input) {
    std::vector<Piece> pieces;
    std::vector<std::uint8_t> data;
    const auto flushData = [&] {
        if (!data.empty()) {
            pieces.push_back(Piece{false, std::move(data)});
            data.clear();
        }
    };

    for (const std::uint8_t byte : input) {
        switch (state_) {
            case State::Plain:
                if (byte == kEscape) {
                    state_ = State::Escape;
                } else {
                    data.push_back(byte);
                }
                break;
            case State::Escape:
                if (byte == kEscape) {
                    data.push_back(kEscape);
                    state_ = State::Plain;
                } else if (byte == 0x00) {
                    state_ = State::Marked;
                } else {
                    // Not a sequence the driver makes; keep both bytes rather than lose one.
                    data.push_back(kEscape);
                    data.push_back(byte);
                    state_ = State::Plain;
                }
                break;
            case State::Marked:
                // A null byte with a line event is a break; any other byte came with a framing
                // or parity error, which the radio's protocol cannot tell apart from data.
                if (byte == 0x00) {
                    flushData();
                    pieces.push_back(Piece{true, {}});
                }
                data.push_back(byte);
                state_ = State::Plain;
                break;
        }
    }
    flushData();
    return pieces;
}

}  // namespace qm310::link
