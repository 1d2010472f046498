// The simulated radio against the commands of a programming session, byte for byte.
#include "sim/simulated_radio.h"

#include <gtest/gtest.h>

#include <string>

#include "model/memory_image.h"
#include "radio_test_support.h"

namespace qm310::sim {
namespace {

// Sends byte sequences to a simulated radio and compares its replies, memory, command log and
// count of ignored bytes with the expected ones. A session opens with the handshake text, then
// 0x02 brings the identification; after that the radio takes acknowledge, read (0x52), write
// (0x57) and end (0x45), and the end byte or a reset makes it idle again. Input may arrive in
// pieces of any size, so the radio keeps a half-received command between calls of feed. Memory
// runs from 0x0000 to 0x040F, with the image starting at 0x0010.
TEST(SimulatedRadioMemory, FreshRadioHoldsTheStartUpImageAndFfElsewhere) {
    const SimulatedRadio radio;
    const model::MemoryImage startUp = model::EncodeImage(model::RadioProfile{});
    EXPECT_EQ(radio.image(), startUp);
    EXPECT_EQ(memoryAt(radio, 0x0010, model::kImageSize), startUp);
    EXPECT_EQ(memoryAt(radio, 0x0000, 0x10), Bytes(0x10, 0xFF));
    // The gap above the image is 0x0410 - 0x0360 = 0xB0, or 176 bytes, and it belongs to the
    // memory although image() does not cover it.
    EXPECT_EQ(memoryAt(radio, 0x0360, 0x0410 - 0x0360), Bytes(0x0410 - 0x0360, 0xFF));
}

TEST(SimulatedRadioMemory, LoadedImageGoesToAddress0010) {
    const model::MemoryImage image = countingImage();
    const SimulatedRadio radio(image);
    EXPECT_EQ(radio.image(), image);
    EXPECT_EQ(radio.memory()[0x000F], 0xFF);
    EXPECT_EQ(radio.memory()[0x0010], image[0]);
    // The image fills 0x0010 to 0x035F, so its size is 0x0350, or 848 bytes, and index i lies at
    // address 0x0010 + i.
    EXPECT_EQ(radio.memory()[0x035F], image.back());
    EXPECT_EQ(radio.memory()[0x0360], 0xFF);
}

TEST(SimulatedRadioMemory, ShortImageLeavesFfAndLongImageStopsAtTheEndOfMemory) {
    const SimulatedRadio shortRadio(Bytes(4, 0x11));
    EXPECT_EQ(memoryAt(shortRadio, 0x0010, 5), (Bytes{0x11, 0x11, 0x11, 0x11, 0xFF}));

    // 0x0500 bytes from 0x0010 would reach 0x050F, but memory ends at 0x040F. The first 0x0400
    // bytes are kept and the rest is cut off, without wrapping round to address 0.
    const SimulatedRadio longRadio(Bytes(0x0500, 0x22));
    EXPECT_EQ(memoryAt(longRadio, 0x0010, 0x0400), Bytes(0x0400, 0x22));
    EXPECT_EQ(memoryAt(longRadio, 0x0000, 0x10), Bytes(0x10, 0xFF));
}

// One exchange: what goes to the radio and what must come back (nothing, for an empty reply).
struct Step {
    Bytes send;
    Bytes expect;
};

// A named conversation whose steps run in order on one radio, so a later step depends on the state
// that the earlier ones left.
struct ExchangeCase {
    const char* name;
    std::vector<Step> steps;
};

// The edges are chosen to the byte. A read of 0x40 at 0x03D0 ends at 0x0410 and is answered; at
// 0x03D1 it would end at 0x0411 and gets silence. In the last case 0x52 0x00 is half a read, and
// the "RW" that follows could complete it as address 0x0052 and length 0x57, yet the whole
// handshake must still be recognised and acknowledged.
TEST(SimulatedRadioProtocol, AnswersEachCommandAsTheRadioDoes) {
    // Supplies the expected bytes for the read replies. It holds the same image as the radio under
    // test and receives no commands, so its memory stays as loaded.
    const SimulatedRadio reference(countingImage());
    // Commands carry the address high byte first and then the length: 0x52 0x00 0x50 0x40 reads 64
    // bytes at 0x0050. A write whose length is not 16 loses just its four header bytes, so the
    // byte after them is taken as the next command, here an acknowledge that gets its answer.
    const std::vector<ExchangeCase> cases = {
        {"handshake", {{kHandshake, kAck}}},
        {"handshake in two pieces", {{text("RW-"), {}}, {text("PROG"), kAck}}},
        {"handshake byte by byte",
         {{text("R"), {}},
          {text("W"), {}},
          {text("-"), {}},
          {text("P"), {}},
          {text("R"), {}},
          {text("O"), {}},
          {text("G"), kAck}}},
        {"noise and a false start before the handshake", {{text("\x01xxRW-PRW-PROG"), kAck}}},
        {"nothing before a handshake",
         {{{0x02}, {}}, {kAck, {}}, {readCommand(0x0010, 0x40), {}}, {{0x45}, {}}}},
        {"identification", {{kHandshake, kAck}, {{0x02}, kId}}},
        {"handshake and continue at once", {{concat({kHandshake, {0x02}}), concat({kAck, kId})}}},
        {"a second handshake before continue is acknowledged again",
         {{kHandshake, kAck}, {kHandshake, kAck}, {{0x02}, kId}}},
        {"acknowledge", {{kHandshake, kAck}, {{0x02}, kId}, {kAck, kAck}}},
        {"read 64 at 0x0010",
         {{kHandshake, kAck},
          {{0x02}, kId},
          {readCommand(0x0010, 0x40), readReply(reference, 0x0010, 0x40)}}},
        {"read 64 at 0x03D0, the last block",
         {{kHandshake, kAck},
          {{0x02}, kId},
          {readCommand(0x03D0, 0x40), readReply(reference, 0x03D0, 0x40)}}},
        {"read 16 at the password block 0x01C0",
         {{kHandshake, kAck},
          {{0x02}, kId},
          {readCommand(0x01C0, 0x10), readReply(reference, 0x01C0, 0x10)}}},
        {"read command in pieces",
         {{kHandshake, kAck},
          {{0x02}, kId},
          {{0x52, 0x00}, {}},
          {{0x50}, {}},
          {{0x40}, readReply(reference, 0x0050, 0x40)}}},
        {"two commands in one piece",
         {{kHandshake, kAck},
          {{0x02}, kId},
          {concat({kAck, readCommand(0x0090, 0x40)}),
           concat({kAck, readReply(reference, 0x0090, 0x40)})}}},
        {"write 16 is acknowledged",
         {{kHandshake, kAck}, {{0x02}, kId}, {writeCommand(0x0180, Bytes(16, 0x5A)), kAck}}},
        {"reads outside the memory or of a length it does not take go unanswered",
         {{kHandshake, kAck},
          {{0x02}, kId},
          {readCommand(0x03D1, 0x40), {}},
          {readCommand(0x0410, 0x01), {}},
          {readCommand(0x0010, 0x00), {}},
          {readCommand(0x0010, 0x41), {}},
          {kAck, kAck}}},
        {"a write of another length is dropped with its header only",
         {{kHandshake, kAck}, {{0x02}, kId}, {concat({{0x57, 0x01, 0x80, 0x08}, kAck}), kAck}}},
        {"a write outside the memory goes unanswered",
         {{kHandshake, kAck},
          {{0x02}, kId},
          {writeCommand(0x0401, Bytes(16, 0)), {}},
          {kAck, kAck}}},
        {"unknown bytes in a session are skipped and the radio stays in step",
         {{kHandshake, kAck}, {{0x02}, kId}, {{0x00, 0x33, 0xFF, 0x02}, {}}, {kAck, kAck}}},
        {"end returns to idle",
         {{kHandshake, kAck},
          {{0x02}, kId},
          {{0x45}, {}},
          {kAck, {}},
          {readCommand(0x0010, 0x40), {}},
          {kHandshake, kAck}}},
        {"end before continue returns to idle", {{kHandshake, kAck}, {{0x45}, {}}, {{0x02}, {}}}},
        {"a handshake in the middle of a session starts a new one",
         {{kHandshake, kAck},
          {{0x02}, kId},
          {{0x52, 0x00}, {}},
          {kHandshake, kAck},
          {{0x02}, kId}}},
    };
    for (const ExchangeCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new radio for each case, so that no open session or half command carries over into the
        // next one.
        SimulatedRadio radio(countingImage());
        for (std::size_t i = 0; i < testCase.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            // The reply pieces are joined first, so the test fixes which bytes come back but not
            // how the radio splits them.
            EXPECT_EQ(joined(radio.feed(testCase.steps[i].send)), testCase.steps[i].expect);
        }
    }
}

TEST(SimulatedRadioProtocol, HandshakeBytesInsideWriteDataAreData) {
    SimulatedRadio radio;
    openSession(radio);
    // Seven letters and nine fill bytes make the 16 that a write carries. Looking for a handshake
    // inside write data would restart the session and lose the block.
    const Bytes data = concat({text("RW-PROG"), Bytes(9, 0x20)});
    EXPECT_EQ(joined(radio.feed(writeCommand(0x0300, data))), kAck);
    EXPECT_EQ(memoryAt(radio, 0x0300, 16), data);
    EXPECT_EQ(joined(radio.feed({0x45})), Bytes{});
}

TEST(SimulatedRadioProtocol, WritesStoreTheirBytesAnywhereInMemory) {
    SimulatedRadio radio;
    openSession(radio);
    const Bytes calibration{0xFF, 0xFF, 0xFF, 0xC8, 0xFF, 0xFF, 0xFF, 0xFF,
                            0x50, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const Bytes password = concat({text("1234"), Bytes(12, 0xFF)});
    // Written to 0x0400 to 0x040F, the last 16 bytes of memory and well past the end of the image
    // at 0x035F.
    const Bytes beyondImage(16, 0x42);
    EXPECT_EQ(joined(radio.feed(writeCommand(0x0180, calibration))), kAck);
    EXPECT_EQ(joined(radio.feed(writeCommand(0x01C0, password))), kAck);
    EXPECT_EQ(joined(radio.feed(writeCommand(0x0400, beyondImage))), kAck);

    EXPECT_EQ(memoryAt(radio, 0x0180, 16), calibration);
    EXPECT_EQ(memoryAt(radio, 0x01C0, 16), password);
    EXPECT_EQ(memoryAt(radio, 0x0400, 16), beyondImage);
    const model::MemoryImage image = radio.image();
    // image() starts at address 0x0010, so the block at 0x01C0 lies at indexes 432 to 447.
    EXPECT_EQ(Bytes(image.begin() + (0x01C0 - 0x0010), image.begin() + (0x01D0 - 0x0010)),
              password);
    // A read reply opens with 0x57, the write code, and not with 0x52; then come the address, the
    // length and the data.
    EXPECT_EQ(joined(radio.feed(readCommand(0x01C0, 0x10))),
              concat({{0x57, 0x01, 0xC0, 0x10}, password}));
    EXPECT_EQ(radio.writtenBlocks(), (std::vector<std::uint16_t>{0x0180, 0x01C0, 0x0400}));
}

TEST(SimulatedRadioProtocol, WholeReadGivesTheMemoryFrom0010To040F) {
    SimulatedRadio radio(countingImage());
    openSession(radio);
    ASSERT_EQ(joined(radio.feed(kAck)), kAck);
    Bytes collected;
    // Sixteen reads of 64 bytes, the last at 0x03D0, cover the 0x0400 bytes without a gap or an
    // overlap.
    for (std::uint16_t address = 0x0010; address < 0x0410; address += 0x40) {
        const Bytes reply = joined(radio.feed(readCommand(address, 0x40)));
        // Four header bytes and 64 of data. The check must stop the test here, because the next
        // line skips four bytes and would run past the end of an empty reply.
        ASSERT_EQ(reply.size(), 68u);
        collected.insert(collected.end(), reply.begin() + 4, reply.end());
        ASSERT_EQ(joined(radio.feed(kAck)), kAck);
    }
    radio.feed({0x45});
    EXPECT_EQ(collected, memoryAt(radio, 0x0010, 0x0400));
    EXPECT_TRUE(radio.idle());
    // Zero shows that the radio took every byte as part of a command and never fell out of step.
    EXPECT_EQ(radio.ignoredBytes(), 0u);
}

TEST(SimulatedRadioProtocol, LogRecordsEveryCommandInOrder) {
    SimulatedRadio radio;
    openSession(radio);
    radio.feed(kAck);
    radio.feed(readCommand(0x0010, 0x40));
    // Starts beyond the memory, so it gets no answer but is still logged, with false as its last
    // field.
    radio.feed(readCommand(0x0500, 0x40));
    radio.feed(writeCommand(0x0020, Bytes(16, 0)));
    radio.feed({0x45});
    // The first two entries come from openSession, which sends the handshake and the continue
    // byte.
    const std::vector<Command> expected = {
        {CommandKind::Handshake},
        {CommandKind::Continue},
        {CommandKind::Acknowledge},
        {CommandKind::Read, 0x0010, 0x40},
        {CommandKind::Read, 0x0500, 0x40, false},
        {CommandKind::Write, 0x0020, 0x10},
        {CommandKind::End},
    };
    EXPECT_EQ(radio.commandLog(), expected);
    radio.clearLog();
    EXPECT_TRUE(radio.commandLog().empty());
}

TEST(SimulatedRadioProtocol, IgnoredBytesAreCounted) {
    SimulatedRadio radio;
    radio.feed(text("xyRW-"));  // the two letters at once; "RW-" may still become a handshake
    EXPECT_EQ(radio.ignoredBytes(), 2u);
    radio.feed(text("X"));
    // The X breaks the match, so the three held bytes and the X itself count as ignored: 2 + 3 + 1
    // = 6.
    EXPECT_EQ(radio.ignoredBytes(), 6u);
    openSession(radio);
    radio.feed({0x00, 0x99});
    EXPECT_EQ(radio.ignoredBytes(), 8u);
}

TEST(SimulatedRadioProtocol, ResetDropsTheSessionAndAHalfCommand) {
    SimulatedRadio radio;
    openSession(radio);
    // A write header for 16 bytes followed by two of them, which leaves the radio waiting for 14
    // more.
    radio.feed({0x57, 0x01, 0x80, 0x10, 0x01, 0x02});
    radio.reset();
    EXPECT_TRUE(radio.idle());
    // Silence shows that the radio is idle. The byte is not acknowledged as it would be in a
    // session.
    EXPECT_EQ(joined(radio.feed(kAck)), Bytes{});
    openSession(radio);
    EXPECT_EQ(joined(radio.feed(kAck)), kAck);
    // The two data bytes that had arrived were dropped with the command, so no block counts as
    // written.
    EXPECT_TRUE(radio.writtenBlocks().empty());
}

}  // namespace
}  // namespace qm310::sim
