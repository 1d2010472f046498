/*
 * Shows the test rows of the profile in a grid, keeps a model value for each editable cell and
 * writes them back on OK. Control enters through the delegate: it asks mayEditCell before an edit
 * and hands the typed text to cellEdited, which puts the results of the model's entry rules into
 * the grid through setCell. refreshFromProfile loads from the profile, storeFrequencies checks and
 * stores the other way. Both settle an open editor first, because its text has not yet reached
 * cells_.
 */
#include "ui/dialogs/test_frequency_dialog.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <array>
#include <optional>

#include "i18n/language_mode.h"
#include "i18n/message_catalog.h"
#include "i18n/test_frequency_texts.h"
#include "model/test_frequency_entry.h"
#include "ui/dialogs/dialog_place.h"
#include "ui/dialogs/test_frequency_delegate.h"
#include "ui/language/apply_captions.h"
#include "ui/language/localised_msg_box.h"
#include "ui/language/qstring_text.h"

namespace qm310::ui {
namespace {

// The client area: the grid and the buttons below it, with the designed margins.
constexpr int kWidthTwips = 4695;
constexpr int kHeightTwips = 6015;
// The widths add up to 3960 twips, just inside the 3970 that buildGrid gives the grid. The scroll
// bars are off, so wider columns would have no bar to reach them.
constexpr std::array kColumnWidthsTwips{900, 1530, 1530};
constexpr int kRowHeightTwips = 300;

// Pads with a zero: 7 gives "07", 16 gives "16".
QString twoDigits(int row) {
    return QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

// Grid row 1 is test row 0. The row must be at least 1, since row 0 would wrap round to a huge
// index.
std::size_t testRow(int gridRow) {
    return static_cast<std::size_t>(gridRow - 1);
}

}  // namespace

TestFrequencyDialog::TestFrequencyDialog(model::RadioProfile& profile, QWidget* parent)
    : HidingDialog(parent, kDialogWindowFlags), profile_(profile) {
    setObjectName(QStringLiteral("Form4"));
    // The grid and its delegate have to exist before applyHeaderTexts and refreshFromProfile run
    // below, as both use them unchecked.
    buildGrid();
    okButton = makeControl<QPushButton>(this, "Command1");
    place(okButton, 1920, 5400, 1095, 375);
    cancelButton = makeControl<QPushButton>(this, "Command2");
    place(cancelButton, 3240, 5400, 1095, 375);
    // Enter belongs to the grid's editor here; it must not close the dialog half-way.
    for (QPushButton* button : {okButton, cancelButton}) {
        button->setAutoDefault(false);
    }
    connect(okButton, &QPushButton::clicked, this, &TestFrequencyDialog::storeFrequencies);
    // Cancel undoes nothing: the dialog only hides, and the profile stays as it was.
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::hide);

