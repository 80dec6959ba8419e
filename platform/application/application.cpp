/*
 * Wraps QApplication's event delivery. An exception escaping any receiver is reported, and that
 * event then counts as not handled.
 */
#include "platform/application/application.hpp"

#include "platform/core/exception_guard.hpp"

#include <stdexcept>

namespace platform {

application::application(int& argc, char** argv) : QApplication(argc, argv) {}

bool application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        report_exception(error);
    } catch (...) {
        report_exception(std::runtime_error("Unknown exception"));
    }
    return false;
}

} // namespace platform
