// The caption table of the communication-password dialog ("FormUsePass"), whose title is
// "Set Used Password" in both languages.
#pragma once

#include "i18n/caption_table.h"

namespace qm310::i18n {

const WindowTexts& passwordDialogTexts();

}  // namespace qm310::i18n
