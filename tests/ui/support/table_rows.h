// What a table widget shows, row by row, for tests that check a dialog's list.
#pragma once

#include <QStringList>
#include <QTableWidget>
#include <vector>

namespace qm310::ui::test {

inline std::vector<QStringList> tableRows(const QTableWidget& table) {
    std::vector<QStringList> rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column) {
            const QTableWidgetItem* item = table.item(row, column);
            cells << (item != nullptr ? item->text() : QString());
        }
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace qm310::ui::test
