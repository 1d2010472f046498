#include <gtest/gtest.h>

#include <functional>

#include "image_test_support.h"
#include "model/memory_image.h"

namespace qm310::model {
namespace {

using testing::poke;

// Encoding a default profile gives an image in which bytes that a test does not touch hold the
// defaults, so a result can be traced to the overwritten ones.
MemoryImage freshImage() {
    return EncodeImage(RadioProfile{});
}

// A setting byte: which values the decoder takes and which leave the field as it was.
struct RangeCase {
    const char* field;
    // The address as the radio counts it; the image starts at ImageAddress, so that is subtracted
    // to index the bytes.
    std::uint16_t address;
    std::function<int&(RadioProfile&)> get;
    std::vector<std::pair<std::uint8_t, int>> taken;  // byte -> value
    std::vector<std::uint8_t> refused;
};

TEST(DecodeImage, SettingsAreTakenOnlyInsideTheirRange) {
    // The return type is spelled out because a plain lambda would return a copy, and the
    // references handed on to the rows would then dangle.
    auto dtmf = [](RadioProfile& p) -> DtmfSettings& { return p.optionalFunctions.dtmfSettings; };
    // Not every byte is stored as it is. txTimeout is the byte less one, so 0 gives -1;
    // firstDigitDelayMs is ten times a byte from 10 to 100, so 0x32, which is 50, gives 500.
    // groupCallCode reads the digit characters 0x30 to 0x39 and takes 0x00 and 0xFF as 0.
    // duplicateEnable follows the lowest bit alone: 0xFE gives 0, 0x01 gives 1. The band comes
    // from single known codes, so 0x33 is taken and 0x34 refused.
    const RangeCase cases[] = {
        {"dtmfRate",
         0x0110,
         [&](RadioProfile& p) -> int& { return dtmf(p).dtmfRate; },
         {{0, 0}, {3, 3}},
         {4, 0xFF}},
        {"firstDigitTime",
         0x0111,
         [&](RadioProfile& p) -> int& { return dtmf(p).firstDigitTime; },
         {{3, 3}},
         {4}},
        {"firstDigitDelayMs",
         0x0112,
         [&](RadioProfile& p) -> int& { return dtmf(p).firstDigitDelayMs; },
         {{10, 100}, {0x32, 500}, {100, 1000}},
         {0, 9, 101, 0xFF}},
        {"starHashTone",
         0x0113,
         [&](RadioProfile& p) -> int& { return dtmf(p).starHashTone; },
         {{3, 3}},
         {4}},
        {"dKeySetting",
         0x0114,
         [&](RadioProfile& p) -> int& { return dtmf(p).dKeySetting; },
         {{16, 16}},
         {17}},
        {"dtmfSidetone",
         0x0115,
         [&](RadioProfile& p) -> int& { return dtmf(p).dtmfSidetone; },
         {{1, 1}},
         {2}},
        {"groupCallCode",
         0x0116,
         [&](RadioProfile& p) -> int& { return dtmf(p).groupCallCode; },
         {{0x00, 0}, {0xFF, 0}, {0x30, 0}, {0x36, 6}, {0x39, 9}},
         {0x01, 0x2F, 0x3A, 0x41}},
        {"autoResetTimer",
         0x0117,
         [&](RadioProfile& p) -> int& { return dtmf(p).autoResetTimer; },
         {{15, 15}},
         {16}},
        {"pf1Function",
         0x011D,
         [](RadioProfile& p) -> int& { return p.keyAssignments.pf1Function; },
         {{11, 11}},
         {12}},
        {"pf2Function",
         0x011E,
         [](RadioProfile& p) -> int& { return p.keyAssignments.pf2Function; },
         {{11, 11}},
         {12}},
        {"voicePrompt",
         0x012F,
         [](RadioProfile& p) -> int& { return p.functionSettings.voicePrompt; },
         {{2, 2}},
         {3}},
        {"txTimeout",
         0x0130,
         [](RadioProfile& p) -> int& { return p.functionSettings.txTimeout; },
         {{0, -1}, {1, 0}, {40, 39}},
         {41, 0xFF}},
        {"txTimeoutPreAlert",
         0x0131,
         [](RadioProfile& p) -> int& { return p.functionSettings.txTimeoutPreAlert; },
         {{10, 10}},
         {11}},
        {"pttIdMode",
         0x0132,
         [](RadioProfile& p) -> int& { return p.optionalFunctions.pttIdMode; },
         {{2, 2}},
         {3}},
        {"squelchLevel",
         0x0134,
         [](RadioProfile& p) -> int& { return p.functionSettings.squelchLevel; },
         {{9, 9}},
         {10}},
        {"batterySave",
         0x0135,
         [](RadioProfile& p) -> int& { return p.functionSettings.batterySave; },
         {{0, 0}},
         {2}},
        {"beep",
         0x0136,
         [](RadioProfile& p) -> int& { return p.functionSettings.beep; },
         {{0, 0}},
         {2}},
        {"cancelOperation",
         0x0137,
         [](RadioProfile& p) -> int& { return p.functionSettings.cancelOperation; },
         {{1, 1}},
         {2}},
        {"voxInhibitOnReceive",
         0x0138,
         [](RadioProfile& p) -> int& { return p.functionSettings.voxInhibitOnReceive; },
         {{1, 1}},
         {2}},
        {"voxEnable",
         0x0139,
         [](RadioProfile& p) -> int& { return p.functionSettings.voxEnable; },
         {{1, 1}},
         {2}},
        {"voxGain",
         0x013A,
         [](RadioProfile& p) -> int& { return p.functionSettings.voxGain; },
         {{10, 10}},
         {11}},
        {"voxDelay",
         0x013B,
         [](RadioProfile& p) -> int& { return p.functionSettings.voxDelay; },
         {{5, 5}},
         {6}},
        {"voxToneEnable",
         0x013C,
         [](RadioProfile& p) -> int& { return p.optionalFunctions.voxToneEnable; },
         {{0, 0}},
         {2}},
        {"duplicateEnable",
         0x013E,
         [](RadioProfile& p) -> int& { return p.optionalFunctions.duplicateEnable; },
         {{0xFE, 0}, {0xFF, 1}, {0x01, 1}, {0x00, 0}},
         {}},
        {"priorityMode",
         0x0160,
         [](RadioProfile& p) -> int& { return p.optionalFunctions.priorityMode; },
         {{2, 2}},
         {3}},
        {"priorityChannel",
         0x0161,
         [](RadioProfile& p) -> int& { return p.optionalFunctions.priorityChannel; },
         {{1, 1}, {16, 16}},
         {0, 17}},
        {"revertTimeA",
         0x0162,
         [](RadioProfile& p) -> int& { return p.optionalFunctions.revertTimeA; },
         {{0, 0}, {91, 91}},
         {92, 0xFF}},
        {"revertTimeB",
         0x0163,
         [](RadioProfile& p) -> int& { return p.optionalFunctions.revertTimeB; },
         {{91, 91}},
         {0xFF}},
        {"returnChannel",
         0x0164,
         [](RadioProfile& p) -> int& { return p.optionalFunctions.returnChannel; },
         {{3, 3}},
         {4}},
        {"highPowerLevel",
         0x0183,
         [](RadioProfile& p) -> int& { return p.powerCalibration.highPowerLevel; },
         {{0, 0}, {0xFF, 255}},
         {}},
        {"lowPowerLevel",
         0x0188,
         [](RadioProfile& p) -> int& { return p.powerCalibration.lowPowerLevel; },
         {{0, 0}, {0xFF, 255}},
         {}},
        {"band",
         0x01BD,
         [](RadioProfile& p) -> int& { return p.band; },
         {{0x01, 5}, {0x73, 6}, {0x33, 0}},
         {0x00, 0xFF, 0x34}},
    };
    // It has to differ from -1, which txTimeout takes for byte 0.
    constexpr int kSentinel = -77;  // a value no byte decodes to
    for (const auto& c : cases) {
        for (const auto& [byte, value] : c.taken) {
            MemoryImage image = freshImage();
            image[c.address - ImageAddress] = byte;
            RadioProfile p;
            // Planted before decoding so that a field still at its default cannot pass for one
            // that was written, as with a taken byte of 0.
            c.get(p) = kSentinel;
            DecodeImage(image, p);
            EXPECT_EQ(c.get(p), value) << c.field << " byte " << int(byte);
        }
        for (std::uint8_t byte : c.refused) {
            MemoryImage image = freshImage();
            image[c.address - ImageAddress] = byte;
            RadioProfile p;
            c.get(p) = kSentinel;
            DecodeImage(image, p);
            EXPECT_EQ(c.get(p), kSentinel) << c.field << " byte " << int(byte);
        }
    }
}

TEST(DecodeImage, ResumeDelaysBelow301) {
    MemoryImage image = freshImage();
    // Two words, low byte first: 2C 01 is 0x012C or 300, the receive delay, and 2D 01 is 301, the
    // transmit delay, one above the highest value taken.
    poke(image, 0x0165, "2C 01 2D 01");  // 300, 301
    RadioProfile p;
    p.optionalFunctions.scanTxResumeDelay = "kept";
    DecodeImage(image, p);
    EXPECT_EQ(p.optionalFunctions.scanRxResumeDelay, "300");
    EXPECT_EQ(p.optionalFunctions.scanTxResumeDelay, "kept");
    poke(image, 0x0165, "00 00");
    DecodeImage(image, p);
    EXPECT_EQ(p.optionalFunctions.scanRxResumeDelay, "0");
}

TEST(DecodeImage, ChannelRecord) {
    MemoryImage image = freshImage();
    poke(image, 0x0010, "50 62 25 46 50 62 25 46 9E 02 13 28 F0 F0 FC FF");
    poke(image, 0x0020, "00 25 81 43 FF FF FF FF FF FF 9E 02 F8 C0 00 00");  // receive only
    poke(image, 0x0030, "FF FF FF FF 50 62 25 46 9E 02 13 28 F0 F0 FC FF");  // no receive frequency
    poke(image, 0x017E, "05 00");  // channels 1 and 3 scanned
    RadioProfile p;
    p.listPositions[2] = {5, 6, 1, 1, 1, 1};
    p.listPositions[0].rxTone = 9;
    DecodeImage(image, p);

    const ChannelRecord& one = p.channels[0];
    EXPECT_EQ(one.rxFrequency.text(), "462.56250");
    EXPECT_EQ(one.txFrequency.text(), "462.56250");
    EXPECT_EQ(one.rxTone, ToneCode::fromText("67.0"));
    EXPECT_EQ(one.txTone, ToneCode::fromText("D023N"));
    EXPECT_EQ(one.power, Power::High);
    EXPECT_EQ(one.busyLockout, BusyLockout::Off);
    EXPECT_EQ(one.bandwidth, Bandwidth::Wide);
    EXPECT_EQ(one.scanAdd, ScanAdd::Yes);
    // Tones of the list keep their list place; the list columns take 0 or 1.
    EXPECT_EQ(p.listPositions[0], (ListPositions{1, 51, 1, 0, 1, 1}));

    const ChannelRecord& two = p.channels[1];
    EXPECT_EQ(two.rxFrequency.text(), "438.12500");
    EXPECT_EQ(two.txFrequency.text(), "");
    EXPECT_EQ(two.rxTone, ToneCode::off());
    EXPECT_EQ(two.txTone, ToneCode::fromText("67.0"));  // a tone beside an empty frequency
    EXPECT_EQ(two.power, Power::Low);
    EXPECT_EQ(two.busyLockout, BusyLockout::Carrier);
    EXPECT_EQ(two.bandwidth, Bandwidth::Narrow);
    EXPECT_EQ(two.scanAdd, ScanAdd::No);
    EXPECT_EQ(p.listPositions[1], (ListPositions{0, 1, 0, 1, 0, 0}));

    // No receive frequency: the whole row is empty whatever else the record holds, and the
    // row's list positions stay as they were.
    EXPECT_EQ(p.channels[2], ChannelRecord{});
    EXPECT_EQ(p.listPositions[2], (ListPositions{5, 6, 1, 1, 1, 1}));
}

TEST(DecodeImage, TonesOutsideTheListKeepThePosition) {
    MemoryImage image = freshImage();
    // 13 20 is the word 0x2013, read as D23N, which the list lacks as it holds D023N, so the place
    // 7 stays. FF FF is off, a list entry at place 0, so the 8 is replaced.
    poke(image, 0x0010, "00 25 81 43 00 25 81 43 13 20 FF FF F0 F0 FC FF");
    RadioProfile p;
    p.listPositions[0].rxTone = 7;
    p.listPositions[0].txTone = 8;
    DecodeImage(image, p);
    EXPECT_EQ(p.channels[0].rxTone, ToneCode::fromText("D23N"));
    EXPECT_EQ(p.channels[0].txTone, ToneCode::off());
    EXPECT_EQ(p.listPositions[0].rxTone, 7);
    EXPECT_EQ(p.listPositions[0].txTone, 0);
}

TEST(DecodeImage, TextsAreRebuiltFromTheImage) {
    MemoryImage image = freshImage();
    poke(image, 0x0120, "41 42 43");     // id code of three characters
    poke(image, 0x0140, "FF 39 FF 38");  // empty positions anywhere are skipped
    poke(image, 0x01C0, "70 61 73 73");
    poke(image, 0x0200, "31 3A 32 34");  // DTMF memory 1: "1024"
    poke(image, 0x0210, "FF FF");        // memory 2 becomes "" (was "2")
    poke(image, 0x0300, "E9 74 E9");
    RadioProfile p;
    // The image holds the default text "2" for this field, so the old one must give way.
    p.optionalFunctions.eotCode = "old";
    DecodeImage(image, p);
    EXPECT_EQ(p.optionalFunctions.idCode, "ABC");
    EXPECT_EQ(p.optionalFunctions.botCode, "98");
    EXPECT_EQ(p.optionalFunctions.eotCode, "2");
    EXPECT_EQ(p.commPassword, "pass");
    EXPECT_EQ(p.optionalFunctions.dtmfMemories[0], "1024");
    EXPECT_EQ(p.optionalFunctions.dtmfMemories[1], "");
    EXPECT_EQ(p.embeddedInfo.line1, "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(p.embeddedInfo.line2, "");
}

TEST(DecodeImage, TestFrequencies) {
    MemoryImage image = freshImage();
    poke(image, 0x0280, "50 62 25 46 FF FF FF FF");
    poke(image, 0x02F8, "00 00 00 00 00 00 60 13");
    RadioProfile p;
    // Pairs take 8 bytes each from 0x0280, so 0x02F8 is the sixteenth, index 15. Pair 2 is empty
    // in the image and must clear these values; four zero bytes are a frequency, 000.00000, and
    // not empty.
    p.testFrequencies[1] = {"400.00000", "400.00000"};
    DecodeImage(image, p);
    EXPECT_EQ(p.testFrequencies[0], (TestFrequencyPair{"462.56250", ""}));
    EXPECT_EQ(p.testFrequencies[1], (TestFrequencyPair{}));
    EXPECT_EQ(p.testFrequencies[15], (TestFrequencyPair{"000.00000", "136.00000"}));
}

TEST(DecodeImage, ShortInputReadsMissingBytesAsFF) {
    RadioProfile p;
    p.channels[0].rxFrequency = "438.12500";
    p.functionSettings.squelchLevel = 7;
    p.optionalFunctions.dtmfSettings.groupCallCode = 3;
    const MemoryImage image = EncodeImage(p);

    RadioProfile q = p;
    DecodeImage(std::span(image).first(16), q);  // channel 1 only
    EXPECT_EQ(q.channels[0].rxFrequency.text(), "438.12500");
    EXPECT_EQ(q.functionSettings.squelchLevel, 7);                 // 0xFF is out of range
    EXPECT_EQ(q.optionalFunctions.dtmfSettings.groupCallCode, 0);  // 0xFF means off
    EXPECT_EQ(q.powerCalibration.highPowerLevel, 255);             // always taken
    EXPECT_EQ(q.optionalFunctions.botCode, "");

    RadioProfile empty;
    DecodeImage({}, empty);
    EXPECT_TRUE(empty.channels[0].isEmpty());
}

TEST(DecodeImage, NothingAfter0x033FIsRead) {
    MemoryImage image = freshImage();
    // Makes the image reach past 0x033F, so that there is something to read beyond the end and the
    // byte at 0x034C exists.
    image.resize(1024, 0x00);
    // The five bytes end at 0x01BC, just before the band byte at 0x01BD, which keeps its default.
    poke(image, 0x01B8, "00 00 00 00 00");  // model identifier: not examined
    poke(image, 0x034C, "01");              // second band code: not read
    RadioProfile p;
    DecodeImage(image, p);
    RadioProfile expected;
    // An empty resume delay is held as 0 seconds and reads back as "0".
    expected.optionalFunctions.scanRxResumeDelay = "0";
    expected.optionalFunctions.scanTxResumeDelay = "0";
    // Comparing whole profiles catches a stray read in any field, not only in the ones poked.
    EXPECT_EQ(p, expected);
}

}  // namespace
}  // namespace qm310::model
