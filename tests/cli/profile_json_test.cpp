// The profile's JSON form: round trips, the start-up values of missing members, every refusal
// with its path and message, and the odd values a radio image can give.
#include "cli/profile_json.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "cli/profile_generator.h"
#include "model/memory_image.h"
#include "model/profile_diff.h"

namespace qm310::cli {
namespace {

using nlohmann::json;
using Json = nlohmann::ordered_json;
using test::withoutListPositions;

// The JSON of the start-up profile with some members replaced, addressed by JSON pointers.
using Patches = std::vector<std::pair<std::string, json>>;
// Patches are applied in order, so a later one can overwrite what an earlier one set. The
// non-const operator[] with a pointer creates what it doesn't find. That is how the refusal cases
// add unknown members and how "/channels/16" grows the 16 channels to 17.
json startUpWith(const Patches& patches) {
    // The export returns an ordered_json, and converting it to the plain json type drops the
    // export order, because plain json sorts its keys. Documents built here therefore don't depend
    // on member order.
    json j = json(profileToJson(model::RadioProfile{}));
    for (const auto& [pointer, value] : patches) {
        j[json::json_pointer(pointer)] = value;
    }
    return j;
}

TEST(ProfileJson, GeneratedProfilesSurviveTheJsonText) {
    test::ProfileGenerator generator(20240611);
    for (int i = 0; i < 200; ++i) {
        const model::RadioProfile profile = generator.profile();
        // The round trip goes through text rather than a json object, so writing and parsing the
        // text are exercised as well as the conversion of members. Raw rules are used because they
        // take values that a radio can hold but the window's rules refuse.
        const JsonReadResult read = profileFromJsonText(profileJsonText(profile), ImportRules::Raw);
        ASSERT_TRUE(read.ok) << read.error << "\n" << profileJsonText(profile);
        // What withoutListPositions drops is not expected to survive the JSON text, so it is taken
        // out of the expected side before comparing.
        EXPECT_EQ(read.profile, withoutListPositions(profile)) << profileJsonText(profile);
    }
}

// Whatever a radio image holds decodes to JSON that import takes back unchanged.
TEST(ProfileJson, EveryDecodedImageIsAccepted) {
    test::ProfileGenerator generator(7);
    for (int i = 0; i < 400; ++i) {
        const model::MemoryImage image = generator.image();
        model::RadioProfile decoded;
        model::DecodeImage(image, decoded);
        const JsonReadResult read = profileFromJsonText(profileJsonText(decoded), ImportRules::Raw);
        // ASSERT ends the test here, since a refused read returns the start-up profile and the
        // comparison below would only add noise. The image is printed in hex so that the failing
        // input can be rebuilt without rerunning the generator.
        ASSERT_TRUE(read.ok) << read.error << "\nimage " << model::bytesToHex(image);
        EXPECT_EQ(read.profile, withoutListPositions(decoded));
    }
}

TEST(ProfileJson, ExportThenImportGivesTheSameImage) {
    test::ProfileGenerator generator(99);
    for (int i = 0; i < 100; ++i) {
        model::RadioProfile profile = generator.profile();
        // A revert time of 0 is stored as 0xFF, which the radio does not give back as 0.
        profile.optionalFunctions.revertTimeA = generator.between(1, 91);
        profile.optionalFunctions.revertTimeB = generator.between(1, 91);
        // This image is the reference. It is decoded, written as text, read back and encoded
        // again, so a value that changes anywhere along that path shows up as a differing byte.
        const model::MemoryImage image = model::EncodeImage(profile);
        model::RadioProfile decoded;
        model::DecodeImage(image, decoded);
        const JsonReadResult read = profileFromJsonText(profileJsonText(decoded), ImportRules::Raw);
        ASSERT_TRUE(read.ok) << read.error;
        // Images are compared rather than profiles, so a difference counts here exactly when it
        // changes what would be stored in the radio. As hex strings, they give a readable failure
        // message.
        EXPECT_EQ(model::bytesToHex(model::EncodeImage(read.profile)), model::bytesToHex(image));
    }
}

// Every leaf of the JSON form with its path, in the order export writes them.
void flatten(const Json& value, const std::string& path,
             std::vector<std::pair<std::string, Json>>& leaves) {
    // Recursion extends the path on the way down: a member adds "." and its key, except at the
    // root where the path is still empty, and an array element adds its index. Channel 3's power
    // ends up as "channels[3].power". An empty object or array yields no leaf. The ordered Json
    // type is needed because plain json would visit members alphabetically.
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            flatten(member, path.empty() ? key : path + "." + key, leaves);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            flatten(value[i], path + "[" + std::to_string(i) + "]", leaves);
        }
    } else {
        leaves.emplace_back(path, value);
    }
}

