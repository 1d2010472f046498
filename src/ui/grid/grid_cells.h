// The columns of the channel table and the profile fields behind each of its cells: what a cell
// shows, and the values and list positions its editors write. No Qt.
#pragma once

#include <cstdint>
#include <string>

#include "i18n/language_mode.h"
#include "model/radio_profile.h"

namespace qm310::ui {

// The columns of the table; column 0 holds the channel numbers.
enum class Column {
    Channel = 0,
    RxFrequency,
    RxTone,
    TxFrequency,
    TxTone,
    Power,
    BusyLockout,
    Bandwidth,
    ScanAdd
};

bool isFrequencyColumn(Column column);
bool isToneColumn(Column column);
bool isListColumn(Column column);  // the four two-valued columns

// What the cell of a channel shows in the language. The
// off tone and the list values are words of the language; frequencies and tones are as held.
std::string cellTextOf(const model::ChannelRecord& channel, Column column, i18n::Language language);

// The tone of a tone column (RxTone or TxTone).
model::ToneCode& toneOf(model::ChannelRecord& channel, Column column);
// The stored list position of a tone or list column.
std::int16_t& positionOf(model::ListPositions& positions, Column column);
// Sets a two-valued column to the entry at position 0 or 1.
void setListValue(model::ChannelRecord& channel, Column column, int position);

}  // namespace qm310::ui
