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

// Checks who may move the two calibration sliders and when their levels reach the profile. The
// shared service object decides the first: its flag is read when the dialog is created, and later
// the gesture or the double press of the leaving button switches the sliders. The helper here
// performs the gesture by reporting the three labels directly, without moving the clock, so they
// fall in one time window. Moving a slider changes its label at once, but the profile only on OK.
void unlockByGesture(ServiceMode& service) {
    service.labelClicked(ServiceMode::GestureLabel::Label14);
    service.labelClicked(ServiceMode::GestureLabel::Label17);
    service.labelClicked(ServiceMode::GestureLabel::Label18);
    ASSERT_EQ(service.flag(), 1);
}

TEST_F(ServiceCalibrationTest, OutsideServiceModeTheSlidersOnlyShowTheLevels) {
    createDialogs();
    form2->open();
    EXPECT_EQ(form2->windowTitle(), QStringLiteral("Debug"));
    EXPECT_FALSE(form2->Slider1->isEnabled());
    EXPECT_FALSE(form2->Slider3->isEnabled());
    EXPECT_EQ(form2->Lblpower1->text(), QStringLiteral("208"));
    EXPECT_EQ(form2->Lblpower3->text(), QStringLiteral("92"));
    // A disabled slider ignores keys, so the level stays at 208.
    QTest::keyClick(form2->Slider1, Qt::Key_Right);
    EXPECT_EQ(form2->Slider1->value(), 208);
    QTest::mouseClick(form2->Command1, Qt::LeftButton);
    EXPECT_FALSE(form2->isVisible());
    // OK works outside service mode too, but stores the unchanged start-up levels.
    EXPECT_EQ(profile.powerCalibration, model::PowerCalibration{});
}

TEST_F(ServiceCalibrationTest, CreatedInServiceModeTheSlidersMove) {
    // Set before creation, because no gesture follows that would enable the sliders later.
    service.setFlag(1);
    createDialogs();
    EXPECT_TRUE(form2->Slider1->isEnabled());
    EXPECT_TRUE(form2->Slider3->isEnabled());
}

// Steps of 1 and 5; the value label follows each move at once.
TEST_F(ServiceCalibrationTest, GestureUnlocksAndOkStoresBothLevels) {
    createDialogs();
    unlockByGesture(service);
    form2->open();
    ASSERT_TRUE(form2->Slider1->isEnabled());
    form2->Slider1->setFocus();
    for (int k = 0; k < 4; ++k) {
        QTest::keyClick(form2->Slider1, Qt::Key_PageUp);
    }
    // Four pages of 5 from 208 give 228; the two single steps below make it 230.
    EXPECT_EQ(form2->Lblpower1->text(), QStringLiteral("228"));
    QTest::keyClick(form2->Slider1, Qt::Key_Right);
    QTest::keyClick(form2->Slider1, Qt::Key_Right);
    EXPECT_EQ(form2->Lblpower1->text(), QStringLiteral("230"));
    QTest::keyClick(form2->Slider3, Qt::Key_Home);
    EXPECT_EQ(form2->Lblpower3->text(), QStringLiteral("0"));
    EXPECT_EQ(profile.powerCalibration.highPowerLevel, 208) << "nothing stored before OK";
    QTest::mouseClick(form2->Command1, Qt::LeftButton);
    EXPECT_EQ(profile.powerCalibration.highPowerLevel, 230);
    EXPECT_EQ(profile.powerCalibration.lowPowerLevel, 0);
    EXPECT_FALSE(form2->isVisible());
}

TEST_F(ServiceCalibrationTest, CloseBoxKeepsTheMovedSliderAndTheProfile) {
    createDialogs();
    unlockByGesture(service);
    form2->open();
    QTest::keyClick(form2->Slider3, Qt::Key_End);
    form2->close();
    EXPECT_FALSE(form2->isVisible());
    EXPECT_EQ(profile.powerCalibration.lowPowerLevel, 92);
    form2->open();
    // The reopened dialog shows the slider's own 255, not the 92 still in the profile, and the OK
    // below stores it.
    EXPECT_EQ(form2->Slider3->value(), 255);
    EXPECT_EQ(form2->Lblpower3->text(), QStringLiteral("255"));
    QTest::mouseClick(form2->Command1, Qt::LeftButton);
    EXPECT_EQ(profile.powerCalibration.lowPowerLevel, 255);
}

TEST_F(ServiceCalibrationTest, LeavingLocksTheSliders) {
    createDialogs();
    unlockByGesture(service);
    now = 40000.2;
    // The first press is kept as 40000, so the second, 0.2 seconds later, is within the second
    // allowed and leaves service mode.
    service.leavingButtonPressed();
    service.leavingButtonPressed();
    EXPECT_FALSE(form2->Slider1->isEnabled());
    EXPECT_FALSE(form2->Slider3->isEnabled());
}

TEST_F(ServiceCalibrationTest, RefreshAfterAReadMovesSlidersAndLabels) {
    createDialogs();
    model::RadioProfile radio;
    // High level first, then low. The high one is smaller here, so the refresh must not reorder or
    // limit them against each other.
    radio.powerCalibration = {17, 250};
    model::DecodeImage(model::EncodeImage(radio), profile);
    form2->refreshFromProfile();
    EXPECT_EQ(form2->Slider1->value(), 17);
    EXPECT_EQ(form2->Lblpower1->text(), QStringLiteral("17"));
    EXPECT_EQ(form2->Slider3->value(), 250);
    EXPECT_EQ(form2->Lblpower3->text(), QStringLiteral("250"));
}

}  // namespace
}  // namespace qm310::ui::test
