/*
 * Turns a table column into the channel member behind it and reads or writes the profile through
 * that member's pointers. memberOf is where a column number becomes a member, and the other column
 * functions ask the member it returns what kind it is. For an unfit column, reading gives an empty
 * text and setting does nothing, while the two functions that return references fall back to the
 * rxTone field, since a reference must refer to something.
 */
#include "ui/grid/grid_cells.h"

#include <optional>

#include "i18n/channel_grid_texts.h"

namespace qm310::ui {
namespace {

constexpr int kMemberColumns = static_cast<int>(model::kChannelMembers.size());
// The grid's lists are the list members in their order.
constexpr int kFirstList = static_cast<int>(Column::Power);
// listOf only subtracts, so the list columns must stand together at the end: with eight members
// and Power in column 5, 8 - 5 + 1 gives the four lists.
static_assert(static_cast<int>(i18n::GridList::Power) == 0 && kMemberColumns - kFirstList + 1 == 4,
              "the grid's lists follow the channel's list members");

i18n::GridList listOf(Column column) {
    return static_cast<i18n::GridList>(static_cast<int>(column) - kFirstList);
}

std::string toneText(const model::ToneCode& tone, i18n::Language language) {
    if (tone.isOff()) {
        return std::string(i18n::toneOffText(language));
    }
    return tone.text();
}

}  // namespace

const model::ChannelMember* memberOf(Column column) {
    // The channel number column gives -1, which has to be refused before the cast to an unsigned
    // index.
    const int index = static_cast<int>(column) - 1;
    if (index < 0 || index >= kMemberColumns) {
        return nullptr;
    }
    return &model::kChannelMembers[static_cast<std::size_t>(index)];
}

bool isFrequencyColumn(Column column) {
    const model::ChannelMember* member = memberOf(column);
    return member != nullptr && member->isFrequency();
}

bool isToneColumn(Column column) {
    const model::ChannelMember* member = memberOf(column);
    return member != nullptr && member->isTone();
}

std::string cellTextOf(const model::ChannelRecord& channel, Column column,
                       i18n::Language language) {
    const model::ChannelMember* member = memberOf(column);
    if (member == nullptr) {
        return {};
    }
    if (member->isFrequency()) {
        return (channel.*member->frequency).text();
    }
    if (member->isTone()) {
        return toneText(channel.*member->tone, language);
    }
    const std::optional<int> value = member->entryIn(channel);
    // A list member that holds no entry shows as an empty cell, not as the list's first word.
    if (!value) {
        return {};
    }
    return std::string(i18n::gridListEntryText(listOf(column), *value, language));
}

// Check the column with isToneColumn before writing through the result.
model::ToneCode& toneOf(model::ChannelRecord& channel, Column column) {
    const model::ChannelMember* member = memberOf(column);
    return member != nullptr && member->isTone() ? channel.*member->tone : channel.rxTone;
}

std::int16_t& positionOf(model::ListPositions& positions, Column column) {
    const model::ChannelMember* member = memberOf(column);
    return member != nullptr && member->position != nullptr ? positions.*member->position
                                                            : positions.rxTone;
}

void setListValue(model::ChannelRecord& channel, Column column, int position) {
    if (const model::ChannelMember* member = memberOf(column); member && member->isList()) {
        member->setEntry(channel, position);
    }
}

}  // namespace qm310::ui
