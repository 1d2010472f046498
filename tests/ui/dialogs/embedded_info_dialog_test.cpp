// The embedded-information dialog: the 32-character rule of its two lines (typed, from an input
// method, pasted), OK storing the lines as they stand after saying which characters become "?",
// Cancel keeping them visible, and the refresh.
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>

#include "ui/dialogs/dialog_harness.h"
#include "ui/dialogs/embedded_info_dialog.h"

namespace qm310::ui::test {
namespace {

class EmbeddedInfoDialogTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        dialog = std::make_unique<EmbeddedInfoDialog>(profile);
        showActive(dialog.get());
    }
    void TearDown() override {
        dialog.reset();
        DialogTest::TearDown();
    }

    std::unique_ptr<EmbeddedInfoDialog> dialog;
};

const QString k31 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");

TEST_F(EmbeddedInfoDialogTest, TypingStopsAtThirtyTwoCharactersInEitherLine) {
    for (QLineEdit* line : {dialog->line1Box, dialog->line2Box}) {
        line->setFocus();
        QTest::keyClicks(line, k31);
        QTest::keyClick(line, Qt::Key_5);  // the 32nd still goes in
        EXPECT_EQ(line->text(), k31 + "5");
        QTest::keyClicks(line, QStringLiteral("x #"));
        EXPECT_EQ(line->text(), k31 + "5") << line->objectName().toStdString();
        // Moving the cursor adds nothing and stays possible; typing there is refused too.
        QTest::keyClick(line, Qt::Key_Home);
        EXPECT_EQ(line->cursorPosition(), 0);
        QTest::keyClick(line, 'Q');
        EXPECT_EQ(line->text(), k31 + "5");
    }
}

