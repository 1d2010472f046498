/*
 * Keeps a channel list, the profile it would go onto and the user's choice, and shows them as a
 * table whose target columns come from a trial import. A change of ticks, target or tones edits
 * choice_ or list_ and then goes through placeRows(), which rebuilds placement_ and the index from
 * list rows to report entries. The cell texts are made on demand from these, so placement_ has to
 * match list_ before a view reads a cell. ticked_ caches the number of chosen usable rows and is
 * held against room() before a tick is accepted.
 */
#include "ui/main/channel_picker_model.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <utility>

#include "i18n/control_characters.h"
#include "interchange/report_text.h"
#include "ui/grid/grid_cells.h"
#include "ui/language/qstring_text.h"

namespace qm310::ui {
namespace {

using i18n::MessageId;

// In the order of the Column enum, which indexes it. A column added to the enum without a heading
// here would still compile and show whichever message has the value 0.
constexpr MessageId kHeadings[ChannelPickerModel::ColumnCount] = {
    MessageId::ImportColumnRow,     MessageId::PickerColumnLocation, MessageId::PickerColumnRx,
    MessageId::PickerColumnTx,      MessageId::PickerColumnRxTone,   MessageId::PickerColumnTxTone,
    MessageId::PickerColumnMode,    MessageId::PickerColumnName,     MessageId::PickerColumnComment,
    MessageId::ImportColumnChannel, MessageId::PickerColumnReplaces, MessageId::PickerColumnNote,
};

// A cell of the file as one line: its control characters as escapes.
QString shownCell(const std::string& text) {
    return toQString(i18n::holdsControlCharacters(text) ? i18n::escapeControlCharacters(text)
                                                        : text);
}

QString joined(const std::vector<std::string>& texts) {
    QString out;
    for (const std::string& text : texts) {
        // Tests the text built so far, not the position, so empty texts at the start bring no
        // separator with them.
        if (!out.isEmpty()) {
            out += catalogText(MessageId::CsvReportJoin);
        }
        out += toQString(text);
    }
    return out;
}

}  // namespace

// countTicks() goes first because it gives choice_ one mark per row before the rows are placed.
// The signals place() emits here reach nobody, as nothing can be connected yet; the creator reads
// the first state through the getters.
ChannelPickerModel::ChannelPickerModel(interchange::ChannelList list, model::RadioProfile base,
                                       interchange::RowChoice choice, QObject* parent)
    : QAbstractTableModel(parent),
      list_(std::move(list)),
      base_(std::move(base)),
      choice_(std::move(choice)) {
    countTicks();
    place();
}

// A choice shorter than the list is filled up with unticked rows and a longer one is cut, so
// chosen can be indexed by any list row afterwards. A chosen row that is not usable keeps its mark
// but is not counted.
void ChannelPickerModel::countTicks() {
    choice_.chosen.resize(list_.rows.size(), false);
    ticked_ = 0;
    for (std::size_t k = 0; k < list_.rows.size(); ++k) {
        ticked_ += choice_.chosen[k] && list_.rows[k].usable() ? 1 : 0;
    }
}

int ChannelPickerModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(list_.rows.size());
}

int ChannelPickerModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

bool ChannelPickerModel::tickable(int row) const {
    return row >= 0 && row < rowCount() && list_.rows[static_cast<std::size_t>(row)].usable();
}

// A row that cannot be taken reads as unticked even where choice_ marks it as chosen.
bool ChannelPickerModel::isTicked(int row) const {
    return tickable(row) && choice_.chosen[static_cast<std::size_t>(row)];
}

int ChannelPickerModel::room() const {
    return choice_.placing == interchange::Placing::ByLocation
               ? model::kChannelCount
               : interchange::channelsFrom(choice_.firstChannel);
}

