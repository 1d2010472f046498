// The communication-password dialog: its key filter and length, the two messages of create, the
// session started with both values in place, the closed link, cancel, the close box, and the
// boxes emptied however it goes.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <functional>

#include "i18n/language_mode.h"
#include "ui/dialogs/dialog_harness.h"
#include "ui/dialogs/password_dialog.h"
#include "ui/language/apply_captions.h"

namespace qm310::ui::test {
namespace {

// Each test starts with an open, active dialog over a profile that holds "stored". The callback
// records what the dialog hands over and answers with linkOpen, so a test picks the outcome of
// starting the session before it clicks createButton.
class PasswordDialogTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // None of the tests types this value, so finding it later proves that the dialog did not
        // write the profile.
        profile.commPassword = "stored";
        create();
    }
    void TearDown() override {
        // The dialog has no parent to delete it. If it has already destroyed itself, the QPointer
        // is null and deleting null does nothing. It goes before the base teardown because its
        // callback uses members of this fixture.
        delete dialog.data();
        DialogTest::TearDown();
    }

    // Must not be called while an earlier dialog is alive, since the pointer to that one would be
    // overwritten and TearDown could no longer delete it.
    void create() {
        dialog =
            new PasswordDialog(profile, [this](const std::string& old, const std::string& fresh) {
                // What the session is given when it starts; the profile holds the new one by then.
                sessionSaw.push_back({QString::fromStdString(old), fresh});
                // Checks the order inside create: a dialog that stored the password only after the
                // callback would still show "stored" here.
                EXPECT_EQ(profile.commPassword, fresh);
                // Read at the moment of the call, so a test can change linkOpen after SetUp has
                // built the dialog.
                return linkOpen;
            });
        dialog->open();
        // Typing needs an active window for focus. A failure here returns from create() alone;
        // called from SetUp it also keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.data()));
    }

    // Sends one key event per character, so the box's filter sees each of them as it would from a
    // user. The box is not cleared first: text already there stays.
    void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    // An empty string types nothing and leaves that box as it was. Focus ends in the confirmation
    // box.
    void fill(const QString& old, const QString& fresh, const QString& confirm) {
        type(dialog->oldPasswordBox, old);
        type(dialog->newPasswordBox, fresh);
        type(dialog->confirmationBox, confirm);
    }
    void expectEmptyBoxes() {
        for (QLineEdit* box :
             {dialog->oldPasswordBox, dialog->newPasswordBox, dialog->confirmationBox}) {
            EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
        }
    }

    // Turns null when the dialog is destroyed, which lets the tests tell a hidden dialog from a
    // deleted one.
    QPointer<PasswordDialog> dialog;
    bool linkOpen = true;
    // One entry for each call of the callback, the old password first. Empty means that no session
    // was attempted.
    std::vector<std::pair<QString, std::string>> sessionSaw;
};

TEST_F(PasswordDialogTest, TheBoxesAreMaskedAndTakeDigitsLettersAndThePeriodOnly) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Set Used Password"));
    EXPECT_EQ(dialog->parentWidget(), nullptr);
    for (QLineEdit* box :
         {dialog->oldPasswordBox, dialog->newPasswordBox, dialog->confirmationBox}) {
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        // The masking character comes from the style and can depend on the widget, so the box
        // itself is passed along.
        EXPECT_EQ(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box),
                  '*');
        // Four of the nine characters are dropped one by one (#, the space, _ and -), and the five
        // around them stay in order.
        type(box, QStringLiteral("a# b.Z9_-"));
        EXPECT_EQ(box->text(), QStringLiteral("ab.Z9")) << box->objectName().toStdString();
        // Backspace is not among the permitted characters, yet the filter must let it through or
        // the box could not be corrected.
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QStringLiteral("ab.Z"));
        box->clear();
        type(box, QStringLiteral("0123456789ABCDEFG"));  // a 17th character is refused
        EXPECT_EQ(box->text(), QStringLiteral("0123456789ABCDEF"));
    }
    // Refused keys are dropped silently, without a message.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PasswordDialogTest, APastedTextBringsNoOtherCharacters) {
    dialog->oldPasswordBox->setFocus();
    // insert() sends no key events, so a filter on keys alone would miss it. The text is refused
    // whole: one space leaves the box empty, not holding "abcd".
    dialog->oldPasswordBox->insert(QStringLiteral("ab cd"));
    EXPECT_EQ(dialog->oldPasswordBox->text(), QString());
    dialog->oldPasswordBox->insert(QStringLiteral("abcd"));
    EXPECT_EQ(dialog->oldPasswordBox->text(), QStringLiteral("abcd"));
}

