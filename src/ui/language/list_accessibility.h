// What assistive technology reads for a drop-down list: its name (the label beside it) and its
// value (the chosen entry). Qt's own description of a list names it by its chosen entry on Linux,
// whatever name it was given, so a screen reader said "On" where the list is "Battery Save";
// this one names it by its accessible name, then by its label, on every platform.
#pragma once

class QComboBox;

namespace qm310::ui {

// Describes the list this way from now on, and every list after it. Qt describes a widget as
// soon as it is built, so a description it made of this list before is dropped for this one.
void useNamedListAccessibility(QComboBox* list);

}  // namespace qm310::ui
