// Every list that shows a setting has a text in Chinese and in English for each entry of the
// setting's domain and no entry beyond it; the windows' lists are built from these counts.
#include <gtest/gtest.h>

#include "i18n/window_tables.h"
#include "model/setting_table.h"

namespace qm310::i18n {
namespace {

TEST(SettingLists, EachListHasTheEntriesOfItsSettingInBothLanguages) {
    int lists = 0;
    for (const test::WindowTable& window : test::kWindowTables) {
        for (const SettingList& list : window.texts.lists) {
            ++lists;
            const int entries = list.setting->domain.entries();
            EXPECT_EQ(listLength(window.texts, list.objectName), entries);
            EXPECT_EQ(listSetting(window.texts, list.objectName), list.setting);
            for (Language language : {Language::Chinese, Language::English}) {
                for (int position = 0; position < entries; ++position) {
                    const auto text =
                        listEntryText(window.texts, list.objectName, position, language);
                    ASSERT_TRUE(text.has_value())
                        << window.name << " " << list.objectName << " " << position << " language "
                        << static_cast<int>(language);
                    EXPECT_FALSE(text->empty()) << window.name << " " << list.objectName;
                }
                EXPECT_EQ(listEntryText(window.texts, list.objectName, entries, language),
                          std::nullopt)
                    << window.name << " " << list.objectName;
            }
        }
    }
    // The function settings (9), the optional functions (7) and the two keys.
    EXPECT_EQ(lists, 18);
}

TEST(SettingLists, ListsKnowWhichSettingTheyShow) {
    EXPECT_EQ(listSetting(mainWindowTexts(), "Combo3"),
              &model::settingOf<&model::FunctionSettings::txTimeout>());
    EXPECT_EQ(listLength(optionalFunctionsTexts(), "Combo12"), model::kChannelCount);
    EXPECT_EQ(listSetting(mainWindowTexts(), "Combo1"), nullptr) << "the band list has its own";
    // A name that is not a list's gives length 0.
    EXPECT_EQ(listLength(mainWindowTexts(), "Label5"), 0);
}

}  // namespace
}  // namespace qm310::i18n
