// A dark palette as a dark desktop theme gives it to Fusion, for the tests and the pictures of
// the window on a dark desktop.
#pragma once

#include <QColor>
#include <QPalette>

namespace qm310::ui::test {

inline QPalette darkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor base(30, 30, 30);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = group == QPalette::Disabled ? QColor(127, 127, 127) : QColor(Qt::white);
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(group, QPalette::HighlightedText, Qt::black);
        dark.setColor(group, QPalette::ToolTipBase, window);
        dark.setColor(group, QPalette::ToolTipText, Qt::white);
    }
    return dark;
}

}  // namespace qm310::ui::test
