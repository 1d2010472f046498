// The columns of the channel table and the profile fields behind each of its cells: what a cell
// shows, and the values and list positions its editors write. Column k (1 to 8) shows channel
// member k - 1 of model::kChannelMembers. No Qt.
#pragma once

#include <cstdint>
#include <string>

#include "i18n/language_mode.h"
#include "model/channel_members.h"
#include "model/radio_profile.h"

namespace qm310::ui {

template <auto Member>
constexpr int columnOf() {
    return 1 + static_cast<int>(model::channelMemberIndex<Member>());
}

// The columns of the table; column 0 holds the channel numbers. The others take their places
// from the member table.
enum class Column {
    Channel = 0,
    RxFrequency = columnOf<&model::ChannelRecord::rxFrequency>(),
    RxTone = columnOf<&model::ChannelRecord::rxTone>(),
    TxFrequency = columnOf<&model::ChannelRecord::txFrequency>(),
    TxTone = columnOf<&model::ChannelRecord::txTone>(),
    Power = columnOf<&model::ChannelRecord::power>(),
    BusyLockout = columnOf<&model::ChannelRecord::busyLockout>(),
    Bandwidth = columnOf<&model::ChannelRecord::bandwidth>(),
    ScanAdd = columnOf<&model::ChannelRecord::scanAdd>(),
};

// The member a column shows; nullptr for the channel numbers and a column outside the table.
const model::ChannelMember* memberOf(Column column);

bool isFrequencyColumn(Column column);
bool isToneColumn(Column column);

// What the cell of a channel shows in the language. The off tone and the list values are words
// of the language; frequencies and tones are as held.
std::string cellTextOf(const model::ChannelRecord& channel, Column column, i18n::Language language);

// The tone of a tone column (RxTone or TxTone).
model::ToneCode& toneOf(model::ChannelRecord& channel, Column column);
// The stored list position of a tone or list column.
std::int16_t& positionOf(model::ListPositions& positions, Column column);
// Sets a two-valued column to the entry at position 0 or 1.
void setListValue(model::ChannelRecord& channel, Column column, int position);

}  // namespace qm310::ui
