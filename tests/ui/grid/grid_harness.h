// A channel grid in a shown window with a second input, and helpers that click its cells and
// read its texts and lists.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "model/radio_profile.h"
#include "ui/grid/channel_grid.h"
#include "ui/support/typed_channel.h"
#include "ui/support/user_input.h"
#include "ui/support/widget_test.h"

namespace qm310::ui::test {

class GridTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        host = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host.get());
        grid = new ChannelGrid(profile, host.get());
        // As the main window has them once its first frame is on the screen.
        grid->prepareEditors();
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
        WidgetTest::TearDown();
    }

    void clickCell(int row, Column column, Qt::MouseButton button = Qt::LeftButton) {
        test::clickCell(grid, row, static_cast<int>(column), button);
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
        return grid->listEditors[static_cast<std::size_t>(static_cast<int>(column) -
                                                          static_cast<int>(Column::Power))];
    }
    bool gridHasFocus() const { return QApplication::focusWidget() == grid; }

    model::RadioProfile profile;
    std::unique_ptr<QWidget> host;
    ChannelGrid* grid = nullptr;
    QLineEdit* other = nullptr;
};

}  // namespace qm310::ui::test
