// The service calibration dialog: sliders locked outside service mode, moved by the keyboard in
// it, OK storing both levels, the close box keeping a moved slider, and the refresh after a read.
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "model/memory_image.h"
#include "ui/dialogs/dialog_harness.h"

namespace qm310::ui::test {
namespace {

using ServiceCalibrationTest = OptionalDialogsTest;

// Calls the service directly, so no label has to be clicked. The test clock stands still between
// the calls, which keeps all three inside the gesture's window. A failed assertion returns from
// this helper only, not from the test.
void unlockByGesture(ServiceMode& service) {
    service.labelClicked(ServiceMode::GestureLabel::PriorityMode);
    service.labelClicked(ServiceMode::GestureLabel::RevertTimeA);
    service.labelClicked(ServiceMode::GestureLabel::ReturnChannel);
    ASSERT_EQ(service.flag(), 1);
}

TEST_F(ServiceCalibrationTest, OutsideServiceModeTheSlidersOnlyShowTheLevels) {
    createDialogs();
    serviceCalibration->open();
    EXPECT_EQ(serviceCalibration->windowTitle(), QStringLiteral("Debug"));
    EXPECT_FALSE(serviceCalibration->highPowerSlider->isEnabled());
    EXPECT_FALSE(serviceCalibration->lowPowerSlider->isEnabled());
    EXPECT_EQ(serviceCalibration->highPowerValue->text(), QStringLiteral("208"));
    EXPECT_EQ(serviceCalibration->lowPowerValue->text(), QStringLiteral("92"));
    // A disabled slider ignores the key, so the value stays at 208.
    QTest::keyClick(serviceCalibration->highPowerSlider, Qt::Key_Right);
    EXPECT_EQ(serviceCalibration->highPowerSlider->value(), 208);
    QTest::mouseClick(serviceCalibration->okButton, Qt::LeftButton);
    EXPECT_FALSE(serviceCalibration->isVisible());
    // Compares the whole calibration with its defaults: OK closes the dialog in this state but
    // changes neither level.
    EXPECT_EQ(profile.powerCalibration, model::PowerCalibration{});
}

TEST_F(ServiceCalibrationTest, CreatedInServiceModeTheSlidersMove) {
    // Must come before createDialogs(), since the sliders take their state from the flag at
    // creation. A bare setFlag() on existing dialogs does not have to move them.
    service.setFlag(1);
    createDialogs();
    EXPECT_TRUE(serviceCalibration->highPowerSlider->isEnabled());
    EXPECT_TRUE(serviceCalibration->lowPowerSlider->isEnabled());
}

// Steps of 1 and 5; the value label follows each move at once.
TEST_F(ServiceCalibrationTest, GestureUnlocksAndOkStoresBothLevels) {
    // The dialogs exist before the unlock, so here the sliders must react to the gesture itself.
    createDialogs();
    unlockByGesture(service);
    serviceCalibration->open();
    ASSERT_TRUE(serviceCalibration->highPowerSlider->isEnabled());
    serviceCalibration->highPowerSlider->setFocus();
    // Four page steps of 5 take 208 to 228; the two arrow steps below add 1 each and end at 230.
    for (int k = 0; k < 4; ++k) {
        QTest::keyClick(serviceCalibration->highPowerSlider, Qt::Key_PageUp);
    }
    EXPECT_EQ(serviceCalibration->highPowerValue->text(), QStringLiteral("228"));
    QTest::keyClick(serviceCalibration->highPowerSlider, Qt::Key_Right);
    QTest::keyClick(serviceCalibration->highPowerSlider, Qt::Key_Right);
    EXPECT_EQ(serviceCalibration->highPowerValue->text(), QStringLiteral("230"));
    // Home jumps to the minimum, and 0 is stored by OK like any other level.
    QTest::keyClick(serviceCalibration->lowPowerSlider, Qt::Key_Home);
    EXPECT_EQ(serviceCalibration->lowPowerValue->text(), QStringLiteral("0"));
    EXPECT_EQ(profile.powerCalibration.highPowerLevel, 208) << "nothing stored before OK";
    QTest::mouseClick(serviceCalibration->okButton, Qt::LeftButton);
    EXPECT_EQ(profile.powerCalibration.highPowerLevel, 230);
    EXPECT_EQ(profile.powerCalibration.lowPowerLevel, 0);
    EXPECT_FALSE(serviceCalibration->isVisible());
}

TEST_F(ServiceCalibrationTest, CloseBoxKeepsTheMovedSliderAndTheProfile) {
    createDialogs();
    unlockByGesture(service);
    serviceCalibration->open();
    QTest::keyClick(serviceCalibration->lowPowerSlider, Qt::Key_End);
    // Closing hides this dialog without destroying it and stores nothing, so the profile keeps 92.
    serviceCalibration->close();
    EXPECT_FALSE(serviceCalibration->isVisible());
    EXPECT_EQ(profile.powerCalibration.lowPowerLevel, 92);
    // Opening does not reload from the profile: the slider still shows 255 while the profile holds
    // 92. The two agree again once OK stores the slider's value.
    serviceCalibration->open();
    EXPECT_EQ(serviceCalibration->lowPowerSlider->value(), 255);
    EXPECT_EQ(serviceCalibration->lowPowerValue->text(), QStringLiteral("255"));
    QTest::mouseClick(serviceCalibration->okButton, Qt::LeftButton);
    EXPECT_EQ(profile.powerCalibration.lowPowerLevel, 255);
}

TEST_F(ServiceCalibrationTest, LeavingLocksTheSliders) {
    createDialogs();
    unlockByGesture(service);
    // Both presses use this one time. The first is kept as 40000, so the second counts as 0.2 s
    // later, within the one second allowed.
    now = 40000.2;
    service.leavingButtonPressed();
    service.leavingButtonPressed();
    EXPECT_FALSE(serviceCalibration->highPowerSlider->isEnabled());
    EXPECT_FALSE(serviceCalibration->lowPowerSlider->isEnabled());
}

TEST_F(ServiceCalibrationTest, RefreshAfterAReadMovesSlidersAndLabels) {
    createDialogs();
    model::RadioProfile radio;
    // Both levels differ from the defaults 208 and 92, so a widget that was not refreshed would
    // show.
    radio.powerCalibration = {17, 250};
    model::DecodeImage(model::EncodeImage(radio), profile);
    // Decoding writes only to the profile; this call carries the levels to the widgets. The
    // sliders are locked here and move all the same, since the lock stops the user and not the
    // program.
    serviceCalibration->refreshFromProfile();
    EXPECT_EQ(serviceCalibration->highPowerSlider->value(), 17);
    EXPECT_EQ(serviceCalibration->highPowerValue->text(), QStringLiteral("17"));
    EXPECT_EQ(serviceCalibration->lowPowerSlider->value(), 250);
    EXPECT_EQ(serviceCalibration->lowPowerValue->text(), QStringLiteral("250"));
}

}  // namespace
}  // namespace qm310::ui::test
