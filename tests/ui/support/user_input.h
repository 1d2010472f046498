// What a user does with the mouse and the keys, as the widget tests do it: a window brought to
// the front, a menu item clicked, a list entry chosen, a grid cell clicked and typed into, and
// keys sent where the focus or an open list is.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>

namespace qm310::ui::test {

// A shown window becomes the active one, so that it takes keys.
inline void activate(QWidget* window) {
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible()) << window->objectName().toStdString();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
}

// Shows a dialog as its menu item does and waits until it can take keys.
inline void showActive(QWidget* dialog) {
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    dialog->raise();
    activate(dialog);
}

// Clicks the menu's title in the menu bar, then the item in the menu that drops down.
inline void chooseMenuItem(QMenuBar* bar, QMenu* menu, QAction* item) {
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }))
        << menu->objectName().toStdString() << " did not drop down";
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    ASSERT_FALSE(menu->isVisible()) << item->objectName().toStdString() << " left its menu open";
}

// Opens the list, moves to the entry and presses Enter, which is how a user's choice reaches the
// dialog: the list reports it as activated, even when the entry was already chosen. The dialog's
// checks may then set the list to another entry.
inline void choose(QComboBox* list, int position) {
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(position >= 0 && position < list->count()) << position;
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible());
    view->setCurrentIndex(view->model()->index(position, list->modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_FALSE(view->isVisible());
}

// Where a key goes: the open drop-down list, or else the widget with the focus.
inline QWidget* keyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    }
    return QApplication::focusWidget();
}

// Types the text key by key where the keys go.
inline void type(const QString& text) {
    for (QChar c : text) {
        QTest::keyClick(keyTarget(), c.toLatin1());
    }
}

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(keyTarget(), key, modifiers);
}

// A click into a grid cell, as a user enters it (or, with Shift, extends a selection to it).
inline void clickCell(QTableWidget* grid, int row, int column,
                      Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), button, modifiers, cell.center());
}

// The line editor open over a cell of the grid, or null.
inline QLineEdit* openCellEditor(QTableWidget* grid) {
    for (QLineEdit* editor : grid->viewport()->findChildren<QLineEdit*>()) {
        if (editor->isVisible()) {
            return editor;
        }
    }
    return nullptr;
}

// Enters the cell, replaces its text with the typed one and confirms with Enter. Fails when the
// cell opens no editor.
inline void typeIntoCell(QTableWidget* grid, int row, int column, const QString& typed) {
    clickCell(grid, row, column);
    // A click on the cell that is already current opens no editor at once; F2 does.
    if (openCellEditor(grid) == nullptr && grid->currentRow() == row &&
        grid->currentColumn() == column) {
        QTest::keyClick(grid, Qt::Key_F2);
    }
    QLineEdit* editor = openCellEditor(grid);
    ASSERT_NE(editor, nullptr) << "no editor over cell " << row << "," << column;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    if (typed.isEmpty()) {
        QTest::keyClick(editor, Qt::Key_Delete);
    } else {
        QTest::keyClicks(editor, typed);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(openCellEditor(grid), nullptr) << "Enter left the editor open";
}

}  // namespace qm310::ui::test
