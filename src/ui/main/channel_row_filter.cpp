/*
 * Narrows the picker's rows by a band and a text; a row stays when it passes both. Each setter
 * stores its value and then has the rows judged again, as nothing here does that by itself.
 */
#include "ui/main/channel_row_filter.h"

#include "ui/main/channel_picker_model.h"

namespace qm310::ui {

ChannelRowFilter::ChannelRowFilter(ChannelPickerModel* rows, QObject* parent)
    : QSortFilterProxyModel(parent), rows_(rows) {
    // What the filter reads never changes with the ticks, which change every row's place.
    setDynamicSortFilter(false);
    setSourceModel(rows);
}

void ChannelRowFilter::setBand(int band) {
    band_ = band;
    invalidateRowsFilter();
}

void ChannelRowFilter::setText(const QString& text) {
    text_ = text.trimmed();
    invalidateRowsFilter();
}

bool ChannelRowFilter::filterAcceptsRow(int row, const QModelIndex&) const {
    // The row number indexes the list directly, so it must be the source model's row.
    if (band_ >= 0 && !rows_->list().rows[static_cast<std::size_t>(row)].usableIn(band_)) {
        return false;
    }
    if (text_.isEmpty()) {
        return true;
    }
    for (int column = ChannelPickerModel::RowColumn; column <= ChannelPickerModel::CommentColumn;
         ++column) {
        if (rows_->text(row, column).contains(text_, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

}  // namespace qm310::ui
