// What assistive technology reads for a menu item: its words without the access key. Qt reads
// an item by its caption with only the "&" taken out, so "读频(&R)" was read "读频(R)" and
// "Keys set (&K)" "Keys set (K)"; this one reads "读频" and "Keys set", and leaves the key to
// the item's accelerator, as Qt does.
#pragma once

class QAction;

namespace qm310::ui {

// Describes this menu item (a menu's title on the menu bar included) this way from now on, and
// every item after it; a description Qt made of it before is dropped.
void useNamedMenuItemAccessibility(QAction* item);

}  // namespace qm310::ui
