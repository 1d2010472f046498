// Whole-channel operations on the channel table of a profile: inserting, deleting, clearing and
// moving channels. A channel always travels with its list positions. No Qt.
#pragma once

#include <vector>

#include "model/radio_profile.h"

namespace qm310::ui {

// Channels are numbered 1..16 here, as in the table; lists of channels are in ascending order.

// An empty channel at channel; it and the channels below move down one place. Refused (false,
// nothing changes) when channel 16 is not empty.
bool insertEmptyChannel(model::RadioProfile& profile, int channel);

// The channels go; the ones below move up and empty channels fill the end.
void deleteChannels(model::RadioProfile& profile, const std::vector<int>& channels);

// The channels become empty (cells empty, positions 0), each where it is.
void clearChannels(model::RadioProfile& profile, const std::vector<int>& channels);

// Whether every channel can move one place up (or down): none of them is at that end.
bool canMoveChannels(const std::vector<int>& channels, bool up);

// Moves each channel one place up (or down) past its neighbour and returns where they are now;
// nothing changes (and the same channels come back) when one of them is at that end.
std::vector<int> moveChannels(model::RadioProfile& profile, const std::vector<int>& channels,
                              bool up);

}  // namespace qm310::ui
