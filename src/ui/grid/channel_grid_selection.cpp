// Selecting in the channel table: whole channels with the number column (click, Shift+click,
// Ctrl+click, drag) and Shift with Up or Down; a block of cells with Shift and a click on a cell,
// or Shift with Left or Right. A click in any other cell still opens its editor and selects that
// cell alone.
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <algorithm>

#include "ui/grid/channel_grid.h"

namespace qm310::ui {
namespace {

constexpr int kFirstColumn = static_cast<int>(Column::RxFrequency);
constexpr int kLastColumn = static_cast<int>(Column::ScanAdd);

int clampChannel(int row) {
    return std::clamp(row, 1, model::kChannelCount);
}

int clampColumn(int column) {
    return std::clamp(column, kFirstColumn, kLastColumn);
}

}  // namespace

std::vector<int> ChannelGrid::selectedChannels() const {
    std::vector<int> channels;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (index.row() >= 1 && index.row() <= model::kChannelCount) {
            channels.push_back(index.row());
        }
    }
    std::sort(channels.begin(), channels.end());
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    if (channels.empty()) {
        channels.push_back(clampChannel(currentRow()));
    }
    return channels;
}

std::vector<Column> ChannelGrid::selectedColumns() const {
    std::vector<Column> columns;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (index.column() >= kFirstColumn && index.column() <= kLastColumn) {
            columns.push_back(static_cast<Column>(index.column()));
        }
    }
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    if (columns.empty()) {
        columns.push_back(static_cast<Column>(clampColumn(currentColumn())));
    }
    return columns;
}

bool ChannelGrid::wholeChannelsSelected() const {
    return selectedColumns().size() == static_cast<std::size_t>(kLastColumn);
}

void ChannelGrid::selectChannels(int first, int last) {
    first = clampChannel(first);
    last = clampChannel(last);
    const QItemSelection rows(model()->index(std::min(first, last), kFirstColumn),
                              model()->index(std::max(first, last), kLastColumn));
    selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    setCurrentChannel(last);
    selectingCells_ = false;
}

void ChannelGrid::selectCells(int fromRow, Column fromColumn, int toRow, Column toColumn) {
    fromRow = clampChannel(fromRow);
    toRow = clampChannel(toRow);
    const int from = clampColumn(static_cast<int>(fromColumn));
    const int to = clampColumn(static_cast<int>(toColumn));
    const QItemSelection block(model()->index(std::min(fromRow, toRow), std::min(from, to)),
                               model()->index(std::max(fromRow, toRow), std::max(from, to)));
    selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
    selectionModel()->setCurrentIndex(model()->index(toRow, to), QItemSelectionModel::NoUpdate);
    selectingCells_ = true;
}

// The current cell moves to the channel, keeping its column, and leaves the selection alone.
void ChannelGrid::setCurrentChannel(int row) {
    const int column = std::clamp(currentColumn(), kFirstColumn, kLastColumn);
    selectionModel()->setCurrentIndex(model()->index(clampChannel(row), column),
                                      QItemSelectionModel::NoUpdate);
}

void ChannelGrid::pressNumberColumn(int row, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::ShiftModifier) {
        selectChannels(anchorRow_, row);
        return;
    }
    anchorRow_ = row;
    if (modifiers & Qt::ControlModifier) {
        const QItemSelection channel(model()->index(row, kFirstColumn),
                                     model()->index(row, kLastColumn));
        selectionModel()->select(channel, QItemSelectionModel::Toggle);
        setCurrentChannel(row);
        selectingCells_ = false;
        return;
    }
    selectChannels(row, row);
}

// Shift with Up, Down, Page Up, Page Down (and Ctrl+Shift+Home or End) selects whole channels
// from the anchor to where the current cell goes; Shift with Left, Right, Home or End selects a
// block of cells from the anchor cell, and while a block is selected the other keys extend it.
bool ChannelGrid::extendSelectionByKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (isEditing() || !(modifiers & Qt::ShiftModifier)) {
        return false;
    }
    const bool control = modifiers & Qt::ControlModifier;
    CursorAction action;
    switch (event->key()) {
        case Qt::Key_Up:
            action = MoveUp;
            break;
        case Qt::Key_Down:
            action = MoveDown;
            break;
        case Qt::Key_PageUp:
            action = MovePageUp;
            break;
        case Qt::Key_PageDown:
            action = MovePageDown;
            break;
        case Qt::Key_Home:
            action = MoveHome;
            break;
        case Qt::Key_End:
            action = MoveEnd;
            break;
        case Qt::Key_Left:
            action = MoveLeft;
            break;
        case Qt::Key_Right:
            action = MoveRight;
            break;
        default:
            return false;
    }
    const bool homeOrEnd = action == MoveHome || action == MoveEnd;
    const bool sideways = action == MoveLeft || action == MoveRight || (homeOrEnd && !control);
    // Ctrl+Shift+Up and Down move channels; Ctrl+Shift+Home and End reach the ends.
    if (control && !homeOrEnd) {
        return false;
    }
    event->accept();
    const QModelIndex target = moveCursor(action, control ? Qt::ControlModifier : Qt::NoModifier);
    if (sideways || selectingCells_) {
        const int column = sideways ? target.column() : clampColumn(currentColumn());
        selectCells(anchorRow_, anchorColumn_, target.row(), static_cast<Column>(column));
    } else {
        selectChannels(anchorRow_, target.row());
    }
    return true;
}

// The channels were changed as a block (a paste, a row command): every cell is shown again and
// the channels are selected, the first one current.
void ChannelGrid::showChannelsAgain(const std::vector<int>& channels) {
    refresh();
    if (channels.empty()) {
        return;
    }
    QItemSelection rows;
    for (int channel : channels) {
        rows.select(model()->index(clampChannel(channel), kFirstColumn),
                    model()->index(clampChannel(channel), kLastColumn));
    }
    selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    anchorRow_ = clampChannel(channels.front());
    setCurrentChannel(anchorRow_);
    anchorColumn_ = static_cast<Column>(clampColumn(currentColumn()));
    selectingCells_ = false;
}

// The cells changed as a block (a paste or a fill of cells): every cell is shown again and the
// block is selected, its first cell current.
void ChannelGrid::showCellsAgain(const std::vector<int>& channels,
                                 const std::vector<Column>& columns) {
    refresh();
    if (channels.empty() || columns.empty()) {
        return;
    }
    QItemSelection cells;
    for (int channel : channels) {
        for (Column column : columns) {
            const QModelIndex index =
                model()->index(clampChannel(channel), static_cast<int>(column));
            cells.select(index, index);
        }
    }
    selectionModel()->select(cells, QItemSelectionModel::ClearAndSelect);
    anchorRow_ = clampChannel(channels.front());
    anchorColumn_ = columns.front();
    selectionModel()->setCurrentIndex(model()->index(anchorRow_, static_cast<int>(anchorColumn_)),
                                      QItemSelectionModel::NoUpdate);
    selectingCells_ = true;
}

}  // namespace qm310::ui
