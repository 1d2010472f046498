// Qt's own texts (the file dialog, standard buttons, context menus of the edit boxes) in the
// program's language: Qt's simplified-Chinese translations while the program shows Chinese,
// Qt's built-in English otherwise.
#pragma once

#include "i18n/language_mode.h"

namespace qm310::ui {

// Installs Qt's translations of the language on the application, or removes them. False when
// the language's translations are not on this machine; Qt's texts are English then.
bool useQtTranslations(i18n::Language language);

}  // namespace qm310::ui
