// Window sizes are kept in twips as the radio's program has always laid itself out: 15 twips
// are one pixel at 96 dpi, and the pixels grow with the screen's resolution.
#pragma once

#include <QWidget>
#include <QtMath>

namespace qm310::ui {

inline int twips(const QWidget* widget, int value) {
    return qRound(value / 15.0 * widget->logicalDpiY() / 96.0);
}

}  // namespace qm310::ui
