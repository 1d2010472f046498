// The table itself: geometry, colours, rendering the cells from the profile, the clearing
// operations and the keyboard and mouse handling of the grid. The editors are in
// channel_grid_editors.cpp.
#include "ui/grid/channel_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "i18n/channel_grid_texts.h"
#include "i18n/language_mode.h"
#include "ui/grid/palette_shades.h"
#include "ui/language/qstring_text.h"

namespace qm310::ui {
namespace {

constexpr int kRowCount = model::kChannelCount + 1;
constexpr int kColumnCount = 9;
constexpr int kFirstColumn = static_cast<int>(Column::RxFrequency);
constexpr int kLastColumn = static_cast<int>(Column::ScanAdd);

// Column widths and the row height in twips; 1440 twips are one logical inch.
constexpr std::array<int, kColumnCount> kColumnTwips{700, 1530, 1200, 1530, 1200,
                                                     900, 950,  1200, 1200};
constexpr int kRowTwips = 300;

const QColor kEvenRowColour(192, 192, 255);

int twipsToPixels(int twips, int logicalDpi) {
    return qRound(twips * logicalDpi / 1440.0);
}

}  // namespace

ChannelGrid::ChannelGrid(model::RadioProfile& profile, QWidget* parent)
    : QTableWidget(parent), profile_(profile) {
    setObjectName(QStringLiteral("Grid1"));
    setUpTable();
    applyLanguage();
    refresh();
    setCurrentCell(1, kFirstColumn);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ChannelGrid::channelSelectionChanged);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ChannelGrid::channelSelectionChanged);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { onFocusChanged(now); });
}

void ChannelGrid::setUpTable() {
    // The rows and columns come once Qt's headers are hidden: a shown header would work out its
    // size from every section's text first.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setColumnCount(kColumnCount);
    setRowCount(kRowCount);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole channels are selected through the number column and Shift with the arrows; a cell
    // selects itself alone.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setTabKeyNavigation(true);

    for (int column = 0; column < kColumnCount; ++column) {
        setColumnWidth(
            column, twipsToPixels(kColumnTwips[static_cast<std::size_t>(column)], logicalDpiX()));
    }
    // The hidden row header names a cell's channel for assistive technology.
    QStringList channels{QString()};
    for (int row = 1; row < kRowCount; ++row) {
        channels << QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
    }
    setVerticalHeaderLabels(channels);
    for (int row = 0; row < kRowCount; ++row) {
        setRowHeight(row, twipsToPixels(kRowTwips, logicalDpiY()));
        for (int column = 0; column < kColumnCount; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            const bool fixed = row == 0 || column == 0;
            item->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (column == 0 && row > 0) {
                item->setText(QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0')));
            }
            setItem(row, column, item);
        }
    }
    applyPaletteShades();
}

void ChannelGrid::applyPaletteShades() {
    // The palette in force; the table sets only the roles below of its own, so that it follows
    // the others when the desktop's palette changes.
    QPalette shades = QApplication::palette(this);
    shades.setResolveMask(0);
    // A locked (disabled) table keeps the normal text colour: grey text on the blue rows would
    // be unreadable. The window shows the lock otherwise.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        shades.setColor(QPalette::Disabled, role, shades.color(QPalette::Active, role));
    }
    shading_ = true;
    setPalette(shades);
    shading_ = false;
    // Lavender under the palette's light text would be unreadable.
    const QBrush evenRows =
        isDarkPalette(shades) ? shades.brush(QPalette::AlternateBase) : QBrush(kEvenRowColour);
    const QBrush buttonFace = shades.brush(QPalette::Button);
    for (int row = 0; row < kRowCount; ++row) {
        const bool evenChannel = row > 0 && row % 2 == 0;
        for (int column = 0; column < kColumnCount; ++column) {
            const bool fixed = row == 0 || column == 0;
            item(row, column)
                ->setBackground(evenChannel ? evenRows
                                : fixed     ? buttonFace
                                            : QBrush());
        }
    }
}

void ChannelGrid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    // A palette of the desktop's that changes while the program runs (a dark theme chosen).
    if (event->type() == QEvent::PaletteChange && !shading_) {
        applyPaletteShades();
    }
}

QSize ChannelGrid::sizeHint() const {
    int width = 2 * frameWidth();
    for (int column = 0; column < kColumnCount; ++column) {
        width += columnWidth(column);
    }
    int height = 2 * frameWidth();
    for (int row = 0; row < kRowCount; ++row) {
        height += rowHeight(row);
    }
    return {width, height};
}

