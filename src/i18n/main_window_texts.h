// The caption table of the main window ("Form1"): title, menus, toolbar tooltips, group, label
// and check-box captions and the entries of its function-setting lists. The channel table's
// words are in channel_grid_texts.h.
#pragma once

#include "i18n/caption_table.h"

namespace qm310::i18n {

const WindowTexts& mainWindowTexts();

}  // namespace qm310::i18n
