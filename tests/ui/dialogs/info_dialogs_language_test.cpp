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

class InfoDialogsLanguageTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        owner = std::make_unique<QWidget>();
        // Registered as the main window registers them, each created by its first visit.
        languages.addWindow(
            {[this] { return make(form4, [&] { return new TestFrequencyDialog(profile); }); },
             &i18n::testFrequencyTexts(),
             [](QWidget* w) { static_cast<TestFrequencyDialog*>(w)->applyHeaderTexts(); }});
        languages.addWindow(
            {[this] { return make(form6, [&] { return new KeySettingDialog(profile); }); },
             &i18n::keySettingTexts(),
             {}});
        languages.addWindow(
            {[this] { return make(form7, [&] { return new EmbeddedInfoDialog(profile); }); },
             &i18n::embeddedInfoTexts(),
             {}});
        languages.addWindow({[this] {
                                 return make(formUsePass, [&] {
                                     return new PasswordDialog(
                                         profile, [](const QString&) {}, [] { return true; });
                                 });
                             },
                             &i18n::passwordDialogTexts(),
                             {}});
        languages.addWindow(
            {[this] { return make(frmAbout, [&] { return new AboutDialog(owner.get()); }); },
             &i18n::aboutBoxTexts(),
             {}});
        languages.ApplyLanguage();
    }
    void TearDown() override {
        delete form4;
        delete form6;
        delete form7;
        delete formUsePass;
        owner.reset();  // takes the about box with it
        DialogTest::TearDown();
    }

    template <typename Dialog, typename Make>
    static QWidget* make(Dialog*& dialog, Make create) {
        if (dialog == nullptr) {
            dialog = create();
        }
        return dialog;
    }

    void switchTo(i18n::Language language) {
        i18n::setLanguageMode(language);
        languages.ApplyLanguage();
    }

    void expectEveryText(i18n::Language mode) {
        expectWindowTextsShown(form4, i18n::testFrequencyTexts(), mode);
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(form4->cellText(0, column),
                      ui::toQString(i18n::testFrequencyHeader(column, mode)));
        }
        expectWindowTextsShown(form6, i18n::keySettingTexts(), mode);
        expectWindowTextsShown(form7, i18n::embeddedInfoTexts(), mode);
        expectWindowTextsShown(formUsePass, i18n::passwordDialogTexts(), mode);
        expectWindowTextsShown(frmAbout, i18n::aboutBoxTexts(), mode);
    }

    std::unique_ptr<QWidget> owner;
    ui::LanguageSwitch languages;
    TestFrequencyDialog* form4 = nullptr;
    KeySettingDialog* form6 = nullptr;
    EmbeddedInfoDialog* form7 = nullptr;
    PasswordDialog* formUsePass = nullptr;
    AboutDialog* frmAbout = nullptr;
};

TEST_F(InfoDialogsLanguageTest, TheFirstVisitCreatesEveryWindowWithItsChineseTexts) {
    ASSERT_NE(form4, nullptr);
    ASSERT_NE(frmAbout, nullptr);
    EXPECT_FALSE(form6->isVisible());
    expectEveryText(i18n::Language::Chinese);
    EXPECT_EQ(form6->Combo1->currentText(), QString::fromUtf8("瞬时取消静噪"));
}

TEST_F(InfoDialogsLanguageTest, ARoundTripRestoresEveryChineseTextAndKeepsWhatWasChosen) {
    showActive(form6);
    form6->Combo1->setFocus();
    QTest::keyClick(form6->Combo1, Qt::Key_Down);  // 10 -> 11
    form6->Combo2->setFocus();
    QTest::keyClick(form6->Combo2, Qt::Key_Down);  // 0 -> 1
    showActive(form7);
    form7->Text1->setFocus();
    QTest::keyClicks(form7->Text1, QStringLiteral("typed line"));
    showActive(formUsePass);
    formUsePass->Text2->setFocus();
    QTest::keyClicks(formUsePass->Text2, QStringLiteral("secret1"));
    showActive(form4);
    typeIntoCell(form4->mfgrid1, 3, 1, QStringLiteral("438.134"));

    switchTo(i18n::Language::English);
    expectEveryText(i18n::Language::English);
    EXPECT_EQ(form6->Combo1->currentText(), QStringLiteral("Delete temporary"));
    EXPECT_EQ(form6->Combo2->currentText(), QStringLiteral("OFF"));
    EXPECT_EQ(form4->cellText(0, 1), QStringLiteral("RX Frequency"));

    switchTo(i18n::Language::Chinese);
    expectEveryText(i18n::Language::Chinese);
    EXPECT_EQ(form6->Combo1->currentIndex(), 11);
    EXPECT_EQ(form6->Combo1->currentText(), QString::fromUtf8("暂时删除"));
    EXPECT_EQ(form6->Combo2->currentIndex(), 1);
    EXPECT_EQ(form7->Text1->text(), QStringLiteral("typed line"));
    EXPECT_EQ(formUsePass->Text2->text(), QStringLiteral("secret1"));
    EXPECT_EQ(form4->cellText(3, 1), QStringLiteral("438.13125"));
    EXPECT_EQ(form4->cellText(3, 2), QStringLiteral("438.13125"));
    EXPECT_EQ(form4->cellText(3, 0), QStringLiteral("03"));
    // A switch changes texts only: nothing was stored.
    EXPECT_EQ(profile, model::RadioProfile{});
    EXPECT_TRUE(form7->isVisible());
}

TEST_F(InfoDialogsLanguageTest, TheAboutBoxBelongsToTheMainWindowAndOnlyHides) {
    EXPECT_EQ(frmAbout->parentWidget(), owner.get());
    EXPECT_TRUE(frmAbout->isWindow());
    EXPECT_EQ(frmAbout->windowTitle(), QStringLiteral("Help"));
    EXPECT_FALSE(frmAbout->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(frmAbout->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(frmAbout->Image1->pixmap().isNull());
    EXPECT_FALSE(frmAbout->Image2->pixmap().isNull());
    EXPECT_EQ(frmAbout->lblTitle->alignment(), Qt::AlignCenter);

    frmAbout->open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmAbout));
    QTest::mouseClick(frmAbout->cmdOK, Qt::LeftButton);
    EXPECT_FALSE(frmAbout->isVisible());
    frmAbout->open();
    frmAbout->close();
    EXPECT_FALSE(frmAbout->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(owner->findChild<AboutDialog*>(), frmAbout);
}

}  // namespace
}  // namespace qm310::ui::test
