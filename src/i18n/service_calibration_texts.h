// The caption table of the service calibration dialog ("Form2"). Its title is "Debug" in both
// languages.
#pragma once

#include "i18n/caption_table.h"

namespace qm310::i18n {

const WindowTexts& serviceCalibrationTexts();

}  // namespace qm310::i18n
