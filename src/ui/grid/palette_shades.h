// Light and dark palettes: the program's own colours (the lavender rows, the red status text)
// are made for a light one and give way to the palette's where the palette is dark.
#pragma once

#include <QPalette>

namespace qm310::ui {

// Light text on a dark ground, as a dark desktop theme gives it.
inline bool isDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Base).lightness() < palette.color(QPalette::Text).lightness();
}

}  // namespace qm310::ui