struct CreateCase {
    const char* name;
    const char* old;
    const char* fresh;
    const char* confirm;
    const char* chinese;
    const char* english;
    // A mismatch empties the confirmation box, as "new13" becomes "", while an empty password
    // leaves it alone, as "new1" stays. The other two boxes keep their text in both situations.
    const char* confirmAfter;
};

class CreateMessages : public PasswordDialogTest,
                       public ::testing::WithParamInterface<CreateCase> {};

TEST_P(CreateMessages, StopBeforeAnythingIsSet) {
    const CreateCase& c = GetParam();
    for (i18n::Language language : {i18n::Language::Chinese, i18n::Language::English}) {
        // The dialog is already open when the language changes, so the message must follow the
        // mode in force at the click.
        i18n::setLanguageMode(language);
        boxes.clear();
        // A refused create leaves text behind and type() adds to it, so the second language needs
        // empty boxes.
        dialog->oldPasswordBox->clear();
        dialog->newPasswordBox->clear();
        dialog->confirmationBox->clear();
        fill(QString::fromUtf8(c.old), QString::fromUtf8(c.fresh), QString::fromUtf8(c.confirm));
        QTest::mouseClick(dialog->createButton, Qt::LeftButton);

        // Must stop the test on failure, because the next lines read boxes[0].
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text,
                  QString::fromUtf8(language == i18n::Language::Chinese ? c.chinese : c.english));
        EXPECT_EQ(boxes[0].style, 0);
        EXPECT_EQ(boxes[0].title, ui::toQString(i18n::kApplicationTitle));
        EXPECT_EQ(dialog->oldPasswordBox->text(), QString::fromUtf8(c.old));
        EXPECT_EQ(dialog->newPasswordBox->text(), QString::fromUtf8(c.fresh));
        EXPECT_EQ(dialog->confirmationBox->text(), QString::fromUtf8(c.confirmAfter));
        EXPECT_TRUE(dialog->isVisible());
        // The refusal comes before any write: the profile is untouched and the callback has not
        // run.
        EXPECT_EQ(profile.commPassword, "stored");
        EXPECT_TRUE(sessionSaw.empty());
    }
}

// In NewEmpty the new password and its confirmation are equal, both empty, and the message is
// still the one about emptiness. The last two rows show an exact comparison: one differing final
// character or a change of letter case is a mismatch.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreateMessages,
    ::testing::Values(CreateCase{"OldEmpty", "", "new1", "new1", "密码不能为空，请重输！",
                                 "Password can not be empty, please re-enter!", "new1"},
                      CreateCase{"NewEmpty", "old1", "", "", "密码不能为空，请重输！",
                                 "Password can not be empty, please re-enter!", ""},
                      CreateCase{"OneCharacterDiffers", "old1", "new12", "new13",
                                 "确认密码不对，请重输！",
                                 "Confirm password is incorrect, please rewrite!", ""},
                      CreateCase{"CaseDiffers", "old1", "abc", "ABC", "确认密码不对，请重输！",
                                 "Confirm password is incorrect, please rewrite!", ""}),
    [](const ::testing::TestParamInfo<CreateCase>& info) { return std::string(info.param.name); });

TEST_F(PasswordDialogTest, CreateSetsBothPasswordsThenStartsTheSessionAndHides) {
    fill(QStringLiteral("old.1"), QStringLiteral("New2"), QStringLiteral("New2"));
    QTest::mouseClick(dialog->createButton, Qt::LeftButton);

    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(sessionSaw.size(), 1U);
    EXPECT_EQ(sessionSaw[0].first, QStringLiteral("old.1"));
    EXPECT_EQ(sessionSaw[0].second, "New2");
    EXPECT_FALSE(dialog->isVisible());
    // Hidden but not destroyed, so the same object can be opened again.
    ASSERT_FALSE(dialog.isNull());
    // No password waits in the hidden dialog for the next opening.
    dialog->open();
    expectEmptyBoxes();
}

TEST_F(PasswordDialogTest, WithTheLinkClosedBothValuesAreSetAndTheDialogStaysOpen) {
    // The callback now answers false. It still runs once, and the profile keeps "456" instead of
    // going back to "stored".
    linkOpen = false;
    fill(QStringLiteral("123"), QStringLiteral("456"), QStringLiteral("456"));
    QTest::mouseClick(dialog->createButton, Qt::LeftButton);
    ASSERT_EQ(sessionSaw.size(), 1U);
    EXPECT_EQ(sessionSaw[0].first, QStringLiteral("123"));
    EXPECT_EQ(profile.commPassword, "456");
    EXPECT_TRUE(dialog->isVisible());
    // Still open: the boxes keep what was typed, for another try.
    EXPECT_EQ(dialog->oldPasswordBox->text(), QStringLiteral("123"));
    EXPECT_EQ(dialog->confirmationBox->text(), QStringLiteral("456"));
}

