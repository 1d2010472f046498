// The caption table of the embedded-information dialog ("Form7").
#pragma once

#include "i18n/caption_table.h"

namespace qm310::i18n {

const WindowTexts& embeddedInfoTexts();

}  // namespace qm310::i18n
