// The caption table of the channel picker ("FormChannelPicker"), which shows every row of a
// channel list before an import; its title, column headings and the lines that follow the
// choice are catalogue texts (Picker...).
#pragma once

#include "i18n/caption_table.h"

namespace qm310::i18n {

const WindowTexts& channelPickerTexts();

}  // namespace qm310::i18n