// The field comparison finds exactly the leaves of the JSON form that differ, in its order and
// with its values.
TEST(ProfileJson, TheFieldComparisonFollowsTheJsonForm) {
    test::ProfileGenerator generator(4711);
    for (int round = 0; round < 50; ++round) {
        const model::RadioProfile a = generator.profile();
        const model::RadioProfile b = generator.profile();
        std::vector<std::pair<std::string, Json>> leavesA;
        std::vector<std::pair<std::string, Json>> leavesB;
        flatten(profileToJson(a), "", leavesA);
        flatten(profileToJson(b), "", leavesB);
        // The loop below reads both lists with the same index, so they must be equally long. It
        // also takes the path from the first list alone, relying on export writing the same
        // members in the same order whatever the profile holds.
        ASSERT_EQ(leavesA.size(), leavesB.size());
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < leavesA.size(); ++i) {
            if (leavesA[i].second != leavesB[i].second) {
                expected.push_back(leavesA[i].first + ": " + leavesA[i].second.dump() + " -> " +
                                   leavesB[i].second.dump());
            }
        }
        std::vector<std::string> found;
        // Differences are rendered as "path: before -> after", the same shape as the expected
        // lines, with fieldJson supplying the values in their JSON form. A field added to the JSON
        // form but not to the comparison, or the reverse, fails here as soon as the two random
        // profiles differ in it.
        for (const model::FieldDifference& d : model::diffProfiles(a, b)) {
            found.push_back(model::fieldPath(d.field) + ": " + fieldJson(d.field, d.before).dump() +
                            " -> " + fieldJson(d.field, d.after).dump());
        }
        // Comparing whole vectors catches a missing difference, an extra one and one reported out
        // of order.
        EXPECT_EQ(found, expected) << "round " << round;
    }
}

TEST(ProfileJson, ExportWritesEveryMemberInTheProfilesOrder) {
    // The type has to stay ordered_json for this test: assigned to plain json, the keys would come
    // back sorted and the order check below would say nothing about export.
    const nlohmann::ordered_json j = profileToJson(model::RadioProfile{});
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "band", "commPassword", "channels", "functionSettings", "optionalFunctions",
                        "keyAssignments", "embeddedInfo", "powerCalibration", "testFrequencies"}));
    // These counts pin the size of the form. A member added to the profile's JSON needs its count
    // raised here, and its name then also appears in the "expected one of" messages of the refusal
    // tests.
    EXPECT_EQ(j["channels"].size(), 16u);
    EXPECT_EQ(j["channels"][0].size(), 8u);
    EXPECT_EQ(j["functionSettings"].size(), 11u);
    EXPECT_EQ(j["optionalFunctions"].size(), 15u);
    EXPECT_EQ(j["optionalFunctions"]["dtmfSettings"].size(), 8u);
    EXPECT_EQ(json(j["optionalFunctions"]["dtmfMemories"]),
              json({"1", "2", "3", "4", "5", "6", "7", "8"}));
    // Both sides are plain json, so these comparisons ignore member order. The nested braces
    // become an object because each inner pair starts with a string; a list of plain strings, as
    // for dtmfMemories above, becomes an array.
    EXPECT_EQ(json(j["keyAssignments"]), json({{"pf1Function", 10}, {"pf2Function", 0}}));
    EXPECT_EQ(json(j["powerCalibration"]), json({{"highPowerLevel", 208}, {"lowPowerLevel", 92}}));
    EXPECT_EQ(j["testFrequencies"].size(), 16u);
    EXPECT_EQ(j["functionSettings"]["txTimeout"], 11);
}

TEST(ProfileJson, ChannelCellsUseTheirWords) {
    model::RadioProfile p;
    // The values follow the channel's member order, receive side before transmit side. A tone that
    // is off and a transmit frequency that is empty are put side by side because they are exported
    // differently: the first as the word "off", the second as "".
    p.channels[2] = {"462.56250",
                     model::ToneCode::off(),
                     "",
                     model::ToneCode::fromText("D754I"),
                     model::Power::Low,
                     model::BusyLockout::Carrier,
                     model::Bandwidth::Narrow,
                     model::ScanAdd::No};
    EXPECT_EQ(json(profileToJson(p)["channels"][2]), json({{"rxFrequency", "462.56250"},
                                                           {"rxTone", "off"},
                                                           {"txFrequency", ""},
                                                           {"txTone", "D754I"},
                                                           {"power", "low"},
                                                           {"busyLockout", "carrier"},
                                                           {"bandwidth", "narrow"},
                                                           {"scanAdd", "no"}}));
}

TEST(ProfileJson, MissingMembersKeepTheStartUpValues) {
    // Absence is not an error at any level: a document without a single member is accepted, even
    // under the stricter window rules, and gives exactly the start-up profile.
    const JsonReadResult empty = profileFromJsonText("{}", ImportRules::Window);
    ASSERT_TRUE(empty.ok) << empty.error;
    EXPECT_EQ(empty.profile, model::RadioProfile{});

    // An empty nested object counts like an absent one. Here dtmfSettings is present without
    // members and keeps its start-up values, so beep is the one field that changes.
    const JsonReadResult some = profileFromJsonText(
        R"({"functionSettings": {"beep": 0}, "optionalFunctions": {"dtmfSettings": {}}})",
        ImportRules::Window);
    ASSERT_TRUE(some.ok) << some.error;
    model::RadioProfile expected;
    expected.functionSettings.beep = 0;
    EXPECT_EQ(some.profile, expected);

    // Shorter arrays fill from the first element; the rest keep their start-up values. A channel
    // with a receive frequency takes a new channel's values for the members it leaves out.
    for (ImportRules rules : {ImportRules::Window, ImportRules::Raw}) {
        // The empty object leaves channel 0 as it was, the empty testFrequencies array clears
        // nothing, and channel 1 names just its two frequencies. Both rule sets must give the same
        // result, so filling in left-out members does not depend on how strictly values are
        // checked.
        const JsonReadResult shorter = profileFromJsonText(
            R"({"channels": [{}, {"rxFrequency": "438.12500", "txFrequency": "438.10000"}],
                "optionalFunctions": {"dtmfMemories": ["9"]}, "testFrequencies": []})",
            rules);
        ASSERT_TRUE(shorter.ok) << shorter.error;
        model::RadioProfile expectedShorter;
        // The six members left out become "off" tones, high power, no lockout, wide bandwidth and
        // scan "yes". Keeping the start-up values instead would leave a filled channel with empty
        // members, which the window's rules refuse when they are written out as "".
        expectedShorter.channels[1] = {"438.12500",
                                       model::ToneCode::off(),
                                       "438.10000",
                                       model::ToneCode::off(),
                                       model::Power::High,
                                       model::BusyLockout::Off,
                                       model::Bandwidth::Wide,
                                       model::ScanAdd::Yes};
        // The start-up memories are "1" to "8", so a one-element list gives "9", "2", "3" and so
        // on up to "8": elements are matched by position and the tail is not cleared.
        expectedShorter.optionalFunctions.dtmfMemories[0] = "9";
        EXPECT_EQ(shorter.profile, expectedShorter);
    }
}

