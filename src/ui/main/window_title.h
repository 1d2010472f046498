// What the main window's title says: the program, and where the data the window holds came
// from (the file opened or saved, New, a read from the radio).
#pragma once

#include <QString>

#include "i18n/language_mode.h"

namespace qm310::ui {

enum class DataOrigin {
    StartUp,    // nothing opened, read or made yet: the program's name alone
    File,       // opened from a file (File > Open, Open backup, the command line)
    SavedFile,  // just saved to a file
    Untitled,   // emptied by New
    Radio,      // read from the radio
};

struct WindowTitle {
    DataOrigin origin = DataOrigin::StartUp;
    QString path;  // the file's full path, for File and SavedFile

    // After a language switch: a file just saved is named as an opened one, in the new
    // language's words.
    void followLanguage();
};

// The title in language, without the mark of unsaved changes: the window's caption of the
// language, "-" and what the data are. Right after a save it is the save's own form, the
// program's fixed title, "-" and the file's full path, in every language.
QString titleText(const WindowTitle& title, i18n::Language language);

}  // namespace qm310::ui
