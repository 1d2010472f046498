// The key-setting dialog: the lists at start-up and after a refresh, OK and Cancel, and the
// picture that follows the focus.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "ui/dialogs/dialog_harness.h"
#include "ui/dialogs/key_setting_dialog.h"

namespace qm310::ui::test {
namespace {

// Drives the key-setting dialog through its two lists and its buttons, then compares the lists
// with the profile's two key assignments. Values travel from the profile to the lists when the
// dialog is built or refreshed, and back only on OK. stepTo changes a list with arrow keys, and
// shownPicture identifies the picture on display so that it can be matched with the one held for
// PF1 or PF2. Each test builds its own dialog on the fixture's profile.
class KeySettingDialogTest : public DialogTest {
  protected:
    // Steps a list to the position with the arrow keys, as a user does without opening it.
    static void stepTo(QComboBox* list, int position) {
        list->setFocus();
        // At most one of the two loops does any work. The position must exist in the list: past
        // the last entry the key no longer moves the selection and the loop would not end.
        while (list->currentIndex() < position) {
            QTest::keyClick(list, Qt::Key_Down);
        }
        while (list->currentIndex() > position) {
            QTest::keyClick(list, Qt::Key_Up);
        }
    }

    // Copies of a pixmap share their cache key, so equal keys mean that the label shows the very
    // picture of a holder, with no pixels compared.
    static qint64 shownPicture(const KeySettingDialog& dialog) {
        return dialog.keyPicture->pixmap().cacheKey();
    }
};

TEST_F(KeySettingDialogTest, AFreshStartShowsPf1InstantCancelAndPf2AutomaticDialUp) {
    KeySettingDialog dialog(profile);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("键设定"));
    // Twelve entries give the positions 0 to 11. A fresh profile holds 10 for PF1 and 0 for PF2.
    ASSERT_EQ(dialog.pf1List->count(), 12);
    ASSERT_EQ(dialog.pf2List->count(), 12);
    EXPECT_EQ(dialog.pf1List->currentText(), QString::fromUtf8("瞬时取消静噪"));
    EXPECT_EQ(dialog.pf2List->currentText(), QString::fromUtf8("自动拨号"));
    EXPECT_EQ(dialog.pf1Label->text(), QStringLiteral("PF1"));
    EXPECT_EQ(dialog.pf2Label->text(), QStringLiteral("PF2"));

    i18n::setLanguageMode(i18n::Language::English);
    // A second dialog is built after the language change, because the texts checked here are those
    // a dialog gets when it is constructed.
    KeySettingDialog english(profile);
    EXPECT_EQ(english.windowTitle(), QStringLiteral("Keys Set"));
    EXPECT_EQ(english.pf1List->currentText(), QStringLiteral("Instant cancel static noise"));
    EXPECT_EQ(english.pf2List->currentText(), QStringLiteral("Automatic dial-up"));
    EXPECT_EQ(english.pf1List->itemText(7), QStringLiteral("Scan & Delete temporary"));
    EXPECT_EQ(english.cancelButton->text(), QStringLiteral("Cancel"));
}

TEST_F(KeySettingDialogTest, OkStoresBothKeysAndNothingElse) {
    KeySettingDialog dialog(profile);
    showActive(&dialog);
    const model::RadioProfile before = profile;
    stepTo(dialog.pf1List, 6);
    stepTo(dialog.pf2List, 11);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(profile.keyAssignments.pf1Function, 6);
    EXPECT_EQ(profile.keyAssignments.pf2Function, 11);
    // With the key assignments put back to their old values, the whole profile must equal the copy
    // taken before OK. A change to some other field would show up here.
    model::RadioProfile others = profile;
    others.keyAssignments = before.keyAssignments;
    EXPECT_EQ(others, before);
}

// Leaves the dialog by Cancel, by closing and by Escape in turn. The lists keep their choices
// through all three, and the last OK stores both: 2 from the first opening and 4 from the second.
TEST_F(KeySettingDialogTest, CancelAndTheCloseBoxKeepTheChoiceVisibleAndUnstored) {
    KeySettingDialog dialog(profile);
    showActive(&dialog);
    stepTo(dialog.pf1List, 2);
    QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(profile.keyAssignments.pf1Function, 10);

    showActive(&dialog);
    EXPECT_EQ(dialog.pf1List->currentIndex(), 2);
    stepTo(dialog.pf2List, 4);
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(profile.keyAssignments.pf2Function, 0);

    showActive(&dialog);
    EXPECT_EQ(dialog.pf2List->currentIndex(), 4);
    QTest::keyClick(dialog.pf2List, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());

    showActive(&dialog);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    EXPECT_EQ(profile.keyAssignments.pf1Function, 2);
    EXPECT_EQ(profile.keyAssignments.pf2Function, 4);
}

TEST_F(KeySettingDialogTest, RefreshShowsTheStoredKeysAndOffForValuesOutsideTheList) {
    // Both values lie just outside the positions 0 to 11, one on each side. Each list then shows
    // position 1, which is OFF, and not its start-up choice.
    profile.keyAssignments = {12, -1};
    KeySettingDialog dialog(profile);
    EXPECT_EQ(dialog.pf1List->currentIndex(), 1);
    EXPECT_EQ(dialog.pf1List->currentText(), QStringLiteral("OFF"));
    EXPECT_EQ(dialog.pf2List->currentIndex(), 1);

    profile.keyAssignments = {11, 3};
    dialog.refreshFromProfile();
    EXPECT_EQ(dialog.pf1List->currentIndex(), 11);
    EXPECT_EQ(dialog.pf2List->currentText(), QString::fromUtf8("按键锁定及备份"));
}

TEST_F(KeySettingDialogTest, ThePictureShowsTheKeyWhoseListHasTheFocus) {
    KeySettingDialog dialog(profile);
    ASSERT_FALSE(dialog.pf1PictureHolder->pixmap().isNull());
    ASSERT_FALSE(dialog.pf2PictureHolder->pixmap().isNull());
    // Compared as images, because two pixmaps loaded separately have different cache keys even
    // when their pixels are the same.
    EXPECT_NE(dialog.pf1PictureHolder->pixmap().toImage(),
              dialog.pf2PictureHolder->pixmap().toImage());
    EXPECT_FALSE(dialog.pf1PictureHolder->isVisible());
    // Before a list has had the focus, the picture is the one for PF1.
    EXPECT_EQ(shownPicture(dialog), dialog.pf1PictureHolder->pixmap().cacheKey());

    showActive(&dialog);
    dialog.pf1List->setFocus();
    QTest::keyClick(dialog.pf1List, Qt::Key_Tab);
    ASSERT_TRUE(dialog.pf2List->hasFocus());
    EXPECT_EQ(shownPicture(dialog), dialog.pf2PictureHolder->pixmap().cacheKey());

    QTest::keyClick(dialog.pf2List, Qt::Key_Backtab);
    ASSERT_TRUE(dialog.pf1List->hasFocus());
    EXPECT_EQ(shownPicture(dialog), dialog.pf1PictureHolder->pixmap().cacheKey());

    // Leaving a list for a button keeps that list's picture.
    QTest::keyClick(dialog.pf1List, Qt::Key_Tab);
    // This second Tab moves the focus from the PF2 list to a control that is not a list, so the
    // PF2 picture has to stay.
    QTest::keyClick(dialog.pf2List, Qt::Key_Tab);
    ASSERT_FALSE(dialog.pf2List->hasFocus());
    EXPECT_EQ(shownPicture(dialog), dialog.pf2PictureHolder->pixmap().cacheKey());
}

}  // namespace
}  // namespace qm310::ui::test
