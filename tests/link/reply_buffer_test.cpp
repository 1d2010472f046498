// Which byte runs count as the radio's replies: a table of buffers and what each one is.
#include <gtest/gtest.h>

#include "link/reply_buffer.h"
#include "link/session_test_support.h"

namespace qm310::testing {
namespace {

// A buffer and the answer expected from each of the four recognisers. At most one flag is set per
// row, so a reply is never taken for two kinds at once.
struct Recognition {
    const char* name;
    Bytes bytes;
    bool acknowledgement;
    bool identification;
    bool readDataAt0050;
    bool passwordBlock;
};

// Pads a header with 0x11 up to the wanted total size. The filler is arbitrary: the rows that use
// it depend on the header and the length.
Bytes withSize(Bytes start, std::size_t size) {
    start.resize(size, 0x11);
    return start;
}

// The lengths are exact. An identification is 8 bytes with GT415 anywhere in them, so xyzGT415 (3
// + 5) counts and GT415abcd (9) does not. Read data is 68 bytes, a 4-byte header and 64 of data,
// and a password block is 20, which is 4 + 16. The address stands high byte first in the second
// and third bytes, and the fourth byte is not examined.
const Recognition kRecognitions[] = {
    {"LoneAck", {0x06}, true, false, false, false},
    {"AckTwice", {0x06, 0x06}, false, false, false, false},
    {"OtherByte", {0x15}, false, false, false, false},
    {"Empty", {}, false, false, false, false},
    {"ModelTextAtStart", text("GT415abc"), false, true, false, false},
    {"ModelTextAtEnd", text("xyzGT415"), false, true, false, false},
    {"ModelTextCut", text("xyzzGT41"), false, false, false, false},
    {"OtherModel", text("GT416abc"), false, false, false, false},
    {"NineBytes", text("GT415abcd"), false, false, false, false},
    {"SevenBytes", text("GT415ab"), false, false, false, false},
    {"ReadData", withSize({0x57, 0x00, 0x50, 0x40}, 68), false, false, true, false},
    {"ReadDataAnyLengthByte", withSize({0x57, 0x00, 0x50, 0x00}, 68), false, false, true, false},
    {"ReadDataOtherBlock", withSize({0x57, 0x00, 0x90, 0x40}, 68), false, false, false, false},
    {"ReadDataOtherHighByte", withSize({0x57, 0x01, 0x50, 0x40}, 68), false, false, false, false},
    {"ReadDataWrongLead", withSize({0x52, 0x00, 0x50, 0x40}, 68), false, false, false, false},
    {"ReadDataShort", withSize({0x57, 0x00, 0x50, 0x40}, 67), false, false, false, false},
    {"ReadDataLong", withSize({0x57, 0x00, 0x50, 0x40}, 69), false, false, false, false},
    {"PasswordBlock", withSize({0x57, 0x01, 0xC0, 0x10}, 20), false, false, false, true},
    {"PasswordBlockAnyLengthByte", withSize({0x57, 0x01, 0xC0, 0x40}, 20), false, false, false,
     true},
    {"PasswordBlockOtherAddress", withSize({0x57, 0x01, 0xD0, 0x10}, 20), false, false, false,
     false},
    {"PasswordBlockLong", withSize({0x57, 0x01, 0xC0, 0x10}, 21), false, false, false, false},
};

TEST(ReplyBuffer, RecognisesOnlyTheExactReplies) {
    for (const Recognition& r : kRecognitions) {
        SCOPED_TRACE(r.name);
        // A new buffer for each row, because append adds to what is already held.
        link::ReplyBuffer buffer;
        buffer.append(r.bytes);
        EXPECT_EQ(buffer.isAcknowledgement(), r.acknowledgement);
        EXPECT_EQ(buffer.isIdentification(), r.identification);
        // The address asked for is fixed, so a well-formed reply for 0x0090 or 0x0150 must be
        // turned down here.
        EXPECT_EQ(buffer.isReadData(0x0050), r.readDataAt0050);
        EXPECT_EQ(buffer.isPasswordBlock(), r.passwordBlock);
    }
}

TEST(ReplyBuffer, AccumulatesPiecesAndDropsTheOldestByte) {
    link::ReplyBuffer buffer;
    buffer.dropFirst();  // nothing held: nothing to drop
    buffer.append(text("xG"));
    buffer.append(text("T415ab"));
    // The two pieces join to xGT415ab, which is 8 bytes and contains the model text.
    EXPECT_TRUE(buffer.isIdentification());
    buffer.append(text("c"));
    // A ninth byte makes the same content too long, although the model text is still in it.
    EXPECT_FALSE(buffer.isIdentification());
    // Dropping the x leaves GT415abc, 8 bytes again, which shows that the byte goes from the front
    // and the rest keeps its order.
    buffer.dropFirst();
    EXPECT_TRUE(buffer.isIdentification());
    EXPECT_EQ(Bytes(buffer.bytes().begin(), buffer.bytes().end()), text("GT415abc"));
    buffer.clear();
    EXPECT_TRUE(buffer.bytes().empty());
}

}  // namespace
}  // namespace qm310::testing
