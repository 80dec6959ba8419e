// The window's events that reach its handlers, and the status tips it keeps out of its status
// bar.

#include "weather/skyfeed.hpp"

#include <QEvent>

namespace skyfeed {

bool TForm1::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::StatusTip:
        // The status bar tells how the last exchange went; the (empty) tips that hovering the
        // menu sends would wipe that out, an error report included.
        event->accept();
        return true;
    case QEvent::WindowActivate: {
        const bool handled = QMainWindow::event(event);
        if (!placed_in_its_frame_) {
            placed_in_its_frame_ = true;
            place_wholly_on_a_screen();
        }
        window_activated();
        return handled;
    }
    case QEvent::WindowDeactivate:
        window_deactivated();
        return QMainWindow::event(event);
    default:
        return QMainWindow::event(event);
    }
}

} // namespace skyfeed
