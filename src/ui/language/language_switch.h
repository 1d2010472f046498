// ApplyLanguage: writes the texts of the current language into every window, in a fixed order.
// Each window is added once, with a step that creates it when it does not exist yet.
#pragma once

#include <functional>
#include <vector>

#include "i18n/caption_table.h"

class QWidget;

namespace qm310::ui {

class LanguageSwitch {
  public:
    struct Window {
        // Returns the window, creating it (and filling it from the profile) the first time.
        std::function<QWidget*()> window;
        // Its caption table; may be null for a window whose texts are all set by `extra`.
        const i18n::WindowTexts* texts = nullptr;
        // Texts the table cannot reach (a grid's header row, lists built elsewhere); may be empty.
        // Runs after the table has been applied.
        std::function<void(QWidget*)> extra;
    };

    // Windows are visited in the order they are added: the main window first, then the dialogs
    // Form2, Form4, Form5, Form6, Form7, FormUsePass and frmAbout.
    void addWindow(Window window);

    // Puts Qt's own texts into i18n::currentLanguage() and visits every window with its texts,
    // then every LanguageFollower window there is.
    void ApplyLanguage() const;

  private:
    std::vector<Window> windows_;
};

}  // namespace qm310::ui
