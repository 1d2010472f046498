// The language switch over the key, embedded-information, test-frequency, password and about
// windows: every text of their tables in both languages, and nothing else changed by a switch.
// Also the about box's own behaviour, which is all texts and hiding.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "i18n/about_box_texts.h"
#include "i18n/embedded_info_texts.h"
#include "i18n/key_setting_texts.h"
#include "i18n/password_dialog_texts.h"
#include "i18n/test_frequency_texts.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/dialog_harness.h"
#include "ui/dialogs/embedded_info_dialog.h"
#include "ui/dialogs/key_setting_dialog.h"
#include "ui/dialogs/password_dialog.h"
#include "ui/dialogs/test_frequency_dialog.h"
#include "ui/language/apply_captions.h"
#include "ui/language/language_switch.h"
#include "ui/support/window_texts_check.h"

namespace qm310::ui::test {
namespace {

// Registers five windows with one language switch, each through a function that creates the window
// on the first call and returns the same one afterwards. SetUp applies the language once, which
// makes that first visit and fills the dialog pointers the tests use. From then on a test changes
// the language through switchTo and compares what the windows show with their text tables through
// expectEveryText. Because the windows live on between switches, choices and typed text can be
// checked after a round trip. The four parentless dialogs are deleted by hand, while the about box
// goes with its owner.
class InfoDialogsLanguageTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The about box takes this widget as its parent, so it has to exist before ApplyLanguage
        // below makes the first visit.
        owner = std::make_unique<QWidget>();
        // Registered as the main window registers them, each created by its first visit.
        languages.addWindow(
            {[this] {
                 return make(testFrequencies, [&] { return new TestFrequencyDialog(profile); });
             },
             &i18n::testFrequencyTexts(),
             [](QWidget* w) { static_cast<TestFrequencyDialog*>(w)->applyHeaderTexts(); }});
        languages.addWindow(
            {[this] { return make(keySetting, [&] { return new KeySettingDialog(profile); }); },
             &i18n::keySettingTexts(),
             {}});
        languages.addWindow(
            {[this] { return make(embeddedInfo, [&] { return new EmbeddedInfoDialog(profile); }); },
             &i18n::embeddedInfoTexts(),
             {}});
        languages.addWindow(
            {[this] {
                 return make(passwords, [&] {
                     return new PasswordDialog(
                         profile, [](const std::string&, const std::string&) { return true; });
                 });
             },
             &i18n::passwordDialogTexts(),
             {}});
        languages.addWindow(
            {[this] { return make(aboutBox, [&] { return new AboutDialog(owner.get()); }); },
             &i18n::aboutBoxTexts(),
             {}});
        // This is the first visit: it runs the creating functions above, so the dialog pointers
        // are null before it and set after it.
        languages.ApplyLanguage();
    }
    void TearDown() override {
        // These four dialogs have no parent widget to delete them.
        delete testFrequencies;
        delete keySetting;
        delete embeddedInfo;
        delete passwords;
        owner.reset();  // takes the about box with it
        DialogTest::TearDown();
    }

    // The pointer comes in by reference, so the first call stores the new window in the fixture's
    // own member. Later calls find it set and return the same window, which is what lets typed
    // text outlive a language switch.
    template <typename Dialog, typename Make>
    static QWidget* make(Dialog*& dialog, Make create) {
        if (dialog == nullptr) {
            dialog = create();
        }
        return dialog;
    }

    // ApplyLanguage takes no language of its own, so the mode has to be set before it runs.
    void switchTo(i18n::Language language) {
        i18n::setLanguageMode(language);
        languages.ApplyLanguage();
    }

    void expectEveryText(i18n::Language mode) {
        expectWindowTextsShown(testFrequencies, i18n::testFrequencyTexts(), mode);
        // The three grid headers are cells of row 0 and are compared on their own, with the text
        // that i18n::testFrequencyHeader gives for the column.
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(testFrequencies->cellText(0, column),
                      ui::toQString(i18n::testFrequencyHeader(column, mode)));
        }
        expectWindowTextsShown(keySetting, i18n::keySettingTexts(), mode);
        expectWindowTextsShown(embeddedInfo, i18n::embeddedInfoTexts(), mode);
        expectWindowTextsShown(passwords, i18n::passwordDialogTexts(), mode);
        expectWindowTextsShown(aboutBox, i18n::aboutBoxTexts(), mode);
    }

    std::unique_ptr<QWidget> owner;
    ui::LanguageSwitch languages;
    TestFrequencyDialog* testFrequencies = nullptr;
    KeySettingDialog* keySetting = nullptr;
    EmbeddedInfoDialog* embeddedInfo = nullptr;
    PasswordDialog* passwords = nullptr;
    AboutDialog* aboutBox = nullptr;
};

