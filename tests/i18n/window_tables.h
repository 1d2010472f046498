// The caption table of every window, for the checks that walk them all.
#pragma once

#include "i18n/about_box_texts.h"
#include "i18n/caption_table.h"
#include "i18n/channel_check_texts.h"
#include "i18n/channel_picker_texts.h"
#include "i18n/embedded_info_texts.h"
#include "i18n/key_setting_texts.h"
#include "i18n/main_window_texts.h"
#include "i18n/optional_functions_texts.h"
#include "i18n/password_dialog_texts.h"
#include "i18n/service_calibration_texts.h"
#include "i18n/test_frequency_texts.h"

namespace qm310::i18n::test {

// Pairs a window's name with its caption table, so that a test can loop over the tables and tell
// in a failure which window it was in. The table is held by reference, not copied.
struct WindowTable {
    const char* name;
    const WindowTexts& texts;
};

// A window left out here is passed over by those loops without a failure.
inline const WindowTable kWindowTables[] = {
    {"Form1", mainWindowTexts()},
    {"Form5", optionalFunctionsTexts()},
    {"Form6", keySettingTexts()},
    {"Form7", embeddedInfoTexts()},
    {"Form2", serviceCalibrationTexts()},
    {"Form4", testFrequencyTexts()},
    {"FormUsePass", passwordDialogTexts()},
    {"About", aboutBoxTexts()},
    {"FormChannelPicker", channelPickerTexts()},
    {"FormChannelCheck", channelCheckTexts()},
};

}  // namespace qm310::i18n::test
