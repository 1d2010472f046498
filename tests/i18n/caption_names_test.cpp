// The names the caption tables give the controls for assistive technology: a label's caption
// made a name, and every name row pointing at a caption of its own table.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "i18n/window_tables.h"

namespace qm310::i18n {
namespace {

// Checks how a control gets its accessible name, first on single captions and then over the
// caption tables. The second test walks kWindowTables and gathers into one set the controls named
// by an AccessibleName caption and those named by a namedBy row, then asks accessibleNameText for
// each of them in both languages. The set joins the two sources: an insert that fails means that a
// control has two names.
TEST(CaptionNames, ACaptionLosesItsAccessKeyMarksAndItsClosingColon) {
    // A colon is dropped at the end of a caption but kept inside it, as the case with 名称： shows. A
    // doubled ampersand stands for one written ampersand, and a single one at the very end marks
    // no letter, so it stays.
    const std::pair<std::string_view, std::string_view> kCases[] = {
        {"原始通讯密码:", "原始通讯密码"},
        {"Confirm Password:", "Confirm Password"},
        {"Keys set ", "Keys set"},
        {"File(&F)", "File"},
        {"放入信道(&T)：", "放入信道"},
        {"Into channels(&T):", "Into channels"},
        {"导入信道(CSV)(&I)…", "导入信道(CSV)…"},
        {"名称：对讲机不保存名称。", "名称：对讲机不保存名称。"},
        {"Open &backup", "Open backup"},
        {"Scan && Delete", "Scan & Delete"},
        {"Scan receive delay time(S)", "Scan receive delay time(S)"},
        {"last &", "last &"},
        {"", ""},
    };
    for (const auto& [caption, name] : kCases) {
        EXPECT_EQ(nameFromCaption(caption), name) << caption;
        // A bracketed key is the one mark that Qt's own reading of a caption leaves in.
        EXPECT_EQ(hasBracketedAccessKey(caption), caption.find("(&") != std::string_view::npos)
            << caption;
    }
    // A doubled ampersand in brackets is text, and a bracket that is not closed marks no key. The
    // search for "(&" in the loop would call both of them keys, so they stand apart.
    EXPECT_FALSE(hasBracketedAccessKey("a(&&)"));
    EXPECT_FALSE(hasBracketedAccessKey("a(&F"));
}

TEST(CaptionNames, EveryNamedControlHasOneNameInEachLanguage) {
    for (const test::WindowTable& window : test::kWindowTables) {
        // Starts empty for each window, so two windows may use the same object name.
        std::set<std::string_view> named;
        for (const Caption& caption : window.texts.captions) {
            if (caption.target == CaptionTarget::AccessibleName) {
                EXPECT_TRUE(named.insert(caption.objectName).second)
                    << window.name << "." << std::string(caption.objectName);
            }
        }
        for (const NamedBy& row : window.texts.namedBy) {
            EXPECT_TRUE(named.insert(row.control).second)
                << window.name << "." << std::string(row.control) << " is named twice";
            EXPECT_TRUE(
                captionText(window.texts, row.label, CaptionTarget::Text, Language::Chinese))
                << window.name << "." << std::string(row.label) << " is no caption of the window";
        }
        for (std::string_view control : named) {
            for (const Language language : {Language::Chinese, Language::English}) {
                const std::optional<std::string> name =
                    accessibleNameText(window.texts, control, language);
                // ASSERT, since the next line reads through the optional.
                ASSERT_TRUE(name.has_value()) << window.name << "." << std::string(control);
                EXPECT_FALSE(name->empty()) << window.name << "." << std::string(control);
            }
        }
    }
    EXPECT_EQ(accessibleNameText(mainWindowTexts(), "Combo6", Language::English), "Battery Save");
    EXPECT_EQ(accessibleNameText(passwordDialogTexts(), "Text3", Language::Chinese),
              "确认新通讯密码");
    EXPECT_EQ(accessibleNameText(mainWindowTexts(), "Grid1", Language::Chinese), "信道表");
    // A control without a name row gives nullopt, not an empty string.
    EXPECT_EQ(accessibleNameText(mainWindowTexts(), "Label5", Language::Chinese), std::nullopt)
        << "a label is named by its own text";
}

}  // namespace
}  // namespace qm310::i18n
