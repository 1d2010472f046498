// The key filter and the length of the channel table's frequency editor; what a typed frequency
// becomes is in model/channel_entry.h, shared with the command line.
#pragma once

namespace qm310::ui {

// The characters the frequency editor holds, "ddd.ddddd".
inline constexpr int kFrequencyEditorLength = 9;

// Whether a typed character reaches the frequency editor: digits, the period and Backspace.
bool frequencyKeyPasses(char32_t c);

}  // namespace qm310::ui
