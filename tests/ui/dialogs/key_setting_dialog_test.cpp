// The key-setting dialog: the lists at start-up and after a refresh, OK and Cancel, and the
// picture that follows the focus.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "ui/dialogs/dialog_harness.h"
#include "ui/dialogs/key_setting_dialog.h"

namespace qm310::ui::test {
namespace {

// Works the key-setting dialog with keys and clicks and compares its two lists with
// profile.keyAssignments. The constructor and refreshFromProfile load the lists from the profile,
// moving a list changes only the dialog, and Command1 writes both positions back. Tests that
// depend on focus show the dialog first, since a widget has the focus only in an active window.
class KeySettingDialogTest : public DialogTest {
  protected:
    // Steps a list to the position with the arrow keys, as a user does without opening it.
    static void stepTo(QComboBox* list, int position) {
        list->setFocus();
        // Just one of the two loops runs: from 10 to 6 the second presses Up four times. The
        // position must exist in the list, 0 to 11 here, because at either end the index stops
        // moving and the loop would never finish.
        while (list->currentIndex() < position) {
            QTest::keyClick(list, Qt::Key_Down);
        }
        while (list->currentIndex() > position) {
            QTest::keyClick(list, Qt::Key_Up);
        }
    }

    // Copies of a pixmap share one cache key, so equal keys show that Image1 holds the same
    // picture as Picture1 or Picture2 without comparing pixels.
    static qint64 shownPicture(const KeySettingDialog& dialog) {
        return dialog.Image1->pixmap().cacheKey();
    }
};

TEST_F(KeySettingDialogTest, AFreshStartShowsPf1InstantCancelAndPf2AutomaticDialUp) {
    KeySettingDialog dialog(profile);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("键设定"));
    ASSERT_EQ(dialog.Combo1->count(), 12);
    ASSERT_EQ(dialog.Combo2->count(), 12);
    EXPECT_EQ(dialog.Combo1->currentText(), QString::fromUtf8("瞬时取消静噪"));
    EXPECT_EQ(dialog.Combo2->currentText(), QString::fromUtf8("自动拨号"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("PF1"));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("PF2"));

    // The second dialog is built after the language change, so it takes its texts in English from
    // the start.
    i18n::setLanguageMode(i18n::Language::English);
    KeySettingDialog english(profile);
    EXPECT_EQ(english.windowTitle(), QStringLiteral("Keys Set"));
    EXPECT_EQ(english.Combo1->currentText(), QStringLiteral("Instant cancel static noise"));
    EXPECT_EQ(english.Combo2->currentText(), QStringLiteral("Automatic dial-up"));
    EXPECT_EQ(english.Combo1->itemText(7), QStringLiteral("Scan & Delete temporary"));
    EXPECT_EQ(english.Command2->text(), QStringLiteral("Cancel"));
}

TEST_F(KeySettingDialogTest, OkStoresBothKeysAndNothingElse) {
    KeySettingDialog dialog(profile);
    showActive(&dialog);
    // This copy is the reference for everything OK must leave alone. Later the old key assignments
    // are put back into a copy of the new profile; if the two are then equal, only the keys had
    // changed.
    const model::RadioProfile before = profile;
    stepTo(dialog.Combo1, 6);
    stepTo(dialog.Combo2, 11);
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(profile.keyAssignments.pf1Function, 6);
    EXPECT_EQ(profile.keyAssignments.pf2Function, 11);
    model::RadioProfile others = profile;
    others.keyAssignments = before.keyAssignments;
    EXPECT_EQ(others, before);
}

TEST_F(KeySettingDialogTest, CancelAndTheCloseBoxKeepTheChoiceVisibleAndUnstored) {
    KeySettingDialog dialog(profile);
    showActive(&dialog);
    stepTo(dialog.Combo1, 2);
    QTest::mouseClick(dialog.Command2, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // The list stands at 2, but the profile keeps its starting value of 10.
    EXPECT_EQ(profile.keyAssignments.pf1Function, 10);

    // Showing the dialog again does not reload it, so the abandoned choice is still there.
    showActive(&dialog);
    EXPECT_EQ(dialog.Combo1->currentIndex(), 2);
    stepTo(dialog.Combo2, 4);
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(profile.keyAssignments.pf2Function, 0);

    showActive(&dialog);
    EXPECT_EQ(dialog.Combo2->currentIndex(), 4);
    QTest::keyClick(dialog.Combo2, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());

    // The choices 2 and 4 were made in separate visits, each dismissed without storing. One OK now
    // stores both.
    showActive(&dialog);
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    EXPECT_EQ(profile.keyAssignments.pf1Function, 2);
    EXPECT_EQ(profile.keyAssignments.pf2Function, 4);
}

TEST_F(KeySettingDialogTest, RefreshShowsTheStoredKeysAndOffForValuesOutsideTheList) {
    // With twelve entries the valid values are 0 to 11, so 12 lies just past the end and -1 just
    // before the start. Both fall back to position 1, OFF, and not to the first entry.
    profile.keyAssignments = {12, -1};
    KeySettingDialog dialog(profile);
    EXPECT_EQ(dialog.Combo1->currentIndex(), 1);
    EXPECT_EQ(dialog.Combo1->currentText(), QStringLiteral("OFF"));
    EXPECT_EQ(dialog.Combo2->currentIndex(), 1);

    profile.keyAssignments = {11, 3};
    dialog.refreshFromProfile();
    EXPECT_EQ(dialog.Combo1->currentIndex(), 11);
    EXPECT_EQ(dialog.Combo2->currentText(), QString::fromUtf8("按键锁定及备份"));
}

TEST_F(KeySettingDialogTest, ThePictureShowsTheKeyWhoseListHasTheFocus) {
    KeySettingDialog dialog(profile);
    ASSERT_FALSE(dialog.Picture1->pixmap().isNull());
    ASSERT_FALSE(dialog.Picture2->pixmap().isNull());
    // Pixels are compared here because two pixmaps with equal content can still have different
    // cache keys.
    EXPECT_NE(dialog.Picture1->pixmap().toImage(), dialog.Picture2->pixmap().toImage());
    EXPECT_FALSE(dialog.Picture1->isVisible());
    // Before any list has had the focus, the PF1 picture is the one shown.
    EXPECT_EQ(shownPicture(dialog), dialog.Picture1->pixmap().cacheKey());

    showActive(&dialog);
    dialog.Combo1->setFocus();
    QTest::keyClick(dialog.Combo1, Qt::Key_Tab);
    ASSERT_TRUE(dialog.Combo2->hasFocus());
    EXPECT_EQ(shownPicture(dialog), dialog.Picture2->pixmap().cacheKey());

    QTest::keyClick(dialog.Combo2, Qt::Key_Backtab);
    ASSERT_TRUE(dialog.Combo1->hasFocus());
    EXPECT_EQ(shownPicture(dialog), dialog.Picture1->pixmap().cacheKey());

    // Leaving a list for a button keeps that list's picture.
    QTest::keyClick(dialog.Combo1, Qt::Key_Tab);
    QTest::keyClick(dialog.Combo2, Qt::Key_Tab);
    // The focus has moved on past the second list, yet its picture stays.
    ASSERT_FALSE(dialog.Combo2->hasFocus());
    EXPECT_EQ(shownPicture(dialog), dialog.Picture2->pixmap().cacheKey());
}

}  // namespace
}  // namespace qm310::ui::test
