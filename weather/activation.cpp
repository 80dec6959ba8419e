// Activation: every time the window gets the focus it requests the memorised place, or the
// place of the first line of the place list.
//
// Qt keeps the window active while one of its own menus is open, so closing the menu raises no
// activation and the place chosen there stays the one requested last. Closing a box of the
// program does give the focus back and so activates the window again.

#include "platform/core/exception_guard.hpp"
#include "platform/lcl/string_list.hpp"
#include "weather/skyfeed.hpp"

#include <QEvent>

namespace skyfeed {

bool TForm1::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) {
        platform::guarded([this] { FormActivate(this); });
    }
    return handled;
}

void TForm1::FormActivate(QObject* /*Sender*/) {
    VILLE = Edit1->text().toStdString();
    if (VILLE.empty()) {
        if (VILLES->count() == 0) {
            // The error box gives the focus back when it closes: reporting at every activation
            // would catch the user between the box and the window. Once is enough; the list
            // does not change during the run.
            if (empty_place_list_reported_) {
                return;
            }
            empty_place_list_reported_ = true;
        }
        VILLE = VILLES->value(VILLES->name(0));
    }
    REQUEST(VILLE);
}

} // namespace skyfeed
