/*
 * Holds one process-wide reporter, empty until set. report_exception hands each error to the
 * reporter, or writes its message to stderr while none is set.
 */
#include "platform/core/exception_guard.hpp"

#include <cstdio>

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

} // namespace platform
