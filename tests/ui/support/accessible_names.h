// What assistive technology reads of a control, through Qt's accessibility interface, and the
// check that every control a window shows has a name.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QWidget>

namespace qm310::ui::test {

inline QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

inline QString nameOf(QObject* object) {
    QAccessibleInterface* face = accessible(object);
    return face == nullptr ? QStringLiteral("<no interface>") : face->text(QAccessible::Name);
}

inline QString valueOf(QObject* object) {
    QAccessibleInterface* face = accessible(object);
    return face == nullptr ? QStringLiteral("<no interface>") : face->text(QAccessible::Value);
}

// A control a user works: buttons, lists, boxes, sliders, tables, the progress bar. The scroll
// bars of a scrolled view belong to it.
inline bool isControl(const QWidget* widget) {
    if (qobject_cast<const QScrollBar*>(widget) != nullptr &&
        widget->parentWidget()->objectName().startsWith(QLatin1String("qt_scrollarea"))) {
        return false;
    }
    if (qobject_cast<const QLineEdit*>(widget) != nullptr &&
        qobject_cast<const QComboBox*>(widget->parentWidget()) != nullptr) {
        return false;  // the line of a list that takes typing; the list is named
    }
    return qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QAbstractSlider*>(widget) != nullptr ||
           qobject_cast<const QAbstractItemView*>(widget) != nullptr ||
           qobject_cast<const QProgressBar*>(widget) != nullptr;
}

// Every control shown in the window has a name, and no list is named by its chosen entry.
inline void expectEveryControlNamed(QWidget* window) {
    int controls = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window || !widget->isVisibleTo(window) || !isControl(widget)) {
            continue;
        }
        ++controls;
        const std::string where = window->objectName().toStdString() + "." +
                                  widget->objectName().toStdString() + " (" +
                                  widget->metaObject()->className() + ")";
        EXPECT_FALSE(nameOf(widget).isEmpty()) << where;
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            EXPECT_NE(nameOf(list), list->currentText()) << where;
            EXPECT_EQ(valueOf(list), list->currentText()) << where;
        }
    }
    EXPECT_GT(controls, 0) << window->objectName().toStdString();
}

}  // namespace qm310::ui::test
