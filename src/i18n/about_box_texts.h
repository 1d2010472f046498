// The caption table of the about box ("frmAbout"), whose title is "Help" in both languages.
#pragma once

#include "i18n/caption_table.h"

namespace qm310::i18n {

const WindowTexts& aboutBoxTexts();

}  // namespace qm310::i18n
