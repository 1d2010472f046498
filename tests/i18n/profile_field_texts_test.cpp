// The names and values of the profile's fields as the difference dialogs show them: every field
// named in both languages, and each kind of value in the window's words.
#include "i18n/profile_field_texts.h"

#include <gtest/gtest.h>

#include <set>

namespace qm310::i18n {
namespace {

using model::FieldRef;
using model::FieldValue;

template <auto Member>
FieldRef settingField(std::size_t element = 0) {
    return {FieldRef::Kind::Setting, &model::settingOf<Member>(), element, 0};
}
FieldRef channelField(std::size_t row, std::size_t member) {
    return {FieldRef::Kind::Channel, nullptr, row, member};
}

FieldValue number(int n) {
    return {n, {}, false};
}
FieldValue text(std::string t) {
    return {std::nullopt, std::move(t), false};
}

TEST(ProfileFieldTexts, EveryFieldHasItsOwnNameInBothLanguages) {
    for (const Language language : {Language::Chinese, Language::English}) {
        std::set<std::string> names;
        for (const FieldRef& field : model::profileFields()) {
            const std::string name = fieldName(field, language);
            EXPECT_FALSE(name.empty()) << model::fieldPath(field);
            EXPECT_TRUE(names.insert(name).second) << name;
        }
    }
    EXPECT_EQ(fieldName(channelField(3, 4), Language::Chinese), "信道 4 功率");
    EXPECT_EQ(fieldName(channelField(3, 4), Language::English), "Channel 4 Power");
    EXPECT_EQ(
        fieldName(settingField<&model::OptionalFunctions::dtmfMemories>(7), Language::English),
        "DTMF memory 8");
    EXPECT_EQ(fieldName({FieldRef::Kind::TestFrequency, nullptr, 15, 1}, Language::Chinese),
              "测试频率 16 发射");
}

TEST(ProfileFieldTexts, ValuesInTheWordsOfTheWindow) {
    using FS = model::FunctionSettings;
    using OF = model::OptionalFunctions;
    struct Case {
        FieldRef field;
        FieldValue value;
        Language language;
        const char* text;
    };
    const Case cases[] = {
        // A list of the main window, and of a dialog.
        {settingField<&FS::beep>(), number(1), Language::Chinese, "使能"},
        {settingField<&FS::beep>(), number(0), Language::English, "Off"},
        {settingField<&OF::pttIdMode>(), number(2), Language::English, "Both"},
        // Numbered and made entries, and a range shown by a list.
        {settingField<&FS::squelchLevel>(), number(7), Language::Chinese, "7 级"},
        {settingField<&FS::txTimeout>(), number(1), Language::English, "30 S"},
        {settingField<&FS::txTimeout>(), number(-1), Language::English, "(empty)"},
        {settingField<&OF::priorityChannel>(), number(16), Language::English, "16"},
        // No list: the number; the band by its name.
        {settingField<&model::PowerCalibration::highPowerLevel>(), number(200), Language::English,
         "200"},
        {settingField<&model::RadioProfile::band>(), number(5), Language::Chinese, "136-174MHz"},
        // Texts, the hidden password, channels' cells.
        {settingField<&model::EmbeddedInfo::line1>(), text("HELLO"), Language::English, "HELLO"},
        {settingField<&model::EmbeddedInfo::line1>(), text(""), Language::Chinese, "（空）"},
        {settingField<&model::RadioProfile::commPassword>(), text("1234"), Language::English,
         "(not shown)"},
        {channelField(0, 0), text("438.12500"), Language::English, "438.12500"},
        {channelField(0, 1), {std::nullopt, "", true}, Language::Chinese, "关闭"},
        {channelField(0, 3), text("D023N"), Language::English, "D023N"},
        {channelField(0, 4), number(1), Language::English, "Hight"},
        {channelField(0, 7), {}, Language::English, "(empty)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fieldValueText(c.field, c.value, c.language), c.text)
            << model::fieldPath(c.field);
    }
}

}  // namespace
}  // namespace qm310::i18n
