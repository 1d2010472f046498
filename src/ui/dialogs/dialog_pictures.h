// The pictures of the key-setting dialog and the about box (drawn with ui/pictures).
#pragma once

#include <QString>

namespace qm310::ui {

// The radio seen from the side, the upper (PF1) or the lower (PF2) side key marked in red.
inline const QString kPf1Picture = QStringLiteral(":/pictures/radio_side_pf1.svg");
inline const QString kPf2Picture = QStringLiteral(":/pictures/radio_side_pf2.svg");
// The about box: a desktop computer and a hand-held radio in front of it.
inline const QString kComputerPicture = QStringLiteral(":/pictures/desktop_computer.svg");
inline const QString kRadioPicture = QStringLiteral(":/pictures/handheld_radio.svg");

}  // namespace qm310::ui
