#include "ui/grid/grid_cells.h"

#include <optional>

#include "i18n/channel_grid_texts.h"

namespace qm310::ui {
namespace {

std::optional<int> listValue(const model::ChannelRecord& channel, Column column) {
    auto value = [](const auto& field) -> std::optional<int> {
        if (!field) {
            return std::nullopt;
        }
        return static_cast<int>(*field);
    };
    switch (column) {
        case Column::Power:
            return value(channel.power);
        case Column::BusyLockout:
            return value(channel.busyLockout);
        case Column::Bandwidth:
            return value(channel.bandwidth);
        case Column::ScanAdd:
            return value(channel.scanAdd);
        default:
            return std::nullopt;
    }
}

i18n::GridList listOf(Column column) {
    return static_cast<i18n::GridList>(static_cast<int>(column) - static_cast<int>(Column::Power));
}

std::string toneText(const model::ToneCode& tone, i18n::Language language) {
    if (tone.isOff()) {
        return std::string(i18n::toneOffText(language));
    }
    return tone.text();
}

}  // namespace

bool isFrequencyColumn(Column column) {
    return column == Column::RxFrequency || column == Column::TxFrequency;
}

bool isToneColumn(Column column) {
    return column == Column::RxTone || column == Column::TxTone;
}

bool isListColumn(Column column) {
    return column >= Column::Power && column <= Column::ScanAdd;
}

std::string cellTextOf(const model::ChannelRecord& channel, Column column,
                       i18n::Language language) {
    switch (column) {
        case Column::RxFrequency:
            return channel.rxFrequency;
        case Column::TxFrequency:
            return channel.txFrequency;
        case Column::RxTone:
            return toneText(channel.rxTone, language);
        case Column::TxTone:
            return toneText(channel.txTone, language);
        case Column::Channel:
            return {};
        default:
            break;
    }
    const std::optional<int> value = listValue(channel, column);
    if (!value) {
        return {};
    }
    return std::string(i18n::gridListEntryText(listOf(column), *value, language));
}

model::ToneCode& toneOf(model::ChannelRecord& channel, Column column) {
    return column == Column::TxTone ? channel.txTone : channel.rxTone;
}

std::int16_t& positionOf(model::ListPositions& positions, Column column) {
    switch (column) {
        case Column::TxTone:
            return positions.txTone;
        case Column::Power:
            return positions.power;
        case Column::BusyLockout:
            return positions.busyLockout;
        case Column::Bandwidth:
            return positions.bandwidth;
        case Column::ScanAdd:
            return positions.scanAdd;
        default:
            return positions.rxTone;
    }
}

void setListValue(model::ChannelRecord& channel, Column column, int position) {
    const bool second = position != 0;
    switch (column) {
        case Column::Power:
            channel.power = second ? model::Power::High : model::Power::Low;
            break;
        case Column::BusyLockout:
            channel.busyLockout = second ? model::BusyLockout::Carrier : model::BusyLockout::Off;
            break;
        case Column::Bandwidth:
            channel.bandwidth = second ? model::Bandwidth::Wide : model::Bandwidth::Narrow;
            break;
        case Column::ScanAdd:
            channel.scanAdd = second ? model::ScanAdd::Yes : model::ScanAdd::No;
            break;
        default:
            break;
    }
}

}  // namespace qm310::ui
