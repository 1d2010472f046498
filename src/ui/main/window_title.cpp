#include "ui/main/window_title.h"

#include "i18n/main_window_texts.h"
#include "i18n/message_catalog.h"
#include "ui/language/apply_captions.h"
#include "ui/language/qstring_text.h"

namespace qm310::ui {

void WindowTitle::followLanguage() {
    if (origin == DataOrigin::SavedFile) {
        origin = DataOrigin::File;
    }
}

QString titleText(const WindowTitle& title, i18n::Language language) {
    if (title.origin == DataOrigin::SavedFile) {
        return ui::toQString(i18n::kApplicationTitle) + u'-' + title.path;
    }
    const QString program = ui::toQString(
        i18n::captionText(i18n::mainWindowTexts(), "Form1", i18n::CaptionTarget::Text, language)
            .value_or(i18n::kApplicationTitle));
    switch (title.origin) {
        case DataOrigin::File:
            return program + u'-' + title.path;
        case DataOrigin::Untitled:
            return program + u'-' + ui::catalogText(i18n::MessageId::TitleUntitled, language);
        case DataOrigin::Radio:
            return program + u'-' + ui::catalogText(i18n::MessageId::TitleFromRadio, language);
        case DataOrigin::StartUp:
        case DataOrigin::SavedFile:
            break;
    }
    return program;
}

}  // namespace qm310::ui
