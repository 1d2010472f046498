#include "ui/language/language_switch.h"

#include <QApplication>
#include <QWidget>
#include <utility>

#include "i18n/language_mode.h"
#include "ui/language/apply_captions.h"
#include "ui/language/language_follower.h"
#include "ui/language/qt_translations.h"

namespace qm310::ui {

using i18n::currentLanguage;
using i18n::Language;

void LanguageSwitch::addWindow(Window window) {
    windows_.push_back(std::move(window));
}

void LanguageSwitch::ApplyLanguage() const {
    const Language language = currentLanguage();
    // Qt's own texts (the file dialog, the standard buttons) follow the language too.
    useQtTranslations(language);
    for (const Window& entry : windows_) {
        QWidget* window = entry.window ? entry.window() : nullptr;
        if (window == nullptr) {
            continue;
        }
        if (entry.texts != nullptr) {
            applyWindowTexts(window, *entry.texts, language);
        }
        if (entry.extra) {
            entry.extra(window);
        }
    }
    // The windows made for one job follow, whichever is open.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* follower = dynamic_cast<LanguageFollower*>(window)) {
            follower->applyLanguage();
        }
    }
}

}  // namespace qm310::ui