void ChannelGrid::setBandLimits(int lowerMHz, int upperMHz) {
    lowerMHz_ = lowerMHz;
    upperMHz_ = upperMHz;
}

// --- rendering -------------------------------------------------------------------------------

QString ChannelGrid::cellText(int row, Column column) const {
    const model::ChannelRecord& channel = profile_.channels[static_cast<std::size_t>(row - 1)];
    return QString::fromStdString(cellTextOf(channel, column, i18n::currentLanguage()));
}

void ChannelGrid::renderCell(int row, Column column) {
    item(row, static_cast<int>(column))->setText(cellText(row, column));
}

void ChannelGrid::renderRow(int row) {
    for (int column = kFirstColumn; column <= kLastColumn; ++column) {
        renderCell(row, static_cast<Column>(column));
    }
}

void ChannelGrid::refresh() {
    cancelEditOnReplacedData();
    for (int row = 1; row <= model::kChannelCount; ++row) {
        renderRow(row);
    }
}

void ChannelGrid::applyLanguage() {
    const i18n::Language language = i18n::currentLanguage();
    QStringList headers;
    for (int column = 0; column < kColumnCount; ++column) {
        headers << ui::toQString(i18n::gridHeaderText(column, language));
        item(0, column)->setText(headers.back());
    }
    // Qt's header row stays hidden under the table's own, but says the same: assistive
    // technology names a cell's column by it.
    setHorizontalHeaderLabels(headers);
    if (toneEditor != nullptr) {
        applyEditorTexts();
    }
}

void ChannelGrid::applyEditorTexts() {
    const i18n::Language language = i18n::currentLanguage();
    toneEditor->setItemText(0, ui::toQString(i18n::toneOffText(language)));
    for (std::size_t k = 0; k < listEditors.size(); ++k) {
        for (int position = 0; position < i18n::kGridListEntryCount; ++position) {
            listEditors[k]->setItemText(
                position, ui::toQString(i18n::gridListEntryText(static_cast<i18n::GridList>(k),
                                                                position, language)));
        }
    }
    nameEditors();
}

void ChannelGrid::SetGrid1Text() {
    // The frequencies read the same in both languages; tones and list entries are rendered from
    // their values, so a CTCSS or DCS tone stays as it is and only the words change.
    for (int row = 1; row <= model::kChannelCount; ++row) {
        if (profile_.channels[static_cast<std::size_t>(row - 1)].isEmpty()) {
            continue;
        }
        for (Column column : {Column::RxTone, Column::TxTone, Column::Power, Column::BusyLockout,
                              Column::Bandwidth, Column::ScanAdd}) {
            renderCell(row, column);
        }
    }
}

void ChannelGrid::ClearNO(int row) {
    if (row < 1 || row > model::kChannelCount) {
        return;
    }
    if (row == editRow_) {
        cancelEditOnReplacedData();
    }
    profile_.channels[static_cast<std::size_t>(row - 1)] = model::ChannelRecord{};
    profile_.listPositions[static_cast<std::size_t>(row - 1)] = model::ListPositions{};
    renderRow(row);
}

void ChannelGrid::ClearGrid() {
    for (int row = 1; row <= model::kChannelCount; ++row) {
        ClearNO(row);
    }
}

void ChannelGrid::ClearGrid1() {
    cancelEditOnReplacedData();
    for (int row = 1; row <= model::kChannelCount; ++row) {
        model::ChannelRecord& channel = profile_.channels[static_cast<std::size_t>(row - 1)];
        if (!channel.isEmpty()) {
            channel = model::ChannelRecord{};
            renderRow(row);
        }
    }
}

// --- mouse and keyboard ------------------------------------------------------------------------

void ChannelGrid::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        // The right button only brings the focus; it never opens an editor.
        if (event->button() == Qt::RightButton) {
            setFocus(Qt::MouseFocusReason);
        }
        return;
    }
    // The open editor stores its text before any other cell is looked at: it may delete the
    // channel under the pointer.
    finishEdit(Finish::FocusLost);
    setFocus(Qt::MouseFocusReason);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || index.row() == 0) {
        return;  // the header row opens nothing
    }
    if (index.column() == 0) {
        // The number column selects whole channels and opens no editor.
        pressNumberColumn(index.row(), event->modifiers());
        draggingRows_ = true;
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        // Shift and a click select the block of cells from the anchor cell; no editor opens.
        selectCells(anchorRow_, anchorColumn_, index.row(), static_cast<Column>(index.column()));
        return;
    }
    // The editor opens on the press itself, so a press never becomes a drag selection.
    setCurrentCell(index.row(), index.column(), QItemSelectionModel::ClearAndSelect);
    selectingCells_ = false;
    openEditor();
    anchorRow_ = index.row();
    anchorColumn_ = static_cast<Column>(currentColumn());  // an empty channel's is the RX frequency
    // The list opened under the pointer; releasing the button that opened it is no choice.
    swallowRelease_ = editor_ == Editor::Tone || editor_ == Editor::List;
}

