// The optional-functions and service calibration dialogs on a profile of their own, the service
// mode on a fake clock, a recorder that answers every message box, and choices made as a user
// makes them (a list opened and an entry clicked).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <memory>
#include <ostream>
#include <vector>

#include "i18n/language_mode.h"
#include "i18n/localised_msg_box.h"
#include "model/radio_profile.h"
#include "ui/dialogs/optional_functions_dialog.h"
#include "ui/dialogs/service_calibration_dialog.h"
#include "ui/dialogs/service_mode.h"
#include "ui/qstring_print.h"

namespace qm310::ui::test {

// Opens the list, moves to the entry and presses Enter, which is how a user's choice reaches the
// dialog: the list reports it as activated, even when the entry was already chosen. The dialog's
// checks may then set the list to another entry.
inline void choose(QComboBox* list, int position) {
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(position >= 0 && position < list->count()) << position;
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible());
    view->setCurrentIndex(view->model()->index(position, list->modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_FALSE(view->isVisible());
}

class OptionalDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        i18n::setLanguageMode(0);
        i18n::setMsgBoxAnswerer([this](const i18n::MsgBoxRequest& request) {
            boxes.push_back(request);
            return static_cast<int>(i18n::Ok);
        });
        service.setClock([this] { return now; });
    }

    void TearDown() override {
        form5.reset();
        form2.reset();
        i18n::setMsgBoxAnswerer({});
        i18n::setLanguageMode(0);
    }

    // Both dialogs on the profile as it stands, shown as the menu shows them.
    void createDialogs() {
        form2 = std::make_unique<ServiceCalibrationDialog>(profile, service);
        form5 = std::make_unique<OptionalFunctionsDialog>(profile, service);
        form5->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form5.get()));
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
            case ServiceMode::GestureLabel::Label14:
                return form5->Label14;
            case ServiceMode::GestureLabel::Label17:
                return form5->Label17;
            case ServiceMode::GestureLabel::Label18:
                break;
        }
        return form5->Label18;
    }

    model::RadioProfile profile;
    ServiceMode service;
    double now = 36000.0;  // 10:00:00
    std::vector<i18n::MsgBoxRequest> boxes;
    std::unique_ptr<ServiceCalibrationDialog> form2;
    std::unique_ptr<OptionalFunctionsDialog> form5;
};

}  // namespace qm310::ui::test
