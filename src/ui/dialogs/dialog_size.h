// The size of the dialogs that cannot be resized: the client area they were designed for, in
// twips, grown whenever the texts of the language in force need more room.
#pragma once

#include <QLayout>
#include <QWidget>

#include "ui/common/twips.h"

namespace qm310::ui {

// Fixes the dialog at its designed size, or larger when its controls need more.
inline void fixDialogSize(QWidget* dialog, int widthTwips, int heightTwips) {
    if (QLayout* layout = dialog->layout()) {
        layout->activate();
    }
    dialog->setFixedSize(QSize(twips(dialog, widthTwips), twips(dialog, heightTwips))
                             .expandedTo(dialog->minimumSizeHint()));
}

// After a language switch (LanguageSwitch::Window::extra): the dialog grows at once rather than
// cutting a longer text, and never shrinks under the user's hands.
inline void growToTexts(QWidget* dialog) {
    if (QLayout* layout = dialog->layout()) {
        layout->activate();
    }
    dialog->setFixedSize(dialog->size().expandedTo(dialog->minimumSizeHint()));
}

}  // namespace qm310::ui
