/*
 * Maps a key to the character to enter, or to nothing.
 */
#include "ui/grid/tone_entry.h"

namespace qm310::ui {

std::optional<char32_t> filterToneKey(char32_t c) {
    switch (c) {
        case U'd':
        case U'n':
        case U'i':
            // A small ASCII letter lies 32 above its capital: d is 100, D is 68.
            return c - 32;
        case U'D':
        case U'N':
        case U'I':
        case U'.':
        case U'\b':
            return c;
        default:
            break;
    }
    if (c >= U'0' && c <= U'9') {
        return c;
    }
    return std::nullopt;
}

}  // namespace qm310::ui
