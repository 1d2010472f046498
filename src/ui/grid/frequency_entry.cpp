/*
 * Tests the character code alone, so digits of other scripts are refused.
 */
#include "ui/grid/frequency_entry.h"

namespace qm310::ui {

bool frequencyKeyPasses(char32_t c) {
    return (c >= U'0' && c <= U'9') || c == U'.' || c == U'\b';
}

}  // namespace qm310::ui
