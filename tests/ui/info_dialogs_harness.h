// The key-setting, embedded-information, test-frequency, password and about dialogs on a profile
// of their own, with a recorder that answers every message box and helpers that act as a user
// does: focus moved with Tab, lists stepped with the arrow keys, grid cells clicked and typed.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <ostream>
#include <vector>

#include "i18n/language_mode.h"
#include "i18n/localised_msg_box.h"
#include "model/radio_profile.h"
#include "ui/qstring_print.h"

namespace qm310::ui::test {

class InfoDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        i18n::setLanguageMode(0);
        i18n::setMsgBoxAnswerer([this](const i18n::MsgBoxRequest& request) {
            boxes.push_back(request);
            return static_cast<int>(i18n::Ok);
        });
    }

    void TearDown() override {
        i18n::setMsgBoxAnswerer({});
        i18n::setLanguageMode(0);
    }

    // Shows a dialog as its menu item does and waits until it can take keys.
    static void showActive(QWidget* dialog) {
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        QApplication::setActiveWindow(dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    }

    model::RadioProfile profile;
    std::vector<i18n::MsgBoxRequest> boxes;
};

// The line editor open over a cell of the grid, or null.
inline QLineEdit* openCellEditor(QTableWidget* grid) {
    for (QLineEdit* editor : grid->viewport()->findChildren<QLineEdit*>()) {
        if (editor->isVisible()) {
            return editor;
        }
    }
    return nullptr;
}

// A click into a grid cell, as a user enters it.
inline void clickCell(QTableWidget* grid, int row, int column) {
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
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
