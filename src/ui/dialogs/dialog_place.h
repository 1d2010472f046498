// Placing the controls of the small dialogs where they were designed to stand, in twips, and the
// window flags they share (title and close box only, no help, minimise or maximise button).
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <type_traits>

#include "ui/common/twips.h"

namespace qm310::ui {

inline constexpr Qt::WindowFlags kDialogWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A control with its object name, as captions, tests and readers find it. A label shows its
// text as it stands: the program writes no markup, and a file's name or a cell that looks like
// some ("<img src=...>") stays text.
template <typename Control>
Control* makeControl(QWidget* parent, const char* objectName) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(objectName));
    if constexpr (std::is_base_of_v<QLabel, Control>) {
        control->setTextFormat(Qt::PlainText);
    }
    return control;
}

// Puts the control at its designed place and size. A size left out (-1) is the control's own;
// a height too small for the control's font grows downwards, so no text is cut.
inline void place(QWidget* control, int left, int top, int width = -1, int height = -1) {
    const QSize hint = control->sizeHint();
    const int w = width < 0 ? hint.width() : twips(control, width);
    const int h = height < 0 ? hint.height() : std::max(twips(control, height), hint.height());
    control->setGeometry(twips(control, left), twips(control, top), w, h);
}

}  // namespace qm310::ui