void ChannelGrid::mouseMoveEvent(QMouseEvent* event) {
    if (draggingRows_ && (event->buttons() & Qt::LeftButton)) {
        const int row = rowAt(event->position().toPoint().y());
        if (row >= 1) {
            selectChannels(anchorRow_, row);
        }
        return;
    }
    if (event->buttons() == Qt::NoButton) {
        QTableWidget::mouseMoveEvent(event);
    }
}

void ChannelGrid::mouseReleaseEvent(QMouseEvent* event) {
    draggingRows_ = false;
    swallowRelease_ = false;
    QTableWidget::mouseReleaseEvent(event);
}

void ChannelGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ChannelGrid::keyPressEvent(QKeyEvent* event) {
    if (isEditing()) {
        // A key the open editor left alone; the grid must not move under it.
        event->accept();
        return;
    }
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            event->accept();
            openEditor();
            return;
        default:
            break;
    }
    if (extendSelectionByKey(event)) {
        return;
    }
    QTableWidget::keyPressEvent(event);
    if (!(event->modifiers() & Qt::ShiftModifier)) {
        anchorRow_ = std::clamp(currentRow(), 1, model::kChannelCount);
        anchorColumn_ = static_cast<Column>(std::clamp(currentColumn(), kFirstColumn, kLastColumn));
        selectingCells_ = false;
    }
}

// The current cell stays inside the channel cells: rows 1..16, columns 1..8.
QModelIndex ChannelGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    int row = std::clamp(currentRow(), 1, model::kChannelCount);
    int column = std::clamp(currentColumn(), kFirstColumn, kLastColumn);
    const bool control = modifiers & Qt::ControlModifier;
    switch (action) {
        case MoveUp:
            row = std::max(1, row - 1);
            break;
        case MoveDown:
            row = std::min(model::kChannelCount, row + 1);
            break;
        case MoveLeft:
            column = std::max(kFirstColumn, column - 1);
            break;
        case MoveRight:
            column = std::min(kLastColumn, column + 1);
            break;
        case MoveHome:
            column = kFirstColumn;
            row = control ? 1 : row;
            break;
        case MoveEnd:
            column = kLastColumn;
            row = control ? model::kChannelCount : row;
            break;
        case MovePageUp:
            row = 1;
            break;
        case MovePageDown:
            row = model::kChannelCount;
            break;
        case MoveNext:
            if (column < kLastColumn) {
                ++column;
            } else if (row < model::kChannelCount) {
                ++row, column = kFirstColumn;
            }
            break;
        case MovePrevious:
            if (column > kFirstColumn) {
                --column;
            } else if (row > 1) {
                --row, column = kLastColumn;
            }
            break;
    }
    return model()->index(row, column);
}

bool ChannelGrid::focusNextPrevChild(bool next) {
    // Tab walks the cells and leaves the grid after the last one (Shift+Tab before the first),
    // so the keyboard is never trapped in it.
    const bool atEnd = next ? currentRow() == model::kChannelCount && currentColumn() == kLastColumn
                            : currentRow() == 1 && currentColumn() == kFirstColumn;
    if (isEditing() || atEnd) {
        return QWidget::focusNextPrevChild(next);
    }
    return QTableWidget::focusNextPrevChild(next);
}

void ChannelGrid::keyboardSearch(const QString&) {
    // Typing on the grid does not jump between cells.
}

void ChannelGrid::stepCurrentCell(bool next) {
    const QModelIndex target = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
    setCurrentCell(target.row(), target.column(), QItemSelectionModel::ClearAndSelect);
    anchorRow_ = target.row();
    anchorColumn_ = static_cast<Column>(target.column());
    selectingCells_ = false;
}

void ChannelGrid::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    placeEditor();
}

void ChannelGrid::updateGeometries() {
    QTableWidget::updateGeometries();
    placeEditor();
}

}  // namespace qm310::ui
