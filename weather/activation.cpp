// Activation: every time the user brings the window back, it requests the memorised place, or
// the place of the first line of the place list.
//
// Qt keeps the window active while one of its own menus is open, so closing the menu raises no
// activation and the place chosen there stays the one requested last. Closing the program's
// error box gives the focus back to the window too, but that is not the user coming back: a
// failure that repeats at every request would otherwise bring the box back at once, for ever.

#include "platform/core/exception_guard.hpp"
#include "platform/lcl/error_box.hpp"
#include "platform/lcl/string_list.hpp"
#include "weather/skyfeed.hpp"

#include <QGuiApplication>
#include <QWindow>

namespace skyfeed {

void TForm1::watch_focus_for_error_boxes() {
    // The focus taken by a window other than a box, once the box is down, ends the loan: the
    // next activation is the user's own return.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (focused != nullptr && focused != windowHandle() && !platform::error_box_is_up()) {
            focus_lent_to_error_box_ = false;
        }
    });
}

void TForm1::window_deactivated() { focus_lent_to_error_box_ = platform::error_box_is_up(); }

void TForm1::window_activated() {
    if (focus_lent_to_error_box_) {
        focus_lent_to_error_box_ = false;
        return;
    }
    platform::guarded([this] { FormActivate(this); });
}

void TForm1::FormActivate(QObject* /*Sender*/) {
    VILLE = Edit1->text().toStdString();
    if (VILLE.empty()) {
        if (VILLES->count() == 0) {
            // The list does not change during the run: reporting it once is enough.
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
