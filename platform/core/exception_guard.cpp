#include "platform/core/exception_guard.hpp"

#include <cstdio>
#include <stdexcept>

namespace platform {

namespace {

exception_reporter& current_reporter() {
    static exception_reporter reporter;
    return reporter;
}

} // namespace

void set_exception_reporter(exception_reporter reporter) {
    current_reporter() = std::move(reporter);
}

void report_exception(const std::exception& error) {
    if (current_reporter()) {
        current_reporter()(error);
    } else {
        std::fprintf(stderr, "%s\n", error.what());
    }
}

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