TEST_F(EmbeddedInfoDialogTest, BackspaceAlwaysWorksAndASelectionIsReplaced) {
    QLineEdit* line = dialog->line1Box;
    line->setFocus();
    QTest::keyClicks(line, k31 + "5");
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(line->text(), k31);
    QTest::keyClick(line, Qt::Key_6);
    EXPECT_EQ(line->text(), k31 + "6");

    // Select the last two characters: the key replaces them.
    QTest::keyClick(line, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(line, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(line, 'Z');
    EXPECT_EQ(line->text(), k31.left(30) + "Z");
}

TEST_F(EmbeddedInfoDialogTest, CharactersAreCountedAsTheRadioCountsThem) {
    // One position per character, whatever its UTF-16 length.
    const QString wide = QString::fromUtf8("\xF0\x9F\x93\xBB");  // outside the 16-bit range
    QLineEdit* line = dialog->line2Box;
    line->setText(wide.repeated(31));
    line->end(false);
    line->setFocus();
    QTest::keyClick(line, 'A');
    EXPECT_EQ(line->text(), wide.repeated(31) + "A");
    QTest::keyClick(line, 'B');
    EXPECT_EQ(line->text(), wide.repeated(31) + "A");
}

TEST_F(EmbeddedInfoDialogTest, APasteStopsAtThirtyTwoAndOkStoresTheLineAsItStands) {
    QGuiApplication::clipboard()->setText(QStringLiteral("0123456789012345678901234"));
    QLineEdit* line = dialog->line1Box;
    line->setFocus();
    QTest::keyClicks(line, QStringLiteral("  embedded info "));
    QTest::keySequence(line, QKeySequence::Paste);
    // What fits goes in; the rest of the pasted text is left out.
    const QString expected = QStringLiteral("  embedded info 0123456789012345");
    ASSERT_EQ(line->text(), expected);
    // A full line takes no paste from the keyboard.
    QTest::keySequence(line, QKeySequence::Paste);
    EXPECT_EQ(line->text(), expected);
    // Pasted in the middle, the pasted text is cut and the end of the line stays.
    QTest::keyClick(line, Qt::Key_Home);
    for (int k = 0; k < 3; ++k) {
        QTest::keyClick(line, Qt::Key_Delete);
    }
    QTest::keyClick(line, Qt::Key_Right);
    QTest::keySequence(line, QKeySequence::Paste);
    EXPECT_EQ(line->text(), QStringLiteral("m012bedded info 0123456789012345"));

    dialog->line2Box->setFocus();
    QTest::keyClicks(dialog->line2Box, QStringLiteral("line two "));
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(profile.embeddedInfo.line1, "m012bedded info 0123456789012345");
    EXPECT_EQ(profile.embeddedInfo.line2, "line two ");
}

// What an input method (Chinese Pinyin, say) hands the line when the user picks a word.
void commitFromInputMethod(QLineEdit* line, const QString& word) {
    QInputMethodEvent commit;
    commit.setCommitString(word);
    QApplication::sendEvent(line, &commit);
}

TEST_F(EmbeddedInfoDialogTest, AnInputMethodStopsAtThirtyTwoCharactersToo) {
    QLineEdit* line = dialog->line1Box;
    line->setFocus();
    QTest::keyClicks(line, k31.left(27));
    for (int k = 0; k < 3; ++k) {
        commitFromInputMethod(line, QString::fromUtf8("中文"));
    }
    EXPECT_EQ(line->text(), k31.left(27) + QString::fromUtf8("中文中文中"));
    EXPECT_EQ(line->text().size(), 32);
    commitFromInputMethod(line, QString::fromUtf8("中文"));
    EXPECT_EQ(line->text(), k31.left(27) + QString::fromUtf8("中文中文中"));
}

class UnstorableTextTest : public EmbeddedInfoDialogTest {
  protected:
    int answerBox(const ui::MsgBoxRequest& request) override {
        (void)request;
        return answer;
    }
    int answer = ui::Cancel;
};

TEST_F(UnstorableTextTest, OkSaysWhichLineBecomesQuestionMarksAndCancelGoesBack) {
    dialog->line1Box->setText(QString::fromUtf8("café 中文 ok"));
    dialog->line2Box->setText(QString::fromUtf8("ÿes 文"));
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].style, ui::MsgBoxStyle::OkCancel | ui::MsgBoxStyle::IconWarning);
    EXPECT_EQ(boxes[0].text, QString::fromUtf8("对讲机无法保存以下字符，它们将变为“?”：\n"
                                               "第1行：中文\n第2行：ÿ文\n"
                                               "按“确定”保存，按“取消”返回修改。"));
    // Cancel: back to the lines, nothing stored.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(profile.embeddedInfo, model::EmbeddedInfo{});
    EXPECT_EQ(dialog->line1Box->text(), QString::fromUtf8("café 中文 ok"));

    answer = ui::Ok;
    i18n::setLanguageMode(i18n::Language::English);
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[1].text.contains(QString::fromUtf8("Line 2: ÿ文")));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(profile.embeddedInfo.line1, "café 中文 ok");
    EXPECT_EQ(profile.embeddedInfo.line2, "ÿes 文");
}

TEST_F(UnstorableTextTest, TextsTheRadioHoldsAskNothing) {
    dialog->line1Box->setText(QString::fromUtf8("café þ ~ 123"));
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(profile.embeddedInfo.line1, "café þ ~ 123");
}

TEST_F(EmbeddedInfoDialogTest, CancelKeepsTheTypedLinesVisibleAndUnstored) {
    profile.embeddedInfo = {"first", "second"};
    dialog->refreshFromProfile();
    dialog->line1Box->setFocus();
    QTest::keyClicks(dialog->line1Box, QStringLiteral(" more"));
    QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(profile.embeddedInfo.line1, "first");

    showActive(dialog.get());
    EXPECT_EQ(dialog->line1Box->text(), QStringLiteral("first more"));
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(profile.embeddedInfo.line1, "first");

    // A decode reloads the boxes from the profile.
    profile.embeddedInfo = {"decoded 1", ""};
    dialog->refreshFromProfile();
    EXPECT_EQ(dialog->line1Box->text(), QStringLiteral("decoded 1"));
    EXPECT_EQ(dialog->line2Box->text(), QString());
}

TEST_F(EmbeddedInfoDialogTest, TitleAndButtonsFollowTheLanguage) {
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("嵌入信息"));
    EXPECT_EQ(dialog->okButton->text(), QString::fromUtf8("确定"));
    i18n::setLanguageMode(i18n::Language::English);
    EmbeddedInfoDialog english(profile);
    EXPECT_EQ(english.windowTitle(), QStringLiteral("Embedded Information"));
    EXPECT_EQ(english.cancelButton->text(), QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace qm310::ui::test
