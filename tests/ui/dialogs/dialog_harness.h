// The dialogs on a profile of their own: the key-setting, embedded-information, test-frequency,
// password and about dialogs as they are, and the optional-functions and service calibration
// dialogs together with the service mode on a fake clock.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <memory>

#include "model/radio_profile.h"
#include "ui/dialogs/optional_functions_dialog.h"
#include "ui/dialogs/service_calibration_dialog.h"
#include "ui/dialogs/service_mode.h"
#include "ui/support/user_input.h"
#include "ui/support/widget_test.h"

namespace qm310::ui::test {

// A dialog's own profile, on the set-up every widget test shares.
class DialogTest : public WidgetTest {
  protected:
    model::RadioProfile profile;
};

// The optional-functions and service calibration dialogs with the service mode on a fake clock.
class OptionalDialogsTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        service.setClock([this] { return now; });
    }

    void TearDown() override {
        optionalFunctions.reset();
        serviceCalibration.reset();
        DialogTest::TearDown();
    }

    // Both dialogs on the profile as it stands, shown as the menu shows them.
    void createDialogs() {
        serviceCalibration = std::make_unique<ServiceCalibrationDialog>(profile, service);
        optionalFunctions = std::make_unique<OptionalFunctionsDialog>(profile, service);
        optionalFunctions->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(optionalFunctions.get()));
    }

    void fillChannel(int channel) {
        profile.channels[static_cast<std::size_t>(channel - 1)].rxFrequency = "438.12500";
    }
    void emptyChannel(int channel) {
        profile.channels[static_cast<std::size_t>(channel - 1)] = model::ChannelRecord{};
    }

    // A click on a gesture label at a time of day.
    void clickAt(double time, QWidget* label) {
        now = time;
        QTest::mouseClick(label, Qt::LeftButton);
    }
    QWidget* gestureLabel(ServiceMode::GestureLabel which) const {
        switch (which) {
            case ServiceMode::GestureLabel::PriorityMode:
                return optionalFunctions->priorityModeLabel;
            case ServiceMode::GestureLabel::RevertTimeA:
                return optionalFunctions->revertTimeALabel;
            case ServiceMode::GestureLabel::ReturnChannel:
                break;
        }
        return optionalFunctions->returnChannelLabel;
    }

    ServiceMode service;
    double now = 36000.0;  // 10:00:00
    std::unique_ptr<ServiceCalibrationDialog> serviceCalibration;
    std::unique_ptr<OptionalFunctionsDialog> optionalFunctions;
};

}  // namespace qm310::ui::test
