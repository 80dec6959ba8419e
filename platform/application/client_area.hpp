#pragma once

// A form's size is that of its client area: everything under the menu bar, a status bar
// included. Qt sizes a main window from the outside, menu bar included, and the menu bar's
// height comes from the style; so the window is fixed at its client area with the height of
// its menu bar on top.

#include <QSize>

class QMainWindow;

namespace platform {

// Call it once the menu bar is set. The window is sized at once, so that a move() right after
// places it by its frame: a size left to its first show would shift it by the frame.
void keep_client_area_fixed(QMainWindow& window, QSize client);

} // namespace platform
