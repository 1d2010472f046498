// The start-up choice of the language: a settings value that names one wins over the parameter
// file's byte once, and is consumed.
#include "i18n/language_preference.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/fake_settings_store.h"

namespace qm310::i18n {
namespace {

using qm310::testing::FakeSettingsStore;

// Runs ResolveLanguage against a fake settings store and checks three things together: the chosen
// mode, whether a value was deleted, and whether it is still stored. The cases vary the stored
// text and the parameter byte. A separate test covers binaryValueText, which turns raw bytes into
// a decimal number.
struct PreferenceCase {
    const char* label;
    std::optional<std::string> stored;  // nothing: no value at all
    std::uint8_t parameterByte;
    int mode;  // the stored byte of the result
    bool deleted;
};

class ResolveLanguageTest : public ::testing::TestWithParam<PreferenceCase> {};

TEST_P(ResolveLanguageTest, ChoosesAndConsumes) {
    const PreferenceCase& c = GetParam();
    std::map<std::string, std::string> values;
    std::vector<std::string> deleted;
    const std::string name = FakeSettingsStore::name("PM-31", "Languages");
    if (c.stored) {
        values[name] = *c.stored;
    }
    // The store works on the test's own map and list, so the effects of the call can be read from
    // them afterwards.
    FakeSettingsStore store(&values, &deleted);
    EXPECT_EQ(ResolveLanguage(store, "PM-31", c.parameterByte).stored(), c.mode);
    EXPECT_EQ(!deleted.empty(), c.deleted);
    // The value must remain exactly when there was one and it was not consumed.
    EXPECT_EQ(values.count(name) == 1, c.stored.has_value() && !c.deleted);
}

// The comparison is case-sensitive: "english" gives 1 although the byte is 0, while "English" and
// "chinese" give 0 although the byte is 1. An empty value counts like a missing one: the byte
// decides and nothing is deleted.
INSTANTIATE_TEST_SUITE_P(Cases, ResolveLanguageTest,
                         ::testing::Values(PreferenceCase{"english", "english", 0, 1, true},
                                           PreferenceCase{"capital", "English", 1, 0, true},
                                           PreferenceCase{"other", "chinese", 1, 0, true},
                                           PreferenceCase{"empty", "", 1, 1, false},
                                           PreferenceCase{"missing", std::nullopt, 1, 1, false},
                                           PreferenceCase{"byte taken as it is", std::nullopt, 2, 2,
                                                          false}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the spaces in a label become underscores.
                             std::string name = info.param.label;
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// The low byte comes first: 34 12 is 0x1234, or 4660, and the bytes after it are ignored. A single
// byte is taken with a high byte of zero, and 01 80 is 0x8001, or -32767 as a signed number.
TEST(BinaryValueText, FirstTwoBytesAsSignedLittleEndian) {
    EXPECT_EQ(binaryValueText({}), "0");
    EXPECT_EQ(binaryValueText("\x34"), "52");
    EXPECT_EQ(binaryValueText("\x34\x12\x99\x77"), "4660");
    EXPECT_EQ(binaryValueText("\xff\xff"), "-1");
    EXPECT_EQ(binaryValueText(std::string_view("\x01\x80", 2)), "-32767");
}

}  // namespace
}  // namespace qm310::i18n
