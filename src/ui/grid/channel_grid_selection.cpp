// Selecting whole channels in the channel table: the number column (click, Shift+click,
// Ctrl+click, drag) and Shift with the arrow keys. A click in any other cell still opens its
// editor and selects that cell alone.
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

void ChannelGrid::selectChannels(int first, int last) {
    first = clampChannel(first);
    last = clampChannel(last);
    const QItemSelection rows(model()->index(std::min(first, last), kFirstColumn),
                              model()->index(std::max(first, last), kLastColumn));
    selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    setCurrentChannel(last);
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
        return;
    }
    selectChannels(row, row);
}

// Shift with Up, Down, Page Up, Page Down (and Ctrl+Shift+Home or End) selects whole channels
// from the anchor to where the current cell goes.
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
        default:
            return false;
    }
    // Ctrl+Shift+Up and Down move channels; Ctrl+Shift+Home and End reach the ends.
    const bool homeOrEnd = action == MoveHome || action == MoveEnd;
    if (control != homeOrEnd) {
        return false;
    }
    event->accept();
    const QModelIndex target = moveCursor(action, control ? Qt::ControlModifier : Qt::NoModifier);
    selectChannels(anchorRow_, target.row());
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
}

}  // namespace qm310::ui