TEST(ProfileJson, OddValuesFromARadioAreAccepted) {
    // Several tones sit right beside the refused ranges: 819.1 and 1228.8 around the first, 4095.9
    // and 4505.6 around the second, and 6553.4 at the top. Both the 16-character password and the
    // 16-character memory fill their fields exactly. The idCode needs the explicit length 5
    // because its first byte is zero and would otherwise end the string; those five bytes are four
    // characters.
    const std::vector<std::pair<std::string, json>> cases{
        {"/channels/0/rxFrequency", "4A2.56250"},
        {"/channels/0/txFrequency", "FFF.FFFFE"},
        {"/channels/0/rxTone", "D23N"},
        {"/channels/0/rxTone", "D0I"},
        {"/channels/0/rxTone", ".5"},
        {"/channels/0/rxTone", "1228.8"},
        {"/channels/0/rxTone", "819.1"},
        {"/channels/0/rxTone", "6553.4"},
        {"/channels/0/rxTone", "4505.6"},
        {"/channels/0/txTone", "4095.9"},
        {"/channels/0/rxTone", "0.0"},
        {"/testFrequencies/15/txFrequency", "999.9999F"},
        {"/optionalFunctions/scanRxResumeDelay", "300.5"},  // rounds to the even 300
        {"/optionalFunctions/scanTxResumeDelay", "007"},
        {"/optionalFunctions/idCode", std::string("\x00\x01 \xC3\xBE", 5)},  // U+0000, U+00FE
        {"/optionalFunctions/dtmfMemories/7", "0123456789ABCD*#"},
        {"/commPassword", "a b c d e f g hx"},
        // A radio may hold spaces around its password; the profile keeps them as read.
        {"/commPassword", " 1234 "},
        {"/embeddedInfo/line2", std::string(32, 'x')},
        {"/functionSettings/txTimeout", -1},
        {"/optionalFunctions/dtmfSettings/firstDigitDelayMs", 0},
        {"/optionalFunctions/dtmfSettings/firstDigitDelayMs", 1000},
        {"/optionalFunctions/dtmfSettings/groupCallCode", 9},
        {"/powerCalibration/highPowerLevel", 255},
    };
    for (const auto& [pointer, value] : cases) {
        // A channel with an empty rxFrequency may hold nothing else, so channel 0 gets its
        // frequencies before the case is applied. The case comes last so that it can replace one
        // of them.
        const json j = startUpWith({{"/channels/0/rxFrequency", "438.12500"},
                                    {"/channels/0/txFrequency", "438.12500"},
                                    {pointer, value}});
        const JsonReadResult read = profileFromJson(j, ImportRules::Raw);
        ASSERT_TRUE(read.ok) << pointer << " = " << value.dump() << ": " << read.error;
        // The value must come back exactly as given, not in a tidied form: "007" keeps its zeros,
        // "D23N" is not padded to three digits, and "300.5" keeps its fraction although it is
        // rounded to check the range.
        EXPECT_EQ(json(profileToJson(read.profile))[json::json_pointer(pointer)], value) << pointer;
    }
}

// One refused document: the patches spoil a start-up profile and the error is the complete
// expected message. Patches use JSON pointers such as "/channels/3/rxTone", while messages name
// the same place as "channels[3].rxTone".
struct Refusal {
    Patches patches;
    std::string error;
};

// These texts are appended to a path and compared for equality, so changing the wording of a
// message means changing it here as well.
const std::string kFrequencyForm =
    "expected \"\" or a frequency ddd.ddddd (9 characters, each d 0-9 or A-F), e.g. \"438.12500\"";
const std::string kToneForms =
    "expected \"\", \"off\", a CTCSS tone such as \"67.0\" or a DCS code such as \"D023N\" or "
    "\"D754I\"";
// The digits are octal, so "D028N" is refused for its 8, while "D23N" and "D0I" are accepted under
// the raw rules with fewer than three digits.
const std::string kDcsForm =
    "expected a DCS code: \"D\", 1 to 3 octal digits and \"N\" or \"I\", e.g. \"D023N\"";
