// The setting table against the profile and the image layout: every row has its field in the
// image, every value of a domain survives the image, and a new profile holds values of the
// domains.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/image_layout.h"
#include "model/memory_image.h"
#include "model/setting_table.h"

namespace qm310::model {
namespace {

// The values of a List or Range domain (a start-up value outside the range left out).
std::vector<int> domainValues(const SettingDomain& d) {
    std::vector<int> values;
    for (int v = d.lowest; v <= d.highest; v += d.step) {
        values.push_back(v);
    }
    return values;
}

TEST(SettingTable, ANewProfileHoldsValuesOfTheDomains) {
    const RadioProfile profile;
    for (const Setting& s : kSettings) {
        if (!s.isText()) {
            const int value = s.integerIn(profile);
            EXPECT_TRUE(s.domain.holds(value)) << s.name << " = " << value;
            if (s.domain.kind == DomainKind::Range) {
                EXPECT_EQ(value, s.domain.startUp) << s.name;
            }
            continue;
        }
        for (std::size_t e = 0; e < s.elements; ++e) {
            const std::string& value = s.textIn(profile, e);
            if (s.domain.form == TextForm::Seconds) {
                EXPECT_EQ(value, "") << s.name;
            } else {
                EXPECT_LE(value.size(), s.domain.length) << s.name;
            }
        }
    }
}

TEST(SettingTable, EveryRowHasItsFieldInTheImage) {
    for (const Setting& s : kSettings) {
        for (std::size_t e = 0; e < s.elements; ++e) {
            const std::string name = s.elements == 1
                                         ? std::string(s.name)
                                         : std::string(s.name) + "[" + std::to_string(e + 1) + "]";
            const auto layout = imageLayout();
            EXPECT_TRUE(std::any_of(layout.begin(), layout.end(), [&](const ImageField& f) {
                return f.name == name;
            })) << name;
        }
    }
}

TEST(SettingTable, LookupsFindTheRowsOfTheirMembers) {
    EXPECT_EQ(settingOf<&FunctionSettings::voxDelay>().name, "voxDelay");
    EXPECT_EQ(settingOf<&DtmfSettings::dtmfRate>().group, SettingGroup::DtmfSettings);
    EXPECT_EQ(settingOf<&OptionalFunctions::dtmfMemories>().elements, 8u);
    EXPECT_EQ(findSetting("txTimeout"), &settingOf<&FunctionSettings::txTimeout>());
    EXPECT_EQ(findSetting("channels"), nullptr);

    RadioProfile profile;
    settingOf<&OptionalFunctions::priorityChannel>().integerAt(profile) = 7;
    settingOf<&OptionalFunctions::dtmfMemories>().textAt(profile, 2) = "123";
    EXPECT_EQ(profile.optionalFunctions.priorityChannel, 7);
    EXPECT_EQ(profile.optionalFunctions.dtmfMemories[2], "123");
}

// A value the layout loses or changes would not come back from the radio as it was written.
TEST(SettingTable, EveryValueOfAnIntegerDomainSurvivesTheImage) {
    for (const Setting& s : kSettings) {
        if (s.isText()) {
            continue;
        }
        for (int value : domainValues(s.domain)) {
            RadioProfile written;
            s.integerAt(written) = value;
            RadioProfile read;
            // Something else first, so that a field the decoder skips shows.
            s.integerAt(read) = value == s.domain.highest ? s.domain.lowest : s.domain.highest;
            const int before = s.integerIn(read);
            DecodeImage(EncodeImage(written), read);
            // An empty revert time is held as 0xFF, which reading leaves as it was.
            const bool kept = value == 0 && (s.name == "revertTimeA" || s.name == "revertTimeB");
            EXPECT_EQ(s.integerIn(read), kept ? before : value) << s.name << " = " << value;
        }
    }
}

TEST(SettingTable, TextsKeepTheirLengthInTheImage) {
    for (const Setting& s : kSettings) {
        if (!s.isText()) {
            continue;
        }
        const bool seconds = s.domain.form == TextForm::Seconds;
        const std::string longest =
            seconds ? std::to_string(s.domain.highest) : std::string(s.domain.length, '7');
        RadioProfile written;
        for (std::size_t e = 0; e < s.elements; ++e) {
            s.textAt(written, e) = longest + (seconds ? "" : "9");
        }
        RadioProfile read;
        DecodeImage(EncodeImage(written), read);
        for (std::size_t e = 0; e < s.elements; ++e) {
            EXPECT_EQ(s.textIn(read, e), longest) << s.name;
        }
    }
}

}  // namespace
}  // namespace qm310::model
