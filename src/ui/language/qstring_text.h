// The program's texts as the widgets take them: a table's UTF-8 text as a QString, and a message
// of the catalogue in the current language (or the one asked for).
#pragma once

#include <QString>
#include <QTextDocument>
#include <string_view>

#include "i18n/language_mode.h"
#include "i18n/message_catalog.h"

namespace qm310::ui {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString catalogText(i18n::MessageId id, i18n::Language language = i18n::currentLanguage()) {
    return toQString(i18n::messageText(id, language));
}

// A tooltip's text shown as it stands. Qt takes a text whose first line holds something like a
// tag for markup, and a file's name, a CSV cell or a device's name may: "<img src=...>" would
// load that file as a picture. Such a text goes as markup that shows it; others as they are.
inline QString tooltipText(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}

}  // namespace qm310::ui