    ui::applyWindowTexts(this, i18n::testFrequencyTexts(), i18n::currentLanguage());
    applyHeaderTexts();
    setFixedSize(twips(this, kWidthTwips), twips(this, kHeightTwips));
    refreshFromProfile();
}

TestFrequencyDialog::~TestFrequencyDialog() = default;

void TestFrequencyDialog::buildGrid() {
    frequencyGrid = makeControl<QTableWidget>(this, "mfgrid1");
    frequencyGrid->setRowCount(kRows);
    frequencyGrid->setColumnCount(kColumns);
    // Row 0 and column 0 are the grid's own fixed cells, not Qt's headers, so that the cells
    // keep the numbers the radio's test rows have always had: (row, 1) and (row, 2).
    frequencyGrid->horizontalHeader()->hide();
    frequencyGrid->verticalHeader()->hide();
    frequencyGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frequencyGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frequencyGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Entering a cell opens its editor at once, as typing a frequency is all one does here.
    frequencyGrid->setEditTriggers(
        QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
        QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
        QAbstractItemView::AnyKeyPressed);
    for (int column = 0; column < kColumns; ++column) {
        frequencyGrid->setColumnWidth(
            column, twips(this, kColumnWidthsTwips[static_cast<std::size_t>(column)]));
    }
    const QPalette colours = palette();
    for (int row = 0; row < kRows; ++row) {
        frequencyGrid->setRowHeight(row, twips(this, kRowHeightTwips));
        for (int column = 0; column < kColumns; ++column) {
            // A QTableWidget cell has no item until one is set. Each cell gets one here because
            // setCell and applyHeaderTexts write to item() without a null check.
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            if (row == 0 || column == 0) {
                // Fixed cells can be neither entered nor edited, and read like headers.
                item->setFlags(Qt::NoItemFlags);
                item->setBackground(colours.button());
                item->setForeground(colours.buttonText());
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            }
            frequencyGrid->setItem(row, column, item);
        }
        // Row 0 briefly gets "00" as well; applyHeaderTexts, called later by the constructor,
        // writes the first header over it.
        frequencyGrid->item(row, 0)->setText(twoDigits(row));
    }
    // The empty first label stands for the header row, so that label n belongs to grid row n. The
    // header itself is hidden, but its labels still name the rows for assistive technology.
    QStringList rows{QString()};
    for (int row = 1; row < kRows; ++row) {
        rows << twoDigits(row);
    }
    frequencyGrid->setVerticalHeaderLabels(rows);
    // setItemDelegate does not take ownership, so the grid is passed as the delegate's parent.
    delegate_ = new TestFrequencyDelegate(
        [this](int row, int column) { return mayEditCell(row, column); },
        [this](int row, int column, const QString& typed) { cellEdited(row, column, typed); },
        frequencyGrid);
    frequencyGrid->setItemDelegate(delegate_);
    place(frequencyGrid, 360, 120, 3970, 5145);
}

void TestFrequencyDialog::applyHeaderTexts() {
    const i18n::Language language = i18n::currentLanguage();
    QStringList headers;
    for (int column = 0; column < kColumns; ++column) {
        headers << ui::toQString(i18n::testFrequencyHeader(column, language));
        frequencyGrid->item(0, column)->setText(headers.back());
    }
    // Qt's hidden header row says the same, for assistive technology: it names a cell's column
    // and the editor over it.
    frequencyGrid->setHorizontalHeaderLabels(headers);
    // An editor that is already open is renamed too. With no current cell the column is -1, for
    // which value() returns an empty name.
    if (QLineEdit* editor = delegate_->openEditor()) {
        editor->setAccessibleName(headers.value(frequencyGrid->currentColumn()));
    }
}

// The edit is dropped before the cells are filled; otherwise its text could later be applied over
// the fresh values. Profile values go straight into the cells, without the entry rules cellEdited
// applies to typed text.
void TestFrequencyDialog::refreshFromProfile() {
    delegate_->dropEdit();
    for (int row = 1; row < kRows; ++row) {
        const model::TestFrequencyPair& pair = profile_.testFrequencies[testRow(row)];
        setCell(row, kReceiveColumn, model::TestCell(pair.rxFrequency));
        setCell(row, kTransmitColumn, model::TestCell(pair.txFrequency));
    }
}

// Positions outside the grid have no item and read as empty text.
QString TestFrequencyDialog::cellText(int row, int column) const {
    const QTableWidgetItem* item = frequencyGrid->item(row, column);
    return item == nullptr ? QString() : item->text();
}

// Takes grid numbers: (3, 2) is cells_[2][1]. Nothing is range-checked, so the row must be 1 to 16
// and the column one of the two frequency columns.
const model::TestCell& TestFrequencyDialog::cell(int row, int column) const {
    return cells_[testRow(row)][static_cast<std::size_t>(column - kReceiveColumn)];
}

// Value and shown text change together here, so other code should not write to either alone.
// Setting an item's text does not pass through the delegate, so this does not call cellEdited
// again.
void TestFrequencyDialog::setCell(int row, int column, const model::TestCell& cell) {
    cells_[testRow(row)][static_cast<std::size_t>(column - kReceiveColumn)] = cell;
    frequencyGrid->item(row, column)->setText(QString::fromStdString(cell.text()));
}

// With row 5 empty, (5, 1) may be edited but (5, 2) may not until (5, 1) holds a value. The first
// test also keeps cell() from being called for the header row.
bool TestFrequencyDialog::mayEditCell(int row, int column) const {
    if (row < 1 || column < kReceiveColumn) {
        return false;
    }
    // A transmit frequency needs the receive frequency it is rastered against.
    return column != kTransmitColumn || !cell(row, kReceiveColumn).isEmpty();
}

// A receive edit replaces both cells of the row, whatever the transmit cell held before. A
// transmit edit changes its own cell alone and reads the row's receive cell, which mayEditCell has
// required to be filled.
void TestFrequencyDialog::cellEdited(int row, int column, const QString& typed) {
    const std::string text = typed.toStdString();
    if (column == kReceiveColumn) {
        const model::TestRow edited = model::afterReceiveEdit(text);
        setCell(row, kReceiveColumn, edited.receive);
        setCell(row, kTransmitColumn, edited.transmit);
    } else if (column == kTransmitColumn) {
        setCell(row, kTransmitColumn, model::afterTransmitEdit(text, cell(row, kReceiveColumn)));
    }
}

void TestFrequencyDialog::storeFrequencies() {
    delegate_->finishEdit();
    // Values are collected in a copy, so the early return below leaves the whole profile table
    // unchanged, even when earlier rows were fine. finishEdit comes before the loop because it can
    // still change the cells.
    model::TestFrequencyTable table = profile_.testFrequencies;
    for (int row = 1; row < kRows; ++row) {
        for (int column : {kReceiveColumn, kTransmitColumn}) {
            // Cells are checked row by row, receive before transmit, and the first one that fails
            // is reported. If (3, 2) and (5, 1) both fail, the message names row 03.
            const std::optional<model::Frequency>& stored = cell(row, column).stored();
            if (!stored) {
                // The radio's four bytes cannot hold it: nothing is stored, and the cell waits
                // for a better value.
                const QString message = ui::catalogText(i18n::MessageId::TestFrequencyTooHigh);
                ui::LocalisedMsgBox(message.arg(twoDigits(row)), ui::MsgBoxStyle::Ok);
                frequencyGrid->setFocus();
                frequencyGrid->setCurrentCell(row, column);
                // Making the cell current normally opens its editor through the CurrentChanged
                // trigger. If it was current already, nothing changes and the editor has to be
                // opened here.
                if (delegate_->openEditor() == nullptr) {
                    frequencyGrid->editItem(frequencyGrid->item(row, column));
                }
                return;
            }
            model::TestFrequencyPair& pair = table[testRow(row)];
            (column == kReceiveColumn ? pair.rxFrequency : pair.txFrequency) = *stored;
        }
    }
    store([&] { profile_.testFrequencies = table; });
    hide();
}

// The finished text goes through cellEdited into cells_, not into the profile; a later OK can
// still store it.
void TestFrequencyDialog::hideEvent(QHideEvent* event) {
    delegate_->finishEdit();
    HidingDialog::hideEvent(event);
}

}  // namespace qm310::ui
