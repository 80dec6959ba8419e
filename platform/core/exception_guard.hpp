#pragma once

// Stands in for the application object's handling of an exception out of an event handler: Qt
// has none, and an exception that runs through its event loop is undefined behaviour.
//
// Exceptions never cross Qt's event loop: every handler entry point runs inside guarded(), and
// the application's notify() (platform/application) catches what slips past. An exception so
// caught ends the handler and goes to the program's reporter (its standard error box).

#include <QObject>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

using exception_reporter = std::function<void(const std::exception&)>;

// The program's standard error box; without one, an exception is written to stderr.
void set_exception_reporter(exception_reporter reporter);
void report_exception(const std::exception& error);

// Runs a handler; an exception that leaves it is reported and goes no further.
template <typename Handler> void guarded(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        report_exception(error);
    }
}

// Connects a signal to a handler that runs guarded. A member handler receives the sender, as
// the window's handlers do; any other handler is called with nothing. The connection ends with
// the receiver.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection connect_guarded(Sender* sender, Signal signal, Receiver* receiver,
                                        Handler handler) {
    return QObject::connect(sender, signal, receiver, [sender, receiver, handler] {
        guarded([&] {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                (receiver->*handler)(sender);
            } else {
                handler();
            }
        });
    });
}

} // namespace platform
