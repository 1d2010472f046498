// The main window's dialogs: the list of every dialog with its caption table, and a channel that
// they can show.
#pragma once

#include <gtest/gtest.h>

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
#include "ui/main/main_window_harness.h"

namespace qm310::ui::test {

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
