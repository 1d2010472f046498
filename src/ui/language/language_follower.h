// A window that the program makes and drops while it runs (the import's picker and report, the
// differences, the print preview): the language switch finds it among the application's
// windows, open or hidden, and has it put its texts into the new language, after the windows it
// keeps.
#pragma once

namespace qm310::ui {

class LanguageFollower {
  public:
    // Sets every text of the window in i18n::currentLanguage().
    virtual void applyLanguage() = 0;

  protected:
    LanguageFollower() = default;
    ~LanguageFollower() = default;
    LanguageFollower(const LanguageFollower&) = default;
    LanguageFollower& operator=(const LanguageFollower&) = default;
};

}  // namespace qm310::ui
