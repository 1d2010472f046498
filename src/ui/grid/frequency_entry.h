// The key filter of the channel table's frequency editor; what a typed frequency becomes is in
// model/channel_entry.h, shared with the command line.
#pragma once

namespace qm310::ui {

// Whether a typed character reaches the frequency editor: digits, the period and Backspace.
bool frequencyKeyPasses(char32_t c);

}  // namespace qm310::ui