const std::string kCtcssRange =
    "expected a CTCSS tone of 0.0..6553.4 Hz other than 819.2..1228.7 and 4096.0..4505.5 (the "
    "radio reads those back as DCS codes), written as digits, a point and one digit, e.g. \"67.0\"";
// Rounding comes before the range check. "300.5" goes to the even 300 and is accepted, whereas
// "300.6" becomes 301 and is refused.
const std::string kDelayForm =
    "expected \"\" or whole seconds 0..300 as digits (a decimal fraction is rounded), e.g. \"5\"";
const std::string kEmptyChannel =
    "expected \"\" because rxFrequency is \"\" (an empty channel holds nothing else)";
// Cases about another member of channel 3 start from this patch. Without a receive frequency the
// channel would count as empty, and the message would be kEmptyChannel instead of the one under
// test.
const Patches kChannel3{{"/channels/3/rxFrequency", "438.12500"}};
// Works on a copy, so the shared kChannel3 stays as it is for the next case, and the receive
// frequency is set before the member under test.
Patches channel3With(std::string member, json value) {
    Patches p = kChannel3;
    p.emplace_back("/channels/3/" + member, std::move(value));
    return p;
}

TEST(ProfileJson, RefusalsNameThePathAndWhatIsAccepted) {
    // Some inputs are chosen for how a careless check would treat them. 1.0 is whole but not an
    // integer type, 4294967296 is 2^32 and would become 0 if cut to 32 bits, and the twenty-digit
    // tone does not fit in 64 bits. Character positions count from 1 and by code point, so the
    // three-byte U+4E2D after "2" is character 2. A member name with a line break is quoted and
    // escaped, which keeps the message on one line.
    const std::vector<Refusal> cases{
        // Structure.
        {{{"/colour", "red"}},
         "colour: unknown member (expected one of band, commPassword, channels, functionSettings, "
         "optionalFunctions, keyAssignments, embeddedInfo, powerCalibration, testFrequencies)"},
        {{{"/functionSettings/be\nep", 1}},
         "functionSettings.\"be\\nep\": unknown member (expected one of voicePrompt, txTimeout, "
         "txTimeoutPreAlert, squelchLevel, batterySave, beep, cancelOperation, "
         "voxInhibitOnReceive, voxEnable, voxGain, voxDelay)"},
        {{{"/channels/16", json::object()}}, "channels: expected an array of at most 16 channels"},
        {{{"/channels", json::object()}}, "channels: expected an array of at most 16 channels"},
        {{{"/channels/5", "empty"}},
         "channels[5]: expected an object with the members rxFrequency, rxTone, txFrequency, "
         "txTone, power, busyLockout, bandwidth, scanAdd"},
        {{{"/channels/15/rxFreq", ""}},
         "channels[15].rxFreq: unknown member (expected one of rxFrequency, rxTone, txFrequency, "
         "txTone, power, busyLockout, bandwidth, scanAdd)"},
        {{{"/testFrequencies", "none"}},
         "testFrequencies: expected an array of at most 16 objects with rxFrequency and "
         "txFrequency"},
        {{{"/optionalFunctions/dtmfMemories/8", "9"}},
         "optionalFunctions.dtmfMemories: expected an array of at most 8 texts"},
        {{{"/optionalFunctions/dtmfSettings/speed", 1}},
         "optionalFunctions.dtmfSettings.speed: unknown member (expected one of dtmfRate, "
         "firstDigitTime, firstDigitDelayMs, starHashTone, dKeySetting, dtmfSidetone, "
         "groupCallCode, autoResetTimer)"},
        {{{"/keyAssignments", 3}},
         "keyAssignments: expected an object with the members pf1Function, pf2Function"},
        // Integers: type and range.
        {{{"/band", 7}}, "band: expected an integer 0..6"},
        {{{"/band", -1}}, "band: expected an integer 0..6"},
        {{{"/band", 1.0}}, "band: expected an integer 0..6"},
        {{{"/band", "1"}}, "band: expected an integer 0..6"},
        {{{"/band", true}}, "band: expected an integer 0..6"},
        {{{"/band", 4294967296ULL}}, "band: expected an integer 0..6"},
        {{{"/functionSettings/txTimeout", -2}},
         "functionSettings.txTimeout: expected an integer -1..39"},
        {{{"/functionSettings/txTimeout", 40}},
         "functionSettings.txTimeout: expected an integer -1..39"},
        {{{"/functionSettings/voxDelay", 6}},
         "functionSettings.voxDelay: expected an integer 0..5"},
        {{{"/functionSettings/voxGain", 11}},
         "functionSettings.voxGain: expected an integer 0..10"},
        {{{"/optionalFunctions/priorityChannel", 0}},
         "optionalFunctions.priorityChannel: expected an integer 1..16"},
        {{{"/optionalFunctions/revertTimeB", 92}},
         "optionalFunctions.revertTimeB: expected an integer 0..91"},
        {{{"/optionalFunctions/dtmfSettings/firstDigitDelayMs", 105}},
         "optionalFunctions.dtmfSettings.firstDigitDelayMs: expected 0 or an integer 100..1000 in "
         "steps of 10"},
        {{{"/optionalFunctions/dtmfSettings/firstDigitDelayMs", 90}},
         "optionalFunctions.dtmfSettings.firstDigitDelayMs: expected 0 or an integer 100..1000 in "
         "steps of 10"},
        {{{"/optionalFunctions/dtmfSettings/dKeySetting", 17}},
         "optionalFunctions.dtmfSettings.dKeySetting: expected an integer 0..16"},
        {{{"/optionalFunctions/dtmfSettings/groupCallCode", 10}},
         "optionalFunctions.dtmfSettings.groupCallCode: expected an integer 0..9"},
        {{{"/keyAssignments/pf2Function", 12}},
         "keyAssignments.pf2Function: expected an integer 0..11"},
        {{{"/powerCalibration/lowPowerLevel", 256}},
         "powerCalibration.lowPowerLevel: expected an integer 0..255"},
        // Frequencies.
        {{{"/channels/3/rxFrequency", "438.1250"}}, "channels[3].rxFrequency: " + kFrequencyForm},
        {{{"/channels/3/rxFrequency", "438,12500"}}, "channels[3].rxFrequency: " + kFrequencyForm},
        {{{"/channels/3/rxFrequency", "4a2.56250"}}, "channels[3].rxFrequency: " + kFrequencyForm},
        {{{"/channels/3/rxFrequency", 438.125}},
         "channels[3].rxFrequency: expected a frequency such as \"438.12500\" or \"\" in double "
         "quotes"},
        {{{"/testFrequencies/2/txFrequency", "FFF.FFFFF"}},
         "testFrequencies[2].txFrequency: " + kFrequencyForm +
             "; FFF.FFFFF cannot be stored: the radio reads it back as no frequency"},
        // Tones.
        {channel3With("rxTone", "Off"), "channels[3].rxTone: " + kToneForms},
        {channel3With("rxTone", "67"), "channels[3].rxTone: " + kToneForms},
        {channel3With("rxTone", "67.05"), "channels[3].rxTone: " + kToneForms},
        {channel3With("txTone", "D023"), "channels[3].txTone: " + kDcsForm},
        {channel3With("txTone", "D028N"), "channels[3].txTone: " + kDcsForm},
        {channel3With("txTone", "D0234N"), "channels[3].txTone: " + kDcsForm},
        {channel3With("txTone", "DN"), "channels[3].txTone: " + kDcsForm},
        {channel3With("rxTone", "819.2"), "channels[3].rxTone: " + kCtcssRange},
        {channel3With("rxTone", "1228.7"), "channels[3].rxTone: " + kCtcssRange},
        {channel3With("rxTone", "4096.0"), "channels[3].rxTone: " + kCtcssRange},
        {channel3With("rxTone", "6553.5"), "channels[3].rxTone: " + kCtcssRange},
        {channel3With("rxTone", "99999999999999999999.0"), "channels[3].rxTone: " + kCtcssRange},
        {channel3With("rxTone", 670),
         "channels[3].rxTone: expected a tone such as \"67.0\", \"D023N\", \"off\" or \"\" in "
         "double "
         "quotes"},
        // List cells.
        {channel3With("power", "max"), "channels[3].power: expected \"low\", \"high\" or \"\""},
        {channel3With("power", 1), "channels[3].power: expected \"low\", \"high\" or \"\""},
        {channel3With("busyLockout", "Off"),
         "channels[3].busyLockout: expected \"off\", \"carrier\" or \"\""},
        {channel3With("bandwidth", "medium"),
         "channels[3].bandwidth: expected \"narrow\", \"wide\" or \"\""},
        {channel3With("scanAdd", true), "channels[3].scanAdd: expected \"no\", \"yes\" or \"\""},
        // An empty channel holds nothing else.
        {{{"/channels/3/rxTone", "off"}}, "channels[3].rxTone: " + kEmptyChannel},
        {{{"/channels/3/txFrequency", "438.12500"}}, "channels[3].txFrequency: " + kEmptyChannel},
        {{{"/channels/3/txTone", "67.0"}}, "channels[3].txTone: " + kEmptyChannel},
        {{{"/channels/3/power", "low"}}, "channels[3].power: " + kEmptyChannel},
        {{{"/channels/3/busyLockout", "off"}}, "channels[3].busyLockout: " + kEmptyChannel},
        {{{"/channels/3/bandwidth", "wide"}}, "channels[3].bandwidth: " + kEmptyChannel},
        {{{"/channels/3/scanAdd", "no"}}, "channels[3].scanAdd: " + kEmptyChannel},
        // Texts.
        {{{"/commPassword", std::string(17, 'a')}},
         "commPassword: expected at most 16 characters, got 17"},
        {{{"/commPassword", 1234}}, "commPassword: expected a text in double quotes"},
        {{{"/optionalFunctions/idCode", "12345678901"}},
         "optionalFunctions.idCode: expected at most 10 characters, got 11"},
        {{{"/optionalFunctions/botCode", std::string(17, '1')}},
         "optionalFunctions.botCode: expected at most 16 characters, got 17"},
        {{{"/optionalFunctions/eotCode", "2\xE4\xB8\xAD"}},
         "optionalFunctions.eotCode: character 2 (U+4E2D) cannot be stored: the radio holds "
         "characters U+0000..U+00FE, one byte each"},
        {{{"/embeddedInfo/line1", "\xC3\xBF"}},
         "embeddedInfo.line1: character 1 (U+00FF) cannot be stored: the radio holds characters "
         "U+0000..U+00FE, one byte each"},
        {{{"/embeddedInfo/line2", std::string(33, 'x')}},
         "embeddedInfo.line2: expected at most 32 characters, got 33"},
        {{{"/embeddedInfo/line2", std::string("ab\xFF")}},
         "embeddedInfo.line2: expected valid UTF-8 text"},
        {{{"/optionalFunctions/dtmfMemories/2", "12:4"}},
         "optionalFunctions.dtmfMemories[2]: character 3 (\":\") cannot be stored: the radio reads "
         "it back as \"0\""},
        {{{"/optionalFunctions/dtmfMemories/7", std::string(17, '1')}},
         "optionalFunctions.dtmfMemories[7]: expected at most 16 characters, got 17"},
        {{{"/optionalFunctions/dtmfMemories/0", 1}},
         "optionalFunctions.dtmfMemories[0]: expected a text in double quotes"},
        // Resume delays.
        {{{"/optionalFunctions/scanRxResumeDelay", "301"}},
         "optionalFunctions.scanRxResumeDelay: " + kDelayForm},
        {{{"/optionalFunctions/scanRxResumeDelay", "300.6"}},
         "optionalFunctions.scanRxResumeDelay: " + kDelayForm},
        {{{"/optionalFunctions/scanTxResumeDelay", "5 s"}},
         "optionalFunctions.scanTxResumeDelay: " + kDelayForm},
        {{{"/optionalFunctions/scanTxResumeDelay", ".5"}},
         "optionalFunctions.scanTxResumeDelay: " + kDelayForm},
        {{{"/optionalFunctions/scanTxResumeDelay", "5."}},
         "optionalFunctions.scanTxResumeDelay: " + kDelayForm},
        {{{"/optionalFunctions/scanTxResumeDelay", "-1"}},
         "optionalFunctions.scanTxResumeDelay: " + kDelayForm},
        {{{"/optionalFunctions/scanTxResumeDelay", 5}},
         "optionalFunctions.scanTxResumeDelay: expected a text in double quotes"},
    };
    for (const Refusal& c : cases) {
        const JsonReadResult read = profileFromJson(startUpWith(c.patches), ImportRules::Raw);
        EXPECT_FALSE(read.ok) << c.error;
        EXPECT_EQ(read.error, c.error);
        // Nothing of a refused document is kept, not even members that were valid: the cases built
        // on kChannel3 hold a good receive frequency, yet the result is the plain start-up
        // profile.
        EXPECT_EQ(read.profile, model::RadioProfile{}) << "a refused JSON gives no profile";
    }
}