// Does not check row, which must be a valid list row; data() checks it for the views.
// placement_.rows is read at the same position as list_.rows.
QString ChannelPickerModel::text(int row, int column) const {
    const auto k = static_cast<std::size_t>(row);
    const interchange::ListRow& r = list_.rows[k];
    const i18n::Language language = i18n::currentLanguage();
    const interchange::RowPlace& place = placement_.rows[k];
    switch (column) {
        case RowColumn:
            return QString::number(r.row);
        case LocationColumn:
            return shownCell(r.locationText);
        case RxColumn:
            return toQString(r.channel.rxFrequency.text());
        case TxColumn:
            return toQString(r.channel.txFrequency.text());
        case RxToneColumn:
            return toQString(cellTextOf(r.channel, ui::Column::RxTone, language));
        case TxToneColumn:
            return toQString(cellTextOf(r.channel, ui::Column::TxTone, language));
        case ModeColumn:
            return toQString(cellTextOf(r.channel, ui::Column::Bandwidth, language));
        case NameColumn:
            return shownCell(r.name);
        case CommentColumn:
            return shownCell(r.comment);
        case ChannelColumn:
            return place.channel != 0 ? QString::number(place.channel) : QString();
        case ReplacesColumn:
            // Channels count from 1 and the array from 0: channel 5 reads base_.channels[4].
            // Channel 0 means the row gets none, so it must be ruled out before the subtraction.
            return place.channel != 0 && place.replaces
                       ? toQString(base_.channels[static_cast<std::size_t>(place.channel - 1)]
                                       .rxFrequency.text())
                       : QString();
        case NoteColumn:
            return noteText(row);
        default:
            return {};
    }
}

QString ChannelPickerModel::noteText(int row) const {
    const auto k = static_cast<std::size_t>(row);
    const interchange::ListRow& r = list_.rows[k];
    const i18n::Language language = i18n::currentLanguage();
    std::vector<std::string> texts;
    // Entries of the current placement win over the row's own refusal or changes, so a note is not
    // given twice. The other branches serve rows the report does not mention.
    if (const auto entries = entriesOfRow_.find(row); entries != entriesOfRow_.end()) {
        // What the import says of a chosen row: why it is skipped, what it changes.
        for (std::size_t entry : entries->second) {
            texts.push_back(interchange::reportEntryText(placement_.report[entry], language));
        }
    } else if (r.refusal) {
        texts.push_back(interchange::reportEntryText(*r.refusal, language));
    } else {
        for (const interchange::ReportEntry& change : r.changes) {
            texts.push_back(interchange::reportEntryText(change, language));
        }
    }
    return joined(texts);
}

QVariant ChannelPickerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount) {
        return {};
    }
    const int row = index.row();
    switch (role) {
        case Qt::DisplayRole:
            return text(row, index.column());
        case Qt::ToolTipRole:
            // The note may be longer than its column; a row that cannot be taken says why
            // wherever the pointer is.
            return index.column() == NoteColumn || !tickable(row) ? tooltipText(noteText(row))
                                                                  : QVariant();
        case Qt::CheckStateRole:
            if (index.column() == RowColumn && tickable(row)) {
                return isTicked(row) ? Qt::Checked : Qt::Unchecked;
            }
            // No value at all, rather than Unchecked, keeps a view from drawing a check box in
            // this cell.
            return {};
        case Qt::ForegroundRole:
            if (!tickable(row)) {
                return QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
            }
            return {};
        default:
            return {};
    }
}

QVariant ChannelPickerModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return catalogText(kHeadings[section]);
}

Qt::ItemFlags ChannelPickerModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == RowColumn && tickable(index.row())) {
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

bool ChannelPickerModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || !tickable(index.row())) {
        return false;
    }
    const bool ticked = value.value<Qt::CheckState>() == Qt::Checked;
    // A tick from the view obeys the same room limit as the buttons and keys, and gives false when
    // refused.
    return setTicked({index.row()}, ticked);
}

