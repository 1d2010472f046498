/*
 * Rearranges a profile's channel table in place, handling a channel's record and its list
 * positions together at the same index. Callers give channel numbers counted from 1, and slot
 * turns them into array indexes without a check, so a number from outside has to pass isChannel
 * first. Inserting and moving are built from swaps of neighbours, deleting from copies towards the
 * front.
 */
#include "ui/grid/channel_rows.h"

#include <algorithm>
#include <utility>

namespace qm310::ui {
namespace {

std::size_t slot(int channel) {
    return static_cast<std::size_t>(channel - 1);
}

bool isChannel(int channel) {
    return channel >= 1 && channel <= model::kChannelCount;
}

void swapChannels(model::RadioProfile& profile, int a, int b) {
    std::swap(profile.channels[slot(a)], profile.channels[slot(b)]);
    std::swap(profile.listPositions[slot(a)], profile.listPositions[slot(b)]);
}

void emptyChannel(model::RadioProfile& profile, int channel) {
    profile.channels[slot(channel)] = model::ChannelRecord{};
    profile.listPositions[slot(channel)] = model::ListPositions{};
}

}  // namespace

bool insertEmptyChannel(model::RadioProfile& profile, int channel) {
    if (!isChannel(channel) || !profile.channels[slot(model::kChannelCount)].isEmpty()) {
        return false;
    }
    // The last channel is empty: it bubbles up to the new place.
    for (int k = model::kChannelCount; k > channel; --k) {
        swapChannels(profile, k, k - 1);
    }
    // The emptiness test above looks at the record alone, so the list positions that came up with
    // it may still hold values; this resets both.
    emptyChannel(profile, channel);
    return true;
}

void deleteChannels(model::RadioProfile& profile, const std::vector<int>& channels) {
    int kept = 0;
    for (int channel = 1; channel <= model::kChannelCount; ++channel) {
        if (std::find(channels.begin(), channels.end(), channel) != channels.end()) {
            continue;
        }
        // kept never runs ahead of channel, so a record is read before it is overwritten. Deleting
        // 2 and 3 copies 4 to 2 and 5 to 3, ends with kept at 14, and leaves 15 and 16 to be
        // emptied.
        ++kept;
        if (kept != channel) {
            profile.channels[slot(kept)] = profile.channels[slot(channel)];
            profile.listPositions[slot(kept)] = profile.listPositions[slot(channel)];
        }
    }
    for (int channel = kept + 1; channel <= model::kChannelCount; ++channel) {
        emptyChannel(profile, channel);
    }
}

void clearChannels(model::RadioProfile& profile, const std::vector<int>& channels) {
    for (int channel : channels) {
        if (isChannel(channel)) {
            emptyChannel(profile, channel);
        }
    }
}

bool canMoveChannels(const std::vector<int>& channels, bool up) {
    if (channels.empty()) {
        return false;
    }
    return std::all_of(channels.begin(), channels.end(), [up](int channel) {
        return isChannel(channel) && (up ? channel > 1 : channel < model::kChannelCount);
    });
}

std::vector<int> moveChannels(model::RadioProfile& profile, const std::vector<int>& channels,
                              bool up) {
    if (!canMoveChannels(channels, up)) {
        return channels;
    }
    std::vector<int> moved = channels;
    // Up: the top channel goes first, so each one swaps with a neighbour that is not moving.
    if (up) {
        for (int& channel : moved) {
            swapChannels(profile, channel, channel - 1);
            --channel;
        }
    } else {
        // Down needs the reverse order: for 3 and 4, 4 swaps with 5 and then 3 with 4. From the
        // front, channel 3 would be carried on to 5 and 4 left at 3.
        for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
            swapChannels(profile, *it, *it + 1);
            ++*it;
        }
    }
    return moved;
}

}  // namespace qm310::ui
