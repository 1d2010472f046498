/*
 * Encodes radio profiles into memory images and compares parts of the result with hex text.
 * EncodeImage gets either a fresh RadioProfile or one with a few members changed, and region cuts
 * out the bytes at a radio address and prints them with spaces, so an expected value reads like a
 * memory dump. freshImage holds the whole start-up image, while the later tests look only at the
 * places their change should reach. Image offset 0 is radio address 0x0010, and the last byte is
 * at 0x035F.
 */
#include <gtest/gtest.h>

#include <functional>

#include "image_test_support.h"
#include "model/memory_image.h"

namespace qm310::model {
namespace {

using testing::region;
using testing::repeatByte;

// Two frequencies of four bytes and two tones of two bytes are all FF. F8 F0 is what the encoder
// writes for list cells without an entry, so an empty channel is not simply sixteen times FF.
std::string emptyChannel() {
    return "FF FF FF FF FF FF FF FF FF FF FF FF F8 F0 FC FF";
}

// The whole image of a start-up profile, written out region by region.
std::string freshImage() {
    // The parts must be added in address order and without gaps, since a byte's address follows
    // only from its place in the string: 256 channel bytes from 0x0010 lead to 0x0110, and eight
    // more to 0x0118.
    std::string s;
    auto add = [&](const std::string& part) { s += (s.empty() ? "" : " ") + part; };
    for (int n = 0; n < 16; ++n)
        add(emptyChannel());
    add("00 01 00 01 01 01 00 00");                             // 0x0110 DTMF settings
    add(repeatByte("FF", 5));                                   // 0x0118
    add("0A 00 FF");                                            // 0x011D keys, fill
    add(repeatByte("FF", 10 + 5));                              // 0x0120 id code, fill
    // The second byte, at 0x0130, is the transmit time-out, held one above its list position: 0C
    // is position 11.
    add("01 0C 00 01 00 04 01 01 00 00 00 00 00 01 FF FF FF");  // 0x012F..0x013F
    add("31 " + repeatByte("FF", 15));                          // 0x0140 BOT
    add("32 " + repeatByte("FF", 15));                          // 0x0150 EOT
    add("00 01 01 01 01 00 00 00 00");                          // 0x0160 scan
    add(repeatByte("FF", 21));                                  // 0x0169
    add("00 00");                                               // 0x017E scan bitmap
    add("FF FF FF D0 FF FF FF FF 5C");                          // 0x0180 power levels
    add(repeatByte("FF", 47));                                  // 0x0189
    // The 33 at 0x01BD is the code of band 0. It is held a second time at 0x034C, so both places
    // must change together.
    add("47 54 38 36 32 33 F8 FF");                             // 0x01B8 model, band, constant
    add(repeatByte("FF", 16 + 48));                             // 0x01C0 password, fill
    // Each memory starts with its own number as an ASCII digit, 31 to 38. Building the byte as "3"
    // plus m works only while m is a single digit.
    for (int m = 1; m <= 8; ++m)
        add("3" + std::to_string(m) + " " + repeatByte("FF", 15));
    add(repeatByte("FF", 128 + 64));  // 0x0280 test frequencies, 0x0300 lines
    add("42 4B 44 4E 36 31 34 FF FF FF FF FF 33 FF FF FF");  // 0x0340
    add("32 38 31 37 34 30 33 39 " + repeatByte("88", 8));   // 0x0350
    return s;
}

TEST(EncodeImage, StartUpProfileGivesTheKnownImage) {
    const MemoryImage image = EncodeImage(RadioProfile{});
    ASSERT_EQ(image.size(), kImageSize);
    EXPECT_EQ(region(image, 0x0010, kImageSize), freshImage());
    // 848 bytes at two hex digits each, which pins the size as a plain number as well as through
    // kImageSize.
    EXPECT_EQ(bytesToHex(image).size(), 1696u);
}

TEST(EncodeImage, ChannelRecordAndScanBitmap) {
    RadioProfile p;
    ChannelRecord& c = p.channels[0];
    c.rxFrequency = "462.56250";
    c.txFrequency = "462.56250";
    c.rxTone = ToneCode::fromText("67.0");
    c.txTone = ToneCode::fromText("D023N");
    c.power = Power::High;
    c.busyLockout = BusyLockout::Off;
    c.bandwidth = Bandwidth::Wide;
    c.scanAdd = ScanAdd::Yes;

    ChannelRecord& last = p.channels[15];
    last.rxFrequency = "136.00000";
    last.txTone = ToneCode::fromText("D754I");
    last.rxTone = ToneCode::off();
    last.power = Power::Low;
    last.busyLockout = BusyLockout::Carrier;
    last.bandwidth = Bandwidth::Narrow;
    last.scanAdd = ScanAdd::Yes;

    // Channel 9 differs from channel 16 only in the scan entry, so its bit in the second bitmap
    // byte must stay clear: 80, not 81.
    p.channels[8] = last;
    p.channels[8].scanAdd = ScanAdd::No;

    const MemoryImage image = EncodeImage(p);
    // Frequencies are decimal digit pairs, lowest pair first: 462.56250 gives 50 62 25 46. Tones
    // are low byte first: 67.0 is 670 tenths, 0x029E, and D023N is octal 023, 0x13, with 0x28 in
    // the high byte.
    EXPECT_EQ(region(image, 0x0010, 16), "50 62 25 46 50 62 25 46 9E 02 13 28 F0 F0 FC FF");
    // The transmit frequency without entry and the receive tone that is off are both FF. D754I is
    // octal 754, 0x1EC, which together with 0xA800 for the inverted form makes 0xA9EC.
    EXPECT_EQ(region(image, 0x0100, 16), "00 00 60 13 FF FF FF FF FF FF EC A9 F8 C0 FC FF");
    EXPECT_EQ(region(image, 0x0020, 16), emptyChannel());
    EXPECT_EQ(region(image, 0x017E, 2), "01 80");  // channel 1 -> bit 0, channel 16 -> bit 7
}

TEST(EncodeImage, ListCellsLeftEmptyTakeTheSecondEntry) {
    RadioProfile p;
    p.channels[2].rxFrequency = "438.12500";  // a channel typed without its list cells
    const MemoryImage image = EncodeImage(p);
    // Offsets 12 and 13 of the record hold the list cells; they come out as in a channel that is
    // wholly empty.
    EXPECT_EQ(region(image, 0x0030 + 12, 2), "F8 F0");
    EXPECT_EQ(region(image, 0x017E, 1), "00");  // scan: only "yes" sets the bit
}

// One row of the settings table: set changes a fresh profile, and bytes is the expected hex text
// from address on. The number of bytes compared follows from that text, so a row can cover one
// byte or several.
struct OptionCase {
    const char* what;
    std::function<void(RadioProfile&)> set;
    std::uint16_t address;
    const char* bytes;
};

TEST(EncodeImage, SettingsWithTheirOwnForms) {
    const OptionCase cases[] = {
        {"first digit delay 500 ms",
         [](RadioProfile& p) { p.optionalFunctions.dtmfSettings.firstDigitDelayMs = 500; }, 0x0112,
         "32"},
        {"first digit delay 505 ms drops the fraction",
         [](RadioProfile& p) { p.optionalFunctions.dtmfSettings.firstDigitDelayMs = 505; }, 0x0112,
         "32"},
        {"first digit delay above one byte is clamped",
         [](RadioProfile& p) { p.optionalFunctions.dtmfSettings.firstDigitDelayMs = 5000; }, 0x0112,
         "FF"},
        {"group call 1 is the digit",
         [](RadioProfile& p) { p.optionalFunctions.dtmfSettings.groupCallCode = 1; }, 0x0116, "31"},
        {"group call 6",
         [](RadioProfile& p) { p.optionalFunctions.dtmfSettings.groupCallCode = 6; }, 0x0116, "36"},
        {"time-out without entry", [](RadioProfile& p) { p.functionSettings.txTimeout = -1; },
         0x0130, "00"},
        {"time-out 600 s", [](RadioProfile& p) { p.functionSettings.txTimeout = 39; }, 0x0130,
         "28"},
        {"duplicate off", [](RadioProfile& p) { p.optionalFunctions.duplicateEnable = 0; }, 0x013E,
         "FE"},
        {"revert time empty", [](RadioProfile& p) { p.optionalFunctions.revertTimeA = 0; }, 0x0162,
         "FF"},
        {"revert time 5.00 S", [](RadioProfile& p) { p.optionalFunctions.revertTimeB = 91; },
         0x0163, "5B"},
        {"priority channel 16", [](RadioProfile& p) { p.optionalFunctions.priorityChannel = 16; },
         0x0161, "10"},
        {"rx resume delay 300",
         [](RadioProfile& p) { p.optionalFunctions.scanRxResumeDelay = "300"; }, 0x0165, "2C 01"},
        {"tx resume delay 2.5 rounds to even",
         [](RadioProfile& p) { p.optionalFunctions.scanTxResumeDelay = "2.5"; }, 0x0167, "02 00"},
        {"resume delay above 16 bits is clamped",
         [](RadioProfile& p) { p.optionalFunctions.scanRxResumeDelay = "70000"; }, 0x0165, "FF FF"},
        {"resume delay that is not a number",
         [](RadioProfile& p) { p.optionalFunctions.scanRxResumeDelay = "abc"; }, 0x0165, "00 00"},
        {"option above one byte is clamped",
         [](RadioProfile& p) { p.functionSettings.squelchLevel = 300; }, 0x0134, "FF"},
        {"negative option is clamped", [](RadioProfile& p) { p.keyAssignments.pf2Function = -5; },
         0x011E, "00"},
        {"power levels",
         [](RadioProfile& p) {
             // The high level comes first in the struct and lands at 0x0183, the low level at
             // 0x0188; the four bytes between stay FF.
             p.powerCalibration = {255, 0};
         },
         0x0183, "FF FF FF FF FF 00"},
        {"band 136-174MHz in both places", [](RadioProfile& p) { p.band = 5; }, 0x01BD, "01"},
        {"voice prompt English", [](RadioProfile& p) { p.functionSettings.voicePrompt = 2; },
         0x012F, "02"},
        {"check boxes",
         [](RadioProfile& p) {
             p.functionSettings.cancelOperation = 1;
             p.functionSettings.voxInhibitOnReceive = 1;
         },
         0x0137, "01 01"},
        {"test frequency row 16",
         [](RadioProfile& p) {
             // A row takes eight bytes, receive before transmit, so row 16 starts at 0x0280 + 15 *
             // 8 = 0x02F8.
             p.testFrequencies[15] = {"462.56250", "136.00000"};
         },
         0x02F8, "50 62 25 46 00 00 60 13"},
    };
    for (const auto& c : cases) {
        // A new profile for each case keeps one setting from showing up in the next.
        RadioProfile p;
        c.set(p);
        const MemoryImage image = EncodeImage(p);
        ASSERT_EQ(image.size(), kImageSize) << c.what;
        const auto expected = testing::hexBytes(c.bytes);
        EXPECT_EQ(region(image, c.address, expected.size()), c.bytes) << c.what;
    }
    RadioProfile p;
    p.band = 5;
    EXPECT_EQ(region(EncodeImage(p), 0x034C, 1), "01");
}

TEST(EncodeImage, TextFieldsKeepTheirPlace) {
    RadioProfile p;
    // Spaces at both ends are dropped, but the inner one stays as 20.
    p.commPassword = "  pass 1  ";
    p.optionalFunctions.idCode = "ABC";
    p.optionalFunctions.dtmfMemories[7] = "0123456789ABCD*#";
    p.embeddedInfo.line1 = std::string(40, 'x');           // longer than its 32 positions
    // Each of the two characters is three bytes in UTF-8 yet becomes a single 3F, so the
    // replacement works by character and not by byte.
    p.embeddedInfo.line2 = "\xE4\xB8\xAD\xE6\x96\x87 ok";  // characters one byte cannot hold
    const MemoryImage image = EncodeImage(p);
    ASSERT_EQ(image.size(), kImageSize);
    EXPECT_EQ(region(image, 0x01C0, 16), "70 61 73 73 20 31 " + repeatByte("FF", 10));
    EXPECT_EQ(region(image, 0x0120, 11), "41 42 43 " + repeatByte("FF", 8));
    // In a DTMF memory the digit 0 is held as 3A, not as its ASCII code 30; the other characters
    // keep theirs.
    EXPECT_EQ(region(image, 0x0270, 16), "3A 31 32 33 34 35 36 37 38 39 41 42 43 44 2A 23");
    EXPECT_EQ(region(image, 0x0300, 32), repeatByte("78", 32));
    EXPECT_EQ(region(image, 0x0320, 6), "3F 3F 20 6F 6B FF");
    EXPECT_EQ(region(image, 0x0340, 7), "42 4B 44 4E 36 31 34");
}

TEST(EncodeImage, PasswordIsCutAtSixteenCharacters) {
    RadioProfile p;
    p.commPassword = "ABCDEFGHIJKLMNOPQRST";
    const MemoryImage image = EncodeImage(p);
    // The seventeenth byte lies past the field and must still be FF, which shows that the cut text
    // does not run on.
    EXPECT_EQ(region(image, 0x01C0, 17), "41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 FF");
}

}  // namespace
}  // namespace qm310::model
