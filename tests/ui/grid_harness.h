// A channel grid in a shown window with a second input, a recording message-box answerer and
// helpers that click cells and type as a user does (keys go where the focus or an open list is).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <ostream>
#include <vector>

#include "i18n/language_mode.h"
#include "i18n/localised_msg_box.h"
#include "model/radio_profile.h"
#include "ui/main/channel_grid.h"
#include "ui/qstring_print.h"

namespace qm310::ui {

class GridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        i18n::setLanguageMode(0);
        i18n::setMsgBoxAnswerer([this](const i18n::MsgBoxRequest& request) {
            boxes.push_back(request);
            return static_cast<int>(i18n::Ok);
        });
        host = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host.get());
        grid = new ChannelGrid(profile, host.get());
        other = new QLineEdit(host.get());
        layout->addWidget(grid);
        layout->addWidget(other);
        // The whole table in view, as in the main window.
        host->resize(grid->sizeHint() + QSize(40, 80));
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        grid->setFocus();
    }

    void TearDown() override {
        host.reset();
        i18n::setMsgBoxAnswerer({});
        i18n::setLanguageMode(0);
    }

    QPoint cellCentre(int row, int column) const {
        return grid->visualRect(grid->model()->index(row, column)).center();
    }

    void clickCell(int row, Column column, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(grid->viewport(), button, {}, cellCentre(row, static_cast<int>(column)));
    }

    // Where a key goes: the open drop-down list, or else the widget with the focus.
    static QWidget* keyTarget() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
        }
        return QApplication::focusWidget();
    }

    static void type(const QString& text) {
        for (QChar c : text) {
            QTest::keyClick(keyTarget(), c.toLatin1());
        }
    }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(keyTarget(), key, modifiers);
    }

    // Types into the frequency editor of the cell and presses Enter.
    void enterFrequency(int row, Column column, const QString& text) {
        clickCell(row, column);
        type(text);
        press(Qt::Key_Return);
    }

    // Types into the tone editor of the cell and presses Enter.
    void enterTone(int row, Column column, const QString& text) {
        clickCell(row, column);
        press(Qt::Key_Backspace);  // the cell's text is selected: this empties the editor
        type(text);
        press(Qt::Key_Return);
    }

    QString cell(int row, Column column) const {
        return grid->item(row, static_cast<int>(column))->text();
    }
    model::ChannelRecord& channel(int row) {
        return profile.channels[static_cast<std::size_t>(row - 1)];
    }
    model::ListPositions& positions(int row) {
        return profile.listPositions[static_cast<std::size_t>(row - 1)];
    }
    QComboBox* listEditor(Column column) const {
        return grid->Combo5[static_cast<std::size_t>(static_cast<int>(column) -
                                                     static_cast<int>(Column::Power))];
    }
    bool gridHasFocus() const { return QApplication::focusWidget() == grid; }

    model::RadioProfile profile;
    std::vector<i18n::MsgBoxRequest> boxes;
    std::unique_ptr<QWidget> host;
    ChannelGrid* grid = nullptr;
    QLineEdit* other = nullptr;
};

}  // namespace qm310::ui