TEST_F(InfoDialogsLanguageTest, TheFirstVisitCreatesEveryWindowWithItsChineseTexts) {
    ASSERT_NE(testFrequencies, nullptr);
    ASSERT_NE(aboutBox, nullptr);
    // Being created by the language switch does not show a window.
    EXPECT_FALSE(keySetting->isVisible());
    expectEveryText(i18n::Language::Chinese);
    EXPECT_EQ(keySetting->pf1List->currentText(), QString::fromUtf8("瞬时取消静噪"));
}

// Edits four windows, switches to English and back, and looks for both the texts and the edits.
// The lists are checked by position as well as by text, because the text changes with the language
// while the position must not.
TEST_F(InfoDialogsLanguageTest, ARoundTripRestoresEveryChineseTextAndKeepsWhatWasChosen) {
    showActive(keySetting);
    keySetting->pf1List->setFocus();
    QTest::keyClick(keySetting->pf1List, Qt::Key_Down);  // 10 -> 11
    keySetting->pf2List->setFocus();
    QTest::keyClick(keySetting->pf2List, Qt::Key_Down);  // 0 -> 1
    showActive(embeddedInfo);
    embeddedInfo->line1Box->setFocus();
    QTest::keyClicks(embeddedInfo->line1Box, QStringLiteral("typed line"));
    showActive(passwords);
    passwords->newPasswordBox->setFocus();
    QTest::keyClicks(passwords->newPasswordBox, QStringLiteral("secret1"));
    showActive(testFrequencies);
    // Row 3 is the row labelled 03, since row 0 holds the headers. Only the cell in column 1 is
    // typed into.
    typeIntoCell(testFrequencies->frequencyGrid, 3, 1, QStringLiteral("438.134"));

    switchTo(i18n::Language::English);
    expectEveryText(i18n::Language::English);
    EXPECT_EQ(keySetting->pf1List->currentText(), QStringLiteral("Delete temporary"));
    EXPECT_EQ(keySetting->pf2List->currentText(), QStringLiteral("OFF"));
    EXPECT_EQ(testFrequencies->cellText(0, 1), QStringLiteral("RX Frequency"));

    switchTo(i18n::Language::Chinese);
    expectEveryText(i18n::Language::Chinese);
    EXPECT_EQ(keySetting->pf1List->currentIndex(), 11);
    EXPECT_EQ(keySetting->pf1List->currentText(), QString::fromUtf8("暂时删除"));
    EXPECT_EQ(keySetting->pf2List->currentIndex(), 1);
    EXPECT_EQ(embeddedInfo->line1Box->text(), QStringLiteral("typed line"));
    EXPECT_EQ(passwords->newPasswordBox->text(), QStringLiteral("secret1"));
    // The typed 438.134 reads back as 438.13125, and column 2 holds the same value although
    // nothing was typed there.
    EXPECT_EQ(testFrequencies->cellText(3, 1), QStringLiteral("438.13125"));
    EXPECT_EQ(testFrequencies->cellText(3, 2), QStringLiteral("438.13125"));
    EXPECT_EQ(testFrequencies->cellText(3, 0), QStringLiteral("03"));
    // A switch changes texts only: nothing was stored.
    EXPECT_EQ(profile, model::RadioProfile{});
    EXPECT_TRUE(embeddedInfo->isVisible());
}

TEST_F(InfoDialogsLanguageTest, TheAboutBoxBelongsToTheMainWindowAndOnlyHides) {
    EXPECT_EQ(aboutBox->parentWidget(), owner.get());
    // It has a parent and is still a window of its own, not a widget drawn inside the parent.
    EXPECT_TRUE(aboutBox->isWindow());
    EXPECT_EQ(aboutBox->windowTitle(), QStringLiteral("Help"));
    EXPECT_FALSE(aboutBox->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(aboutBox->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(aboutBox->radioPicture->pixmap().isNull());
    EXPECT_FALSE(aboutBox->computerPicture->pixmap().isNull());
    EXPECT_EQ(aboutBox->titleLabel->alignment(), Qt::AlignCenter);

    aboutBox->open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(aboutBox));
    QTest::mouseClick(aboutBox->okButton, Qt::LeftButton);
    EXPECT_FALSE(aboutBox->isVisible());
    aboutBox->open();
    aboutBox->close();
    EXPECT_FALSE(aboutBox->isVisible());
    // A dialog set to delete itself on closing would only have a deferred delete waiting at this
    // point. Delivering such events now makes a deletion happen before the next line looks for the
    // box among the owner's children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(owner->findChild<AboutDialog*>(), aboutBox);
}

}  // namespace
}  // namespace qm310::ui::test
