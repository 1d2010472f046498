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
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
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

inline QString descriptionOf(QObject* object) {
    QAccessibleInterface* face = accessible(object);
    return face == nullptr ? QStringLiteral("<no interface>")
                           : face->text(QAccessible::Description);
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

// What an access key in brackets leaves of a caption when only its "&" goes: "(F)" of
// "Find(&F):"; empty for a caption without one.
inline QString bracketedKey(const QString& caption) {
    static const QRegularExpression key(QStringLiteral("\\(&([^&])\\)"));
    const QRegularExpressionMatch match = key.match(caption);
    return match.hasMatch() ? u'(' + match.captured(1) + u')' : QString();
}

// A control's name reads as a name: no closing colon of its label, and no "(F)" left of an
// access key, whether the name comes from the control's own text or from its label's.
inline void expectNameWithoutMarks(QWidget* window, QWidget* control, const std::string& where) {
    const QString name = nameOf(control);
    EXPECT_FALSE(name.endsWith(u':') || name.endsWith(u'\uFF1A'))
        << where << ": " << name.toStdString();
    QStringList captions;
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        captions << button->text();
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() == control) {
            captions << label->text();
        }
    }
    for (const QString& caption : captions) {
        const QString key = bracketedKey(caption);
        EXPECT_TRUE(key.isEmpty() || !name.contains(key)) << where << ": " << name.toStdString();
    }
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
        expectNameWithoutMarks(window, widget, where);
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            EXPECT_NE(nameOf(list), list->currentText()) << where;
            EXPECT_EQ(valueOf(list), list->currentText()) << where;
        }
    }
    EXPECT_GT(controls, 0) << window->objectName().toStdString();
}

}  // namespace qm310::ui::test