// The window's rules: a channel as the grid's editors would store it in the profile's band, test
// frequencies of decimal digits.
const json kFilledChannel{{"rxFrequency", "438.12500"},
                          {"rxTone", "off"},
                          {"txFrequency", "438.12500"},
                          {"txTone", "off"},
                          {"power", "high"},
                          {"busyLockout", "off"},
                          {"bandwidth", "wide"},
                          {"scanAdd", "yes"}};
json windowProfileWith(const Patches& patches) {
    // Channel 3 is replaced as a whole first, so it has every member, and the case's patches then
    // change single members of it. With no patches at all the document must pass the window's
    // rules.
    Patches all{{"/channels/3", kFilledChannel}};
    all.insert(all.end(), patches.begin(), patches.end());
    return startUpWith(all);
}

TEST(ProfileJson, TheWindowsRulesTakeWhatTheGridStores) {
    // The values probe the edges. 400.00000 is the inclusive lower limit of the band, and
    // 479.99500 is the last raster point below 480. 446.00625 lies on the 6.25 kHz raster but not
    // on the 5 kHz one. The band 5 case sets the band together with both frequencies, since the
    // filled channel's 438.12500 is outside it. 67.0 and 254.1 are the ends of the tone range.
    const std::vector<Patches> cases{
        {},
        {{"/channels/3/rxFrequency", "400.00000"}},
        {{"/channels/3/txFrequency", "479.99500"}},
        {{"/channels/3/rxFrequency", "446.00625"}},
        {{"/band", 5},
         {"/channels/3/rxFrequency", "136.00000"},
         {"/channels/3/txFrequency", "173.99375"}},
        {{"/channels/3/rxTone", "67.0"}},
        {{"/channels/3/txTone", "254.1"}},
        {{"/channels/3/rxTone", "D754I"}},
        {{"/channels/3/txTone", "D777N"}},
        {{"/channels/3/power", "low"}, {"/channels/3/busyLockout", "carrier"}},
        // A receive-only channel, as a radio or a CSV list's Duplex "off" gives it.
        {{"/channels/3/txFrequency", ""}, {"/channels/3/txTone", ""}},
        {{"/channels/3/txFrequency", ""}},
        // Test frequencies are not held to the band.
        {{"/testFrequencies/0/rxFrequency", "999.99999"}, {"/testFrequencies/0/txFrequency", ""}},
    };
    for (const Patches& patches : cases) {
        const json j = windowProfileWith(patches);
        const JsonReadResult window = profileFromJson(j, ImportRules::Window);
        ASSERT_TRUE(window.ok) << j.dump() << ": " << window.error;
        const JsonReadResult raw = profileFromJson(j, ImportRules::Raw);
        // The rule set decides what is accepted, never what is stored: a document that passes both
        // must give the same profile under each.
        EXPECT_EQ(window.profile, raw.profile);
        // Comparing the complete document also shows that no other member was altered or filled in
        // while reading.
        EXPECT_EQ(json(profileToJson(window.profile)), j);
    }
}