// However the dialog goes, it keeps no password for the next opening, not even in a box's undo
// history.
struct ClosingCase {
    const char* name;
    // Runs on an open dialog with matching passwords filled in, so the ways that go through create
    // pass its checks and close the dialog too.
    std::function<void(PasswordDialog&)> close;
};

// Without this, GoogleTest would print the raw bytes of the struct as the parameter.
void PrintTo(const ClosingCase& c, std::ostream* out) {
    *out << c.name;
}

class Closing : public PasswordDialogTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(Closing, EmptiesEveryBoxAndLeavesNothingToUndo) {
    fill(QStringLiteral("old1"), QStringLiteral("new2"), QStringLiteral("new2"));
    GetParam().close(*dialog);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_FALSE(dialog.isNull());
    dialog->open();
    expectEmptyBoxes();
    for (QLineEdit* box :
         {dialog->oldPasswordBox, dialog->newPasswordBox, dialog->confirmationBox}) {
        // An empty text() is not enough: QLineEdit::clear() can itself be undone, so Ctrl+Z would
        // bring the password back if the history survived.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
    }
}

// HiddenByTheProgram uses no button or key, so emptying the boxes from the button handlers alone
// would fail there. The first two rows rely on linkOpen being true.
INSTANTIATE_TEST_SUITE_P(
    Ways, Closing,
    ::testing::Values(
        ClosingCase{"SessionStarted",
                    [](PasswordDialog& d) { QTest::mouseClick(d.createButton, Qt::LeftButton); }},
        ClosingCase{"EnterStartsTheSession",
                    [](PasswordDialog& d) { QTest::keyClick(d.confirmationBox, Qt::Key_Return); }},
        ClosingCase{"Cancel",
                    [](PasswordDialog& d) { QTest::mouseClick(d.cancelButton, Qt::LeftButton); }},
        ClosingCase{"Escape",
                    [](PasswordDialog& d) { QTest::keyClick(d.oldPasswordBox, Qt::Key_Escape); }},
        ClosingCase{"HiddenByTheProgram", [](PasswordDialog& d) { d.hide(); }}),
    [](const ::testing::TestParamInfo<ClosingCase>& info) { return std::string(info.param.name); });

// QDialog passes Enter to a default button when it has one, so Enter in the old password box is
// checked to start nothing and to leave the dialog open.
TEST_F(PasswordDialogTest, EnterInTheConfirmationBoxCreatesAndAddsNothing) {
    fill(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b"));
    QTest::keyClick(dialog->oldPasswordBox, Qt::Key_Return);  // only the confirmation box creates
    EXPECT_TRUE(sessionSaw.empty());
    EXPECT_TRUE(dialog->isVisible());

    QTest::keyClick(dialog->confirmationBox, Qt::Key_Return);
    ASSERT_EQ(sessionSaw.size(), 1U);
    EXPECT_EQ(sessionSaw[0].second, "b") << "the Enter added nothing";
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(PasswordDialogTest, CancelEmptiesTheBoxesAndHides) {
    // The last two values differ, so create would refuse them and stay open; cancel must hide
    // without that check.
    fill(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_FALSE(dialog.isNull());
    // Read while the dialog is still hidden, so the emptying must happen on closing and not at the
    // next opening.
    for (QLineEdit* box :
         {dialog->oldPasswordBox, dialog->newPasswordBox, dialog->confirmationBox}) {
        EXPECT_EQ(box->text(), QString());
    }
    EXPECT_TRUE(sessionSaw.empty());
    EXPECT_EQ(profile.commPassword, "stored");

    // Escape is the cancel button's key.
    dialog->open();
    fill(QStringLiteral("a"), QString(), QString());
    QTest::keyClick(dialog->oldPasswordBox, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog->oldPasswordBox->text(), QString());
}

TEST_F(PasswordDialogTest, TheCloseBoxDestroysTheDialog) {
    fill(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    dialog->close();
    // The deletion is deferred and no event loop runs here to carry it out. Sending the pending
    // deletes by hand makes the pointer null before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());

    // The next opening makes a new one, which starts empty.
    create();
    expectEmptyBoxes();
}

}  // namespace
}  // namespace qm310::ui::test
