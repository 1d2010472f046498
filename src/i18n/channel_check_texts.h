// The caption table of the channel check ("FormChannelCheck"), Programming > Check channels; the
// findings, the summary and the sentence that the check makes no claim of legality are catalogue
// texts (Check...), as qm310-cli check prints them.
#pragma once

#include "i18n/caption_table.h"

namespace qm310::i18n {

const WindowTexts& channelCheckTexts();

}  // namespace qm310::i18n