TEST(ProfileJson, TheWindowsRulesRefuseWhatTheGridWouldNotStore) {
    // The upper limit is exclusive: 480.00000 is refused below, as is 399.99999 just under the
    // inclusive lower limit.
    const std::string kBand0 =
        "expected a frequency of the profile's band 400-480MHz: 400.00000 or more and below "
        "480.00000";
    // Left without "expected" because two messages share it: a channel's frequency puts "expected
    // " in front, a test frequency "expected \"\" or ", since a test frequency may be empty.
    const std::string kDecimal = "a frequency ddd.ddddd of decimal digits, e.g. \"438.12500\"";
    const std::string kTones =
        "expected \"off\", a CTCSS tone of 67.0..254.1 Hz with one decimal such as \"88.5\" or a "
        "DCS code of \"D\", three octal digits and \"N\" or \"I\" such as \"D023N\"";
    // A suffix that begins with its own comma, added after the normal message when the offending
    // value is "". A wrong value that is not empty, such as power "max", gets the message without
    // it.
    const std::string kNotEmpty =
        ", not \"\": a channel with a receive frequency has a value in every member (leave the "
        "member out to give it a new channel's value)";
    struct WindowRefusal {
        Patches patches;
        std::string error;
        // Most cases leave this out and so claim that the raw rules accept the same document; an
        // explicit false marks a value that is refused under both.
        bool radioHolds = true;  // what --raw takes
    };
    // For 438.12345 the 5 kHz raster point below is 438.12000 and the 6.25 kHz one is 438.11875,
    // so the message suggests the higher of the two. "D778I" is answered with "D777I", but "D089N"
    // gets the general tone message without a suggestion. Emptying rxFrequency turns the full
    // channel into an empty one, and the complaint then names rxTone, the first member that still
    // holds something.
    const std::vector<WindowRefusal> cases{
        // The hostile profile: out of the band, hex letters, tones outside the CTCSS range.
        {{{"/channels/3/rxFrequency", "999.99999"}}, "channels[3].rxFrequency: " + kBand0},
        {{{"/channels/3/txFrequency", "000.00000"}}, "channels[3].txFrequency: " + kBand0},
        {{{"/channels/3/rxFrequency", "480.00000"}}, "channels[3].rxFrequency: " + kBand0},
        {{{"/channels/3/rxFrequency", "399.99999"}}, "channels[3].rxFrequency: " + kBand0},
        {{{"/band", 5}},
         "channels[3].rxFrequency: expected a frequency of the profile's band 136-174MHz: "
         "136.00000 or more and below 174.00000"},
        {{{"/channels/3/rxFrequency", "ABC.DEF12"}},
         "channels[3].rxFrequency: expected " + kDecimal},
        {{{"/channels/3/txFrequency", "4A2.56250"}},
         "channels[3].txFrequency: expected " + kDecimal},
        {{{"/channels/3/rxTone", ".0"}}, "channels[3].rxTone: " + kTones},
        {{{"/channels/3/txTone", "6553.4"}}, "channels[3].txTone: " + kTones},
        {{{"/channels/3/rxTone", "66.9"}}, "channels[3].rxTone: " + kTones},
        {{{"/channels/3/rxTone", "D089N"}}, "channels[3].rxTone: " + kTones, false},
        {{{"/channels/3/rxTone", "Off"}}, "channels[3].rxTone: " + kTones, false},
        // Forms the window would write otherwise are named.
        {{{"/channels/3/rxTone", "D23N"}},
         "channels[3].rxTone: expected \"D023N\", the form in which the window stores this tone"},
        {{{"/channels/3/txTone", "100"}},
         "channels[3].txTone: expected \"100.0\", the form in which the window stores this tone",
         false},
        {{{"/channels/3/txTone", "D778I"}},
         "channels[3].txTone: expected \"D777I\", the form in which the window stores this tone",
         false},
        // Off the channel raster: the window would move it down.
        {{{"/channels/3/rxFrequency", "438.12345"}},
         "channels[3].rxFrequency: expected a frequency on the 5 kHz or 6.25 kHz channel raster, "
         "such as \"438.12000\" (the raster point below it, which the window stores)"},
        // A filled channel has every member.
        {{{"/channels/3/txTone", ""}}, "channels[3].txTone: " + kTones + kNotEmpty},
        {{{"/channels/3/rxTone", ""}}, "channels[3].rxTone: " + kTones + kNotEmpty},
        {{{"/channels/3/scanAdd", ""}},
         "channels[3].scanAdd: expected \"no\" or \"yes\"" + kNotEmpty},
        {{{"/channels/3/power", "max"}}, "channels[3].power: expected \"low\" or \"high\"", false},
        // An empty channel still holds nothing else.
        {{{"/channels/3/rxFrequency", ""}}, "channels[3].rxTone: " + kEmptyChannel, false},
        {{{"/testFrequencies/4/rxFrequency", "4A2.56250"}},
         "testFrequencies[4].rxFrequency: expected \"\" or " + kDecimal},
        {{{"/testFrequencies/4/txFrequency", "FFF.FFFFF"}},
         "testFrequencies[4].txFrequency: expected \"\" or " + kDecimal,
         false},
    };
    for (const WindowRefusal& c : cases) {
        const JsonReadResult read =
            profileFromJson(windowProfileWith(c.patches), ImportRules::Window);
        EXPECT_FALSE(read.ok) << c.error;
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.profile, model::RadioProfile{}) << "a refused JSON gives no profile";
        // Reading the same document again under the raw rules separates values that are merely
        // outside the window's rules from those that are refused either way.
        EXPECT_EQ(profileFromJson(windowProfileWith(c.patches), ImportRules::Raw).ok, c.radioHolds)
            << c.error;
    }
}

