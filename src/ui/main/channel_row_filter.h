// The rows of the channel picker that it shows: those a band could take, those whose texts hold
// the filter's text (any of the columns the file gives, without regard to case), or both.
#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace qm310::ui {

class ChannelPickerModel;

class ChannelRowFilter : public QSortFilterProxyModel {
  public:
    ChannelRowFilter(ChannelPickerModel* rows, QObject* parent);

    // A band of the band table, or -1 for every row.
    void setBand(int band);
    void setText(const QString& text);
    // The filter again, after the texts it reads have changed (a tone given to every row).
    void refilter() { invalidateRowsFilter(); }

  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

  private:
    ChannelPickerModel* rows_;
    int band_ = -1;
    QString text_;
};

}  // namespace qm310::ui
