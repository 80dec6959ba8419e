#pragma once

// Stands in for the VCL buttons' Enter key. Not QPushButton's autoDefault: in a dialog it also
// makes a button the dialog's default, which Enter in any of the dialog's edits then clicks.
//
// Buttons that Enter clicks while they have the focus, as Space does: Return and the keypad's
// Enter alike, once for a key held down. Enter anywhere else does what it did.

#include <QWidget>

namespace platform {

// Every push button of the window; none of them is left a dialog's default.
void let_enter_click_focused_buttons(QWidget& window);

} // namespace platform