TEST(ProfileJson, AMemberGivenTwiceIsRefusedWithItsPath) {
    // These cases have to be text, because a json object holds one value per key and a duplicate
    // would be gone before the check. Repeating the same value is refused too, as "band" shows,
    // and the paths carry array indexes just like those of the other refusals.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"band": 1, "band": 1})",
         "band: given twice (expected each member once in its object)"},
        {R"({"channels": [{}, {"power": "low", "rxFrequency": "438.12500", "power": "high"}]})",
         "channels[1].power: given twice (expected each member once in its object)"},
        {R"({"optionalFunctions": {"dtmfMemories": ["1"], "dtmfSettings": {"dtmfRate": 1,
            "dtmfRate": 2}}})",
         "optionalFunctions.dtmfSettings.dtmfRate: given twice (expected each member once in its "
         "object)"},
        {R"({"testFrequencies": [{}, {}, {"rxFrequency": "", "rxFrequency": ""}]})",
         "testFrequencies[2].rxFrequency: given twice (expected each member once in its object)"},
        {"{\"x\\ny\": 1, \"x\\ny\": 2}",
         "\"x\\ny\": given twice (expected each member once in its object)"},
    };
    for (const auto& [text, error] : cases) {
        for (ImportRules rules : {ImportRules::Window, ImportRules::Raw}) {
            const JsonReadResult read = profileFromJsonText(text, rules);
            EXPECT_FALSE(read.ok) << text;
            EXPECT_EQ(read.error, error) << text;
        }
    }
    // The same name in two objects is two members.
    EXPECT_TRUE(profileFromJsonText(R"({"channels": [{"rxFrequency": ""}, {"rxFrequency": ""}]})",
                                    ImportRules::Window)
                    .ok);
}

