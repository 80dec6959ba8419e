#include "platform/core/exception_guard.hpp"
#include "platform/core/runtime_errors.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

TEST(ExceptionGuard, AnExceptionEndsTheHandlerAndReachesTheReporter) {
    std::vector<std::string> reported;
    set_exception_reporter([&](const std::exception& error) { reported.push_back(error.what()); });
    bool went_on = false;
    guarded([&] {
        throw list_index_error(0);
        went_on = true;
    });
    guarded([] {});
    set_exception_reporter(nullptr);
    EXPECT_FALSE(went_on);
    EXPECT_EQ(reported, std::vector<std::string>{"List index (0) out of bounds"});
}
