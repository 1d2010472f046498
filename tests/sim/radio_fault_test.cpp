// The faults of the simulated radio: each one breaks the session in its own way, and only that.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "radio_test_support.h"
#include "sim/simulated_radio.h"

namespace qm310::sim {
namespace {

// Looks for the text at any offset, so the check does not depend on where in an identification the
// model stands.
bool holdsModelText(const Bytes& bytes) {
    constexpr std::string_view model = "GT415";
    return std::search(bytes.begin(), bytes.end(), model.begin(), model.end()) != bytes.end();
}

TEST(SimulatedRadioFault, NoAnswerNeverAnswersButStillListens) {
    SimulatedRadio radio(countingImage(), {FaultKind::NoAnswer});
    EXPECT_TRUE(radio.feed(kHandshake).empty());
    EXPECT_TRUE(radio.feed({0x02}).empty());
    EXPECT_TRUE(radio.feed(kAck).empty());
    EXPECT_TRUE(radio.feed(readCommand(0x0010, 0x40)).empty());
    // Handshake, continue, acknowledgement and read are four entries: the radio still follows and
    // logs the session, and just its replies are held back.
    EXPECT_EQ(radio.commandLog().size(), 4u);
}

TEST(SimulatedRadioFault, BadIdIsEightBytesWithoutTheModelText) {
    SimulatedRadio radio(countingImage(), {FaultKind::BadId});
    ASSERT_EQ(joined(radio.feed(kHandshake)), kAck);
    const Bytes id = joined(radio.feed({0x02}));
    EXPECT_EQ(id.size(), 8u);
    EXPECT_FALSE(holdsModelText(id));
    // Proves the helper itself: it must find the text in the genuine identification, or the check
    // before it would pass for any bytes.
    EXPECT_TRUE(holdsModelText(kId));
}

TEST(SimulatedRadioFault, LongIdIsNineBytesAndNoEightOfThemFromTheStartPass) {
    SimulatedRadio radio(countingImage(), {FaultKind::LongId});
    ASSERT_EQ(joined(radio.feed(kHandshake)), kAck);
    const Bytes id = joined(radio.feed({0x02}));
    ASSERT_EQ(id.size(), 9u);
    // The five letters are in the nine bytes but not in the first eight, so the last letter has to
    // be the ninth byte.
    EXPECT_TRUE(holdsModelText(id));
    // However the line splits it, the program never holds exactly eight bytes with the model text.
    EXPECT_FALSE(holdsModelText(Bytes(id.begin(), id.begin() + 8)));
}

TEST(SimulatedRadioFault, WrongBlockNamesAnotherBlockWithItsData) {
    SimulatedRadio radio(countingImage(), {FaultKind::WrongBlock});
    openSession(radio);
    // The reply names and carries the block 0x40 further on: 0x0010 becomes 0x0050. For 0x03D0
    // that would be 0x0410, past the highest address, so it steps back to 0x0390. The step stays
    // 0x40 even for a read of 0x10 bytes, as 0x01C0 and 0x0200 show. Address and data agree with
    // each other, so the mistake shows just against the request.
    EXPECT_EQ(joined(radio.feed(readCommand(0x0010, 0x40))), readReply(radio, 0x0050, 0x40));
    EXPECT_EQ(joined(radio.feed(readCommand(0x03D0, 0x40))), readReply(radio, 0x0390, 0x40));
    EXPECT_EQ(joined(radio.feed(readCommand(0x01C0, 0x10))), readReply(radio, 0x0200, 0x10));
    // Writes are not its business.
    EXPECT_EQ(joined(radio.feed(writeCommand(0x0020, Bytes(16, 1)))), kAck);
}

TEST(SimulatedRadioFault, SplitSendsLongRepliesInPiecesAndChangesNoByte) {
    // A healthy radio with the same memory is the reference for the bytes, and the split one is
    // measured for its pieces.
    SimulatedRadio plain(countingImage());
    SimulatedRadio split(countingImage(), {FaultKind::Split});
    struct Exchange {
        Bytes send;
        std::vector<std::size_t> sizes;
    };
    // The sizes add up to the whole reply. A read of 0x40 bytes answers with 4 + 64 = 68 bytes,
    // which is 3 + 5 + 16 + 16 + 16 + 12; a read of 0x10 gives 20, which is 3 + 5 + 12. One-byte
    // acknowledgements cannot be split.
    const std::vector<Exchange> exchanges = {
        {kHandshake, {1}},
        {{0x02}, {3, 5}},
        {kAck, {1}},
        {readCommand(0x0010, 0x40), {3, 5, 16, 16, 16, 12}},
        {readCommand(0x01C0, 0x10), {3, 5, 12}},
        {writeCommand(0x0020, Bytes(16, 9)), {1}},
    };
    for (const Exchange& exchange : exchanges) {
        const std::vector<Bytes> pieces = split.feed(exchange.send);
        EXPECT_EQ(pieceSizes(pieces), exchange.sizes);
        // Both radios get the same commands in the same order, so they stay in the same phase of
        // the session.
        EXPECT_EQ(joined(pieces), joined(plain.feed(exchange.send)));
    }
}

TEST(SimulatedRadioFault, GarbageWithoutCountSpoilsTheHandshakeAcknowledgementOnce) {
    SimulatedRadio radio(countingImage(), {FaultKind::Garbage});
    // The stray byte comes in front of the right answer and does not replace it, so a reader that
    // takes one byte sees the wrong one.
    EXPECT_EQ(joined(radio.feed(kHandshake)), (Bytes{kStrayByte, 0x06}));
    EXPECT_EQ(joined(radio.feed({0x02})), kId);
    EXPECT_EQ(joined(radio.feed(kAck)), kAck);
    // The next session shows the fault again.
    radio.feed({0x45});
    EXPECT_EQ(joined(radio.feed(kHandshake)), (Bytes{kStrayByte, 0x06}));
}

TEST(SimulatedRadioFault, GarbageAfterNBlocksSpoilsTheReplyThatFollowsThem) {
    SimulatedRadio radio(countingImage(), {FaultKind::Garbage, 2});
    openSession(radio);
    // openSession() stops after the identification, so the test sends this acknowledgement itself.
    // No block has been served yet, and the answer is still clean.
    EXPECT_EQ(joined(radio.feed(kAck)), kAck);
    EXPECT_EQ(joined(radio.feed(readCommand(0x0010, 0x40))), readReply(radio, 0x0010, 0x40));
    EXPECT_EQ(joined(radio.feed(kAck)), kAck);
    EXPECT_EQ(joined(radio.feed(readCommand(0x0050, 0x40))), readReply(radio, 0x0050, 0x40));
    // Two blocks are served by now, so the next reply is spoilt, and here that is an
    // acknowledgement, not a block. The read after it is whole again.
    EXPECT_EQ(joined(radio.feed(kAck)), (Bytes{kStrayByte, 0x06}));
    EXPECT_EQ(joined(radio.feed(readCommand(0x0090, 0x40))), readReply(radio, 0x0090, 0x40));
}

TEST(SimulatedRadioFault, GarbageCountsAcknowledgedWritesToo) {
    SimulatedRadio radio(countingImage(), {FaultKind::Garbage, 1});
    openSession(radio);
    EXPECT_EQ(joined(radio.feed(kAck)), kAck);
    EXPECT_EQ(joined(radio.feed(writeCommand(0x0010, Bytes(16, 1)))), kAck);
    // The first write is the one block counted; its own acknowledgement is still right and the
    // stray byte waits for the next reply.
    EXPECT_EQ(joined(radio.feed(writeCommand(0x0020, Bytes(16, 2)))), (Bytes{kStrayByte, 0x06}));
}

TEST(SimulatedRadioFault, CorruptWriteStoresOneWrittenByteWrong) {
    SimulatedRadio radio(countingImage(), {FaultKind::CorruptWrite, 0, 0x0025});
    openSession(radio);
    EXPECT_EQ(joined(radio.feed(kAck)), kAck);
    // The block that holds the address: that byte alone is stored with its lowest bit flipped,
    // and the radio acknowledges as ever.
    EXPECT_EQ(joined(radio.feed(writeCommand(0x0010, Bytes(16, 0x40)))), kAck);
    EXPECT_EQ(joined(radio.feed(writeCommand(0x0020, Bytes(16, 0x40)))), kAck);
    Bytes expected(16, 0x40);
    // The address 0x0025 is the sixth byte of the block at 0x0020, hence index 5, and 0x40 with
    // its lowest bit flipped is 0x41.
    expected[5] = 0x41;
    EXPECT_EQ(memoryAt(radio, 0x0010, 16), Bytes(16, 0x40));
    EXPECT_EQ(memoryAt(radio, 0x0020, 16), expected);
    // Reads give back what it holds, the wrong byte included.
    EXPECT_EQ(joined(radio.feed(readCommand(0x0010, 0x40))), readReply(radio, 0x0010, 0x40));
    EXPECT_EQ(memoryAt(radio, 0x0025, 1), Bytes{0x41});
}

TEST(SimulatedRadioFault, SilentAfterNBlocksGoesDeafUntilTheEndCommand) {
    SimulatedRadio radio(countingImage(), {FaultKind::SilentAfter, 2});
    openSession(radio);
    EXPECT_EQ(joined(radio.feed(kAck)), kAck);
    // One write and one read make up the two blocks, so both kinds count towards the same limit.
    EXPECT_EQ(joined(radio.feed(writeCommand(0x0010, Bytes(16, 1)))), kAck);
    EXPECT_EQ(joined(radio.feed(readCommand(0x0010, 0x40))), readReply(radio, 0x0010, 0x40));
    EXPECT_TRUE(radio.feed(kAck).empty());
    EXPECT_TRUE(radio.feed(readCommand(0x0050, 0x40)).empty());
    EXPECT_TRUE(radio.feed(writeCommand(0x0020, Bytes(16, 2))).empty());
    const model::MemoryImage before = countingImage();
    // The image begins at radio address 0x0010, so address 0x0020 is offset 0x10 in it. The bytes
    // must still be the original ones: a deaf radio does not store what it fails to acknowledge.
    EXPECT_EQ(memoryAt(radio, 0x0020, 16), Bytes(before.begin() + 0x10, before.begin() + 0x20));
    EXPECT_EQ(radio.writtenBlocks(), std::vector<std::uint16_t>{0x0010});

    // The end command still reaches it, and the next session starts counting afresh.
    radio.feed({0x45});
    EXPECT_TRUE(radio.idle());
    openSession(radio);
    EXPECT_EQ(joined(radio.feed(kAck)), kAck);
}

TEST(SimulatedRadioFault, AckLoopAcknowledgesEveryContinueAndNeverIdentifies) {
    SimulatedRadio radio(countingImage(), {FaultKind::AckLoop});
    EXPECT_EQ(joined(radio.feed(kHandshake)), kAck);
    // Ten rounds stand for a loop without end: a caller that continues for as long as it is
    // acknowledged would never get out by itself.
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(joined(radio.feed({0x02})), kAck);
    }
    // Nothing but the loop: no data phase, and the end command leaves it idle.
    EXPECT_TRUE(radio.feed(readCommand(0x0010, 0x40)).empty());
    radio.feed({0x45});
    EXPECT_TRUE(radio.idle());
}

// Block 0x0030 is acknowledged twice: again when 0x0040 starts to come in, which the busy radio
// then drops whole; the command after it is served as usual.
TEST(SimulatedRadioFault, DoubleAckRepeatsTheAcknowledgementAndDropsTheNextCommand) {
    // The count is the number of blocks acknowledged normally before the one with the repeat: with
    // 2, the third write is that one.
    SimulatedRadio radio(countingImage(), {FaultKind::DoubleAck, 2});
    openSession(radio);
    EXPECT_EQ(joined(radio.feed(kAck)), kAck);
    for (std::uint16_t address : {0x0010, 0x0020, 0x0030}) {
        EXPECT_EQ(joined(radio.feed(writeCommand(address, Bytes(16, 1)))), kAck) << address;
    }
    const Bytes dropped = writeCommand(0x0040, Bytes(16, 2));
    // The first byte goes in alone to show when the repeat comes: as soon as a new command starts,
    // not after it is complete. The caller could mistake it for the answer to 0x0040.
    EXPECT_EQ(joined(radio.feed({dropped[0]})), kAck);
    EXPECT_TRUE(radio.feed(std::span(dropped).subspan(1)).empty());
    EXPECT_EQ(joined(radio.feed(writeCommand(0x0050, Bytes(16, 3)))), kAck);
    EXPECT_EQ(radio.writtenBlocks(), (std::vector<std::uint16_t>{0x0010, 0x0020, 0x0030, 0x0050}));
    // The dropped write is still logged, with its last field false. Entries 0 to 2 are handshake,
    // continue and acknowledgement, and 3 to 5 the three writes, so it is entry 6.
    EXPECT_EQ(radio.commandLog()[6], (Command{CommandKind::Write, 0x0040, 16, false}));
    const model::MemoryImage before = countingImage();
    EXPECT_EQ(memoryAt(radio, 0x0040, 16), Bytes(before.begin() + 0x30, before.begin() + 0x40));

    // Once a session: the next one starts counting afresh.
    radio.feed({0x45});
    openSession(radio);
    EXPECT_EQ(joined(radio.feed(kAck)), kAck);
    for (std::uint16_t address : {0x0010, 0x0020, 0x0030}) {
        EXPECT_EQ(joined(radio.feed(writeCommand(address, Bytes(16, 1)))), kAck) << address;
    }
    // This acknowledgement belongs to block 0x0030 and is no answer to the end command, whose
    // single byte merely sets it off.
    EXPECT_EQ(joined(radio.feed({0x45})), kAck) << "the repeat comes even before the end";
    EXPECT_TRUE(radio.idle()) << "a busy radio still takes the end command";
}

TEST(SimulatedRadioFault, SilentAfterZeroAnswersOnlyHandshakeAndIdentification) {
    SimulatedRadio radio(countingImage(), {FaultKind::SilentAfter, 0});
    openSession(radio);
    // With a count of 0 the limit is reached before any block, so even the acknowledgement that
    // follows the identification goes unanswered.
    EXPECT_TRUE(radio.feed(kAck).empty());
}

}  // namespace
}  // namespace qm310::sim
