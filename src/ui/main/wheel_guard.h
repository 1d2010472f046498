// Lists that change with the mouse wheel only while they have the keyboard focus: a wheel turned
// over a closed list in passing must not choose one of its entries.
#pragma once

class QWidget;

namespace qm310::ui {

// Guards every drop-down list inside root (root included): the wheel is ignored over a list
// without the focus, and the wheel no longer gives a list the focus.
void guardListWheels(QWidget* root);

}  // namespace qm310::ui