bool ChannelPickerModel::setTicked(const std::vector<int>& rows, bool ticked) {
    bool refused = false;
    bool changed = false;
    for (int row : rows) {
        // Skipping rows already in the wanted state keeps ticked_ right when a row is passed
        // twice.
        if (!tickable(row) || isTicked(row) == ticked) {
            continue;
        }
        // With room for 3 and 2 ticked, ticking rows 4, 5 and 6 takes row 4, refuses row 5 and
        // never tries row 6. Row 4 stays ticked.
        if (ticked && ticked_ >= room()) {
            refused = true;
            break;
        }
        choice_.chosen[static_cast<std::size_t>(row)] = ticked;
        ticked_ += ticked ? 1 : -1;
        changed = true;
    }
    // Placed once for the whole batch, and before roomExhausted(), so whoever hears of the refusal
    // finds the new placement.
    if (changed) {
        place();
    }
    if (refused) {
        emit roomExhausted();
    }
    return !refused;
}

void ChannelPickerModel::untickAll() {
    std::vector<int> rows(list_.rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        rows[k] = static_cast<int>(k);
    }
    setTicked(rows, false);
}

// The ticks are not cut to the new room, so a later target can leave more ticked than fit;
// overfull() then reports it.
void ChannelPickerModel::setPlacing(interchange::Placing placing, int first) {
    if (placing == choice_.placing && first == choice_.firstChannel) {
        return;
    }
    choice_.placing = placing;
    choice_.firstChannel = first;
    place();
}

void ChannelPickerModel::setList(interchange::ChannelList list, interchange::RowChoice choice) {
    beginResetModel();
    list_ = std::move(list);
    choice_ = std::move(choice);
    // The saved tones belong to the old rows by position. Kept, they would be put on the new rows
    // when the common tone is taken off. The common tone itself does not carry over, so the caller
    // sets it again, as planChosen() does through toneChosen().
    ownTones_.clear();
    countTicks();
    // Placed before the views look again: a cell's text reads the placement.
    placeRows();
    endResetModel();
    emit choiceChanged();
}

void ChannelPickerModel::setCommonTone(const std::optional<model::ToneCode>& tone) {
    if (!tone && ownTones_.empty()) {
        return;
    }
    // Saved only on the first common tone. Going from one tone to another finds them already
    // saved, so the first tone is not mistaken for the rows' own.
    if (ownTones_.empty()) {
        for (const interchange::ListRow& row : list_.rows) {
            ownTones_.emplace_back(row.channel.rxTone, row.channel.txTone);
        }
    }
    for (std::size_t k = 0; k < list_.rows.size(); ++k) {
        model::ChannelRecord& channel = list_.rows[k].channel;
        channel.rxTone = tone ? *tone : ownTones_[k].first;
        // A row for receiving only sends nothing, and so no tone.
        channel.txTone = tone && !channel.txFrequency.isEmpty() ? *tone : ownTones_[k].second;
    }
    // Empty again means no common tone is in force, which the checks above rely on.
    if (!tone) {
        ownTones_.clear();
    }
    place();
}

// No new placement is needed, since texts are looked up in the current language each time a cell
// is read.
void ChannelPickerModel::retranslate() {
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    }
}

void ChannelPickerModel::place() {
    placeRows();
    if (rowCount() > 0) {
        // The whole table is reported, because one tick can move the channels of other rows.
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    }
    emit choiceChanged();
}

void ChannelPickerModel::placeRows() {
    placement_ = interchange::placeRows(list_, choice_, base_);
    // The map holds positions in the previous report, which mean nothing in the new one.
    entriesOfRow_.clear();
    // The rows' entries follow the rows' order; the notes about the file come first.
    std::size_t k = 0;
    for (std::size_t entry = 0; entry < placement_.report.size(); ++entry) {
        const interchange::ReportEntry& e = placement_.report[entry];
        if (e.outcome == interchange::ReportOutcome::Note) {
            continue;
        }
        // One pass over both sequences. With file rows 2, 3 and 5 and entries for 3, 3 and 5, k
        // moves to 1, stays there for the second entry, then moves to 2. An entry whose row is not
        // in the list is left out.
        while (k < list_.rows.size() && list_.rows[k].row < e.row) {
            ++k;
        }
        if (k < list_.rows.size() && list_.rows[k].row == e.row) {
            entriesOfRow_[static_cast<int>(k)].push_back(entry);
        }
    }
}

}  // namespace qm310::ui
