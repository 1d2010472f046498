// Writes a window's caption table into its controls, finding each control by its object name.
#pragma once

#include <QString>
#include <string_view>

#include "i18n/caption_table.h"
#include "ui/language/qstring_text.h"

class QObject;
class QWidget;

namespace qm310::ui {

// Sets every caption, tooltip and list entry of the table in the language. Only texts
// change: list lengths, selections, typed texts, enabled and visible states stay. A control the
// window does not have is skipped.
void applyWindowTexts(QWidget* window, const i18n::WindowTexts& texts, i18n::Language language);

// The control of the window with that object name: the window itself, one of its widgets,
// menus or actions. Other windows owned by it (dialogs) are not searched.
QObject* findControl(QWidget* window, std::string_view objectName);

// The entry text of a list as the table gives it, for filling a list when it is built.
QString listEntry(const i18n::WindowTexts& texts, std::string_view objectName, int position,
                  i18n::Language language);

}  // namespace qm310::ui
