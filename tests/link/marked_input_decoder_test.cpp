// Breaks and doubled FF bytes in the marked input stream, including escapes cut between reads.
#include <gtest/gtest.h>

#include "link/marked_input_decoder.h"

namespace qm310::link {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Piece = MarkedInputDecoder::Piece;

// A piece is either data or a break, never both; the first member tells which.
Piece data(Bytes bytes) {
    return Piece{false, std::move(bytes)};
}
// Carries no bytes. The null byte that comes with a break is delivered at the start of the data
// piece after it.
const Piece kBreak{true, {}};

struct DecodeCase {
    const char* name;
    std::vector<Bytes> reads;   // what each read of the driver gave
    std::vector<Piece> pieces;  // everything decoded, in order
};

// FF FF stands for one FF, FF 00 00 for a break and its null, and FF 00 followed by another byte
// for that byte alone. Data before a cut escape is given out at once and not joined with later
// data: 57 FF, then FF 02, gives 57 and then FF 02 as two pieces.
const DecodeCase kDecodeCases[] = {
    {"PlainBytesPassUnchanged", {{0x06, 0x52, 0x00, 0x10}}, {data({0x06, 0x52, 0x00, 0x10})}},
    {"DoubledFfIsOneFf", {{0x57, 0xFF, 0xFF, 0x01}}, {data({0x57, 0xFF, 0x01})}},
    {"BreakAloneGivesBreakThenItsNull", {{0xFF, 0x00, 0x00}}, {kBreak, data({0x00})}},
    {"BreakBetweenData",
     {{0x06, 0xFF, 0x00, 0x00, 0x06}},
     {data({0x06}), kBreak, data({0x00, 0x06})}},
    {"TwoBreaks",
     {{0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00}},
     {kBreak, data({0x00}), kBreak, data({0x00})}},
    {"ByteWithLineErrorIsData", {{0xFF, 0x00, 0x41}}, {data({0x41})}},
    {"UnknownEscapeKeepsBothBytes", {{0xFF, 0x41}}, {data({0xFF, 0x41})}},
    {"DoubledFfCutBetweenReads", {{0x57, 0xFF}, {0xFF, 0x02}}, {data({0x57}), data({0xFF, 0x02})}},
    {"BreakCutAfterEscape", {{0xFF}, {0x00, 0x00}}, {kBreak, data({0x00})}},
    {"BreakCutBeforeItsNull", {{0x06, 0xFF, 0x00}, {0x00}}, {data({0x06}), kBreak, data({0x00})}},
    {"EmptyRead", {{}}, {}},
};

TEST(MarkedInputDecoder, SplitsDataAndBreaks) {
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(c.name);
        // One decoder serves all reads of a case, since it must remember a cut escape, and each
        // case gets a new one so that nothing is carried over.
        MarkedInputDecoder decoder;
        std::vector<Piece> pieces;
        for (const Bytes& read : c.reads) {
            for (Piece& piece : decoder.decode(read)) {
                pieces.push_back(std::move(piece));
            }
        }
        EXPECT_EQ(pieces, c.pieces);
    }
}

TEST(MarkedInputDecoder, ResetForgetsAHalfReadEscape) {
    MarkedInputDecoder decoder;
    // A lone FF gives nothing yet, because its meaning depends on the next byte. Without the
    // reset, the two nulls below would complete it to a break.
    EXPECT_TRUE(decoder.decode(Bytes{0xFF}).empty());
    decoder.reset();
    EXPECT_EQ(decoder.decode(Bytes{0x00, 0x00}), (std::vector<Piece>{data({0x00, 0x00})}));
}

}  // namespace
}  // namespace qm310::link
