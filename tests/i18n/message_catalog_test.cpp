// The session's texts in both languages, and the choice of language by the stored setting.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "i18n/message_catalog.h"

namespace qm310::i18n {
namespace {

// Checks the message catalogue and the language mode that selects from it. A stored byte becomes a
// LanguageMode, whose language picks the text and whose button captions are chosen separately.
// Fixed texts are compared word for word, all 256 stored bytes are tried, and the catalogue is
// walked to check that lookups and rows agree.
struct Expected {
    MessageId id;
    const char* chinese;
    const char* english;
};

// These are shown to users as they always were, odd English and all.
const Expected kTexts[] = {
    {MessageId::CommunicatingStatus, "正在通信,请稍后……", "Is communication, please later……"},
    {MessageId::ReadSuccess, "读频成功！", "Read frequency success!"},
    {MessageId::WriteSuccess, "写频成功！", "Write frequency success!"},
    {MessageId::CommunicationError, "通信出错，请检查对讲机型号、故障、连线及计算机串口的选择！",
     "Communication error, please check the intercom model, fault, attachment and computer "
     "serial choice!"},
    {MessageId::PortNotOpen, "通信端口未打开，请先选择菜单“通信端口”打开其串口！",
     "Communication port not open, please first selection menu 'communication port' to open its "
     "serial ports!"},
    {MessageId::PasswordIncorrect, "密码不正确", "Password is not correct"},
    {MessageId::PasswordChanged, "通讯密码修改成功！",
     "Communications password is changed successfully!"},
};

TEST(MessageCatalog, ZeroIsChineseAndEveryOtherModeEnglish) {
    for (const Expected& e : kTexts) {
        SCOPED_TRACE(e.english);
        EXPECT_EQ(messageText(e.id, LanguageMode::fromStored(0).language()), e.chinese);
        // Mode 2 is among these on purpose of coverage: its buttons are in traditional Chinese,
        // yet its texts are English.
        for (std::uint8_t stored : {1, 2, 255}) {
            EXPECT_EQ(messageText(e.id, LanguageMode::fromStored(stored).language()), e.english);
        }
    }
}

TEST(LanguageMode, TheStoredByteChoosesTextsAndButtonsAndIsKept) {
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end.
    for (int stored = 0; stored <= 255; ++stored) {
        const LanguageMode mode = LanguageMode::fromStored(static_cast<std::uint8_t>(stored));
        EXPECT_EQ(mode.stored(), stored);
        EXPECT_EQ(mode.language(), stored == 0 ? Language::Chinese : Language::English) << stored;
        // Captions tell apart four cases where the texts know only two: from 3 upwards the texts
        // are English, but the buttons are left to the system.
        const ButtonCaptions expected = stored == 0   ? ButtonCaptions::SimplifiedChinese
                                        : stored == 1 ? ButtonCaptions::English
                                        : stored == 2 ? ButtonCaptions::TraditionalChinese
                                                      : ButtonCaptions::System;
        EXPECT_EQ(mode.buttonCaptions(), expected) << stored;
    }
    // A mode built from a language must equal the one read from its byte, and a mode built from
    // nothing is Chinese.
    EXPECT_EQ(LanguageMode(Language::Chinese), LanguageMode::fromStored(0));
    EXPECT_EQ(LanguageMode(Language::English), LanguageMode::fromStored(1));
    EXPECT_EQ(LanguageMode(), LanguageMode::fromStored(0));
}

TEST(MessageCatalog, EveryIdHasItsOwnTextsInBothLanguages) {
    std::set<std::string> seen;
    for (const MessageText& row : messageCatalog()) {
        EXPECT_EQ(messageText(row.id, Language::Chinese), row.chinese);
        EXPECT_FALSE(row.chinese.empty());
        EXPECT_FALSE(row.english.empty());
        // insert reports false for a text already seen, so two ids that share an English text
        // fail. Chinese texts are not compared with each other.
        EXPECT_TRUE(seen.insert(std::string(row.english)).second) << row.english;
    }
    // Count serves as the number of ids, so an id added without a row in the catalogue makes the
    // sizes differ. It is no message itself, and looking it up must give an empty text.
    EXPECT_EQ(messageCatalog().size(), static_cast<std::size_t>(MessageId::Count));
    EXPECT_TRUE(messageText(MessageId::Count, Language::Chinese).empty());
}

}  // namespace
}  // namespace qm310::i18n
