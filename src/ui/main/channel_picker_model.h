// The rows of a channel list as the picker shows them, with the user's ticks and what they give:
// which channel each ticked row becomes and which channel it replaces. The import itself places
// the rows again at every change of the choice, so the picker shows what its OK does.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "interchange/row_placement.h"
#include "model/radio_profile.h"

namespace qm310::ui {

class ChannelPickerModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column {
        RowColumn,  // the file's row, with the tick
        LocationColumn,
        RxColumn,
        TxColumn,
        RxToneColumn,
        TxToneColumn,
        ModeColumn,
        NameColumn,
        CommentColumn,
        ChannelColumn,   // the channel a ticked row becomes
        ReplacesColumn,  // the receive frequency of the channel it replaces
        NoteColumn,      // why the row cannot be taken, or what taking it changes
        ColumnCount
    };

    // base is the window's profile, onto which the rows would go.
    ChannelPickerModel(interchange::ChannelList list, model::RadioProfile base,
                       interchange::RowChoice choice, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    const interchange::ChannelList& list() const { return list_; }
    const model::RadioProfile& base() const { return base_; }
    const interchange::RowChoice& choice() const { return choice_; }
    // The import of the rows as they are ticked now.
    const interchange::CsvImportResult& placement() const { return placement_; }

    // A row the user can tick: one that can be taken in the list's band.
    bool tickable(int row) const;
    bool isTicked(int row) const;
    // The rows ticked that can be taken (a row that cannot, which the file's own locations
    // choose, is reported as skipped and takes no room).
    int tickedCount() const { return ticked_; }
    // How many rows may be ticked: the channels from the target on, every channel by location.
    int room() const;
    bool overfull() const { return ticked_ > room(); }

    // Ticks or unticks the rows (of the list, in any order); a row that cannot be taken is left
    // as it is, and ticks stop where the room ends. False when a tick was refused for want of it.
    bool setTicked(const std::vector<int>& rows, bool ticked);
    // Unticks every row that can be taken.
    void untickAll();
    // The file's locations (ByLocation) or consecutive channels from first on; the ticks stay.
    void setPlacing(interchange::Placing placing, int first);
    // Other rows altogether (another channel plan), with their choice.
    void setList(interchange::ChannelList list, interchange::RowChoice choice);
    // One tone on every row, received and, where the row transmits, sent (a channel plan's
    // privacy tone); nothing gives each row its own tones back.
    void setCommonTone(const std::optional<model::ToneCode>& tone);
    // Every text again in the current language.
    void retranslate();

    // What a cell shows in the current language.
    QString text(int row, int column) const;

  signals:
    // The ticks or the target changed: placement() is new.
    void choiceChanged();
    // A tick was refused: every channel from the target on is taken.
    void roomExhausted();

  private:
    void countTicks();
    // The rows placed again, and the views told.
    void place();
    // The rows placed again: placement() and the report's entries of each row.
    void placeRows();
    QString noteText(int row) const;

    interchange::ChannelList list_;
    model::RadioProfile base_;
    interchange::RowChoice choice_;
    interchange::CsvImportResult placement_;
    // The report's entries of each chosen row, by the row's place in the list.
    std::map<int, std::vector<std::size_t>> entriesOfRow_;
    int ticked_ = 0;
    // Each row's own receive and transmit tones while a common tone stands in for them.
    std::vector<std::pair<model::ToneCode, model::ToneCode>> ownTones_;
};

}  // namespace qm310::ui
