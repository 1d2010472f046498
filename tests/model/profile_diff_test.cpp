// The field comparison: the path and the two values of each field that differs, and the check of
// a read-back image against a write, which looks only at the blocks that the write sent.
#include "model/profile_diff.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "model/image_layout.h"
#include "model/memory_image.h"

namespace qm310::model {
namespace {

// A value with a number carries no text. The third member is false here and true only for a tone
// that is off, which has neither number nor text and would otherwise equal an empty text.
FieldValue number(int n) {
    return {n, {}, false};
}
FieldValue text(std::string t) {
    return {std::nullopt, std::move(t), false};
}
// Stands for a member that has no entry yet, such as the power of a fresh channel.
FieldValue empty() {
    return {};
}

// One edit of a fresh profile, with the path it must be reported under and the values on both
// sides. Indexes in a path count from 0, so dtmfMemories[2] is the memory that starts out as "3".
struct Change {
    const char* path;
    std::function<void(RadioProfile&)> apply;
    FieldValue before;
    FieldValue after;
};

TEST(ProfileDiff, NamesEachChangedFieldWithBothValues) {
    // Five members are filled and the rest stay without entry, so the whole-channel comparison
    // further down must report exactly these five.
    ChannelRecord channel;
    channel.rxFrequency = "438.12500";
    channel.txFrequency = "438.12500";
    channel.rxTone = ToneCode::off();
    channel.txTone = ToneCode::fromText("D023N");
    channel.power = Power::High;
    const Change changes[] = {
        {"band", [](RadioProfile& p) { p.band = 3; }, number(0), number(3)},
        {"functionSettings.squelchLevel",
         [](RadioProfile& p) { p.functionSettings.squelchLevel = 9; }, number(4), number(9)},
        {"optionalFunctions.dtmfSettings.dtmfRate",
         [](RadioProfile& p) { p.optionalFunctions.dtmfSettings.dtmfRate = 2; }, number(0),
         number(2)},
        {"optionalFunctions.dtmfMemories[2]",
         [](RadioProfile& p) { p.optionalFunctions.dtmfMemories[2] = "123"; }, text("3"),
         text("123")},
        {"embeddedInfo.line2", [](RadioProfile& p) { p.embeddedInfo.line2 = "HELLO"; }, text(""),
         text("HELLO")},
        {"powerCalibration.lowPowerLevel",
         [](RadioProfile& p) { p.powerCalibration.lowPowerLevel = 90; }, number(92), number(90)},
        {"channels[3].power", [](RadioProfile& p) { p.channels[3].power = Power::Low; }, empty(),
         number(0)},
        {"channels[15].rxTone",
         [](RadioProfile& p) { p.channels[15].rxTone = ToneCode::off(); },
         empty(),
         {std::nullopt, "", true}},
        {"channels[0].txTone",
         [](RadioProfile& p) { p.channels[0].txTone = ToneCode::fromText("67.0"); }, empty(),
         text("67.0")},
        {"testFrequencies[15].txFrequency",
         [](RadioProfile& p) { p.testFrequencies[15].txFrequency = "400.00000"; }, text(""),
         text("400.00000")},
    };
    for (const Change& c : changes) {
        RadioProfile changed;
        c.apply(changed);
        const std::vector<FieldDifference> differences = diffProfiles(RadioProfile{}, changed);
        // Stops the test when the count is wrong, since the lines below read element 0. A count
        // above one would mean that the edit also shows up in another field.
        ASSERT_EQ(differences.size(), 1u) << c.path;
        EXPECT_EQ(fieldPath(differences[0].field), c.path);
        EXPECT_EQ(differences[0].before, c.before) << c.path;
        EXPECT_EQ(differences[0].after, c.after) << c.path;
    }
    // A whole channel: every member that differs, in the member order.
    RadioProfile filled;
    filled.channels[5] = channel;
    std::vector<std::string> paths;
    for (const FieldDifference& d : diffProfiles(RadioProfile{}, filled)) {
        paths.push_back(fieldPath(d.field));
    }
    // The order comes from the member list and not from the assignments above: the receive tone is
    // reported before the transmit frequency, although it was set after it.
    EXPECT_EQ(paths, (std::vector<std::string>{"channels[5].rxFrequency", "channels[5].rxTone",
                                               "channels[5].txFrequency", "channels[5].txTone",
                                               "channels[5].power"}));
    EXPECT_TRUE(diffProfiles(filled, filled).empty());
}

TEST(ProfileDiff, EveryStoredFieldOnceInTheOrderOfTheJsonForm) {
    const std::vector<FieldRef> fields = profileFields();
    std::set<std::string> paths;
    for (const FieldRef& f : fields) {
        // insert gives false in second for a path already in the set, so a field listed twice
        // fails here with its name.
        EXPECT_TRUE(paths.insert(fieldPath(f)).second) << fieldPath(f);
    }
    std::size_t settingFields = 0;
    for (const Setting& s : kSettings) {
        settingFields += s.elements;
    }
    // A setting with several elements counts once per element, as the DTMF memories do. Together
    // with the uniqueness check, the sum shows that no field is left out.
    EXPECT_EQ(fields.size(), settingFields + kChannelCount * kChannelMembers.size() +
                                 kTestFrequencyCount * kTestFrequencyMembers.size());
    EXPECT_EQ(fieldPath(fields[0]), "band");
    EXPECT_EQ(fieldPath(fields[1]), "commPassword");
    EXPECT_EQ(fieldPath(fields[2]), "channels[0].rxFrequency");
    // Band and password take indexes 0 and 1, then come the members of all channels, so the
    // function settings start right after that block.
    EXPECT_EQ(fieldPath(fields[2 + kChannelCount * kChannelMembers.size()]),
              "functionSettings.voicePrompt");
    EXPECT_EQ(fieldPath(fields.back()), "testFrequencies[15].txFrequency");
    // The password is marked as secret and the band is not, which lets code that prints
    // differences tell them apart.
    EXPECT_TRUE(fields[1].isSecret());
    EXPECT_FALSE(fields[0].isSecret());
}

// --- the check after a write ---------------------------------------------------------------

// What a radio gives back for a read: the image, then the memory past it.
std::vector<std::uint8_t> readBackOf(const MemoryImage& image) {
    std::vector<std::uint8_t> bytes = image;
    // Grows the 848 image bytes to 1024, so addresses up to 0x040F exist. Without this, the write
    // to 0x0380 in a later test would go past the end of the vector.
    bytes.resize(1024, 0xFF);
    return bytes;
}

// Gives a reference, so a test can change the byte in place. The address must lie from
// ImageAddress up to the end of the vector, because the index is not checked.
std::uint8_t& byteAt(std::vector<std::uint8_t>& bytes, std::uint16_t address) {
    return bytes[address - ImageAddress];
}

TEST(WriteCheck, AWrittenFieldReadBackWrongIsNamed) {
    RadioProfile profile;
    profile.functionSettings.voicePrompt = 2;
    const MemoryImage sent = EncodeImage(profile);
    std::vector<std::uint8_t> radio = readBackOf(sent);
    // The unchanged read-back must match first, although it is longer than the image sent;
    // otherwise the differences below could come from something else.
    EXPECT_TRUE(checkWrite(sent, radio, false).matches());

    // The report shows decoded values, not raw bytes: the byte 3 is skipped by the decoder, so the
    // field is reported as 1, the start-up value, and not as 3.
    byteAt(radio, 0x012F) ^= 0x01;  // voicePrompt 2 -> 3, out of range
    byteAt(radio, 0x0134) ^= 0x01;  // squelch level 4 -> 5
    const WriteCheck check = checkWrite(sent, radio, false);
    ASSERT_EQ(check.fields.size(), 2u);
    EXPECT_EQ(fieldPath(check.fields[0].field), "functionSettings.voicePrompt");
    EXPECT_EQ(check.fields[0].before, number(2));
    // A byte the decoder does not take back leaves the start-up value.
    EXPECT_EQ(check.fields[0].after, number(1));
    EXPECT_EQ(fieldPath(check.fields[1].field), "functionSettings.squelchLevel");
    EXPECT_EQ(check.fields[1].after, number(5));
    // Both changed bytes are already explained by a field, so they are not listed a second time by
    // address.
    EXPECT_TRUE(check.bytes.empty());
}

TEST(WriteCheck, OnlyTheBlocksTheWriteSentCount) {
    RadioProfile profile;
    const MemoryImage sent = EncodeImage(profile);
    std::vector<std::uint8_t> radio = readBackOf(sent);
    // The radio's own password, a test frequency and the memory past the image are not written.
    byteAt(radio, 0x01C0) = '7';
    // Each of these three bytes differs from what was sent, so a comparison over the whole
    // read-back would fail here.
    byteAt(radio, 0x0280) = 0x40;
    byteAt(radio, 0x0380) = 0x12;
    EXPECT_TRUE(checkWrite(sent, radio, false).matches());
    // The power calibration counts in a service write only.
    byteAt(radio, 0x0183) = 0x10;
    EXPECT_TRUE(checkWrite(sent, radio, false).matches());
    // The same read-back is judged again with only the last argument changed. Now 0xD0 against
    // 0x10 is reported as 208 and 16, while the password and the test frequency still stay out of
    // the fields.
    const WriteCheck service = checkWrite(sent, radio, true);
    ASSERT_EQ(service.fields.size(), 1u);
    EXPECT_EQ(fieldPath(service.fields[0].field), "powerCalibration.highPowerLevel");
    EXPECT_EQ(service.fields[0].before, number(208));
    EXPECT_EQ(service.fields[0].after, number(16));
}

TEST(WriteCheck, AByteThatNoFieldShowsIsListedByAddress) {
    const MemoryImage sent = EncodeImage(RadioProfile{});
    std::vector<std::uint8_t> radio = readBackOf(sent);
    byteAt(radio, 0x0118) = 0x00;  // fill between the DTMF settings and the keys
    const WriteCheck check = checkWrite(sent, radio, false);
    // The byte decodes into no field, so the profiles on both sides are equal. Only the byte list
    // shows the change, and matches has to take that list into account.
    EXPECT_TRUE(check.fields.empty());
    ASSERT_EQ(check.bytes.size(), 1u);
    EXPECT_EQ(check.bytes[0].address, 0x0118);
    EXPECT_EQ(check.bytes[0].sent, 0xFF);
    EXPECT_EQ(check.bytes[0].readBack, 0x00);
    EXPECT_FALSE(check.matches());
}

}  // namespace
}  // namespace qm310::model
