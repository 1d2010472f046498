// The main window's dialogs as a user reaches them: menu items chosen with the mouse, a dialog
// brought to the front to take keys, and the list of every dialog with its caption table.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <vector>

#include "i18n/about_box_texts.h"
#include "i18n/caption_table.h"
#include "i18n/embedded_info_texts.h"
#include "i18n/key_setting_texts.h"
#include "i18n/optional_functions_texts.h"
#include "i18n/password_dialog_texts.h"
#include "i18n/service_calibration_texts.h"
#include "i18n/test_frequency_texts.h"
#include "model/radio_profile.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/embedded_info_dialog.h"
#include "ui/dialogs/key_setting_dialog.h"
#include "ui/dialogs/optional_functions_dialog.h"
#include "ui/dialogs/password_dialog.h"
#include "ui/dialogs/service_calibration_dialog.h"
#include "ui/dialogs/test_frequency_dialog.h"
#include "ui/main/main_window.h"
#include "ui/main_window_harness.h"

namespace qm310::ui::test {

// Clicks the menu's title in the menu bar, then the item in the menu that drops down.
inline void chooseMenuItem(MainWindow& window, QMenu* menu, QAction* item) {
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(item, nullptr);
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }))
        << menu->objectName().toStdString() << " did not drop down";
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    ASSERT_FALSE(menu->isVisible()) << item->objectName().toStdString() << " left its menu open";
}

// A shown dialog becomes the active window, so that it takes keys.
inline void activate(QWidget* dialog) {
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible()) << dialog->objectName().toStdString();
    dialog->activateWindow();
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog)) << dialog->objectName().toStdString();
}

// A channel on one frequency for both directions, without tones.
inline model::ChannelRecord channelOn(const char* frequency) {
    return typedChannel(frequency, frequency);
}

// A dialog of the window with the caption table the language switch writes into it.
struct DialogWindow {
    const char* name;
    QWidget* dialog;
    const i18n::WindowTexts* texts;
};

// Every dialog in the order the language switch visits them.
inline std::vector<DialogWindow> dialogWindows(const MainWindow& window) {
    return {
        {"Form2", window.serviceCalibrationDialog(), &i18n::serviceCalibrationTexts()},
        {"Form4", window.testFrequencyDialog(), &i18n::testFrequencyTexts()},
        {"Form5", window.optionalFunctionsDialog(), &i18n::optionalFunctionsTexts()},
        {"Form6", window.keySettingDialog(), &i18n::keySettingTexts()},
        {"Form7", window.embeddedInfoDialog(), &i18n::embeddedInfoTexts()},
        {"FormUsePass", window.passwordDialog(), &i18n::passwordDialogTexts()},
        {"frmAbout", window.aboutDialog(), &i18n::aboutBoxTexts()},
    };
}

}  // namespace qm310::ui::test