TEST(ProfileJson, TerminalJsonEscapesC0C1AndDel) {
    // Input and output are given as UTF-8 bytes: C2 80, C2 9B and C2 9F are U+0080, U+009B and
    // U+009F. A plain JSON dump escapes the controls below U+0020 but leaves DEL and this range
    // alone, although a terminal may act on them; U+009B, for example, can start a control
    // sequence. U+00A0 is the first character after the range and passes unchanged, as does
    // U+00E9.
    EXPECT_EQ(terminalJson("\x1B\x7F\xC2\x80\xC2\x9B\xC2\x9F\xC2\xA0\xC3\xA9"),
              "\"\\u001b\\u007f\\u0080\\u009b\\u009f\xC2\xA0\xC3\xA9\"");
}

TEST(ProfileJson, TheFirstRefusalInExportOrderIsReported) {
    // Three members are wrong and the patches list them in another order than export does. One
    // error is reported, for band, because it comes before channels and testFrequencies in the
    // profile's order.
    const JsonReadResult read = profileFromJson(
        startUpWith(
            {{"/testFrequencies/0/rxFrequency", "x"}, {"/band", 9}, {"/channels/0/power", "x"}}),
        ImportRules::Raw);
    EXPECT_EQ(read.error, "band: expected an integer 0..6");
}

TEST(ProfileJson, DocumentsThatAreNotAProfile) {
    EXPECT_EQ(profileFromJsonText("[1, 2]", ImportRules::Window).error,
              "the document: expected an object with the members band, commPassword, channels, "
              "functionSettings, optionalFunctions, keyAssignments, embeddedInfo, "
              "powerCalibration, testFrequencies");
    // Lines and columns count from 1. In the third line two spaces and the six characters of the
    // quoted name fill columns 1 to 8, a space follows, and the unexpected 0 stands in column 10.
    EXPECT_EQ(profileFromJsonText("{\n  \"band\": 1,\n  \"beep\" 0\n}", ImportRules::Window).error,
              "invalid JSON at line 3, column 10: syntax error while parsing object separator - "
              "unexpected number literal; expected ':'");
    EXPECT_EQ(profileFromJsonText("", ImportRules::Window).error,
              "invalid JSON at line 1, column 1: syntax error while parsing value - unexpected end "
              "of input; expected '[', '{', or a literal");
    const std::string brokenUtf8 = "{\"commPassword\": \"\xFF\"}";
    // The broken byte follows 18 characters, hence column 19. rfind with start position 0 can
    // match at the beginning alone, so this checks the prefix and leaves the rest of the parser's
    // wording open; the full message is printed on failure.
    EXPECT_EQ(profileFromJsonText(brokenUtf8, ImportRules::Window)
                  .error.rfind("invalid JSON at line 1, column 19: ", 0),
              0u)
        << profileFromJsonText(brokenUtf8, ImportRules::Window).error;
    // The parser refuses numbers beyond a double with an error of its own, not a syntax error.
    EXPECT_EQ(profileFromJsonText("{\"band\": 1e400}", ImportRules::Window).error,
              "invalid JSON: number overflow parsing '1e400'");
}

}  // namespace
}  // namespace qm310::cli
