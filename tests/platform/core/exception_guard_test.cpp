/*
 * Tests guarded and connect_guarded. An exception inside a guarded call, or inside a handler
 * connected by connect_guarded, ends that handler and reaches the reporter set with
 * set_exception_reporter. It does not reach the emitter or stop the other handlers. Each test puts
 * back a null reporter so that no later test reports into a dead vector.
 */
#include "platform/core/exception_guard.hpp"
#include "platform/core/runtime_errors.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

TEST(ExceptionGuard, AnExceptionEndsTheHandlerAndReachesTheReporter) {
    std::vector<std::string> reported;
    // The reporter keeps each exception's what() text, in the order the exceptions arrive.
    set_exception_reporter([&](const std::exception& error) { reported.push_back(error.what()); });
    bool went_on = false;
    guarded([&] {
        throw list_index_error(0);
        went_on = true;
    });
    // A guarded call that does not throw reports nothing, so the record holds one entry.
    guarded([] {});
    set_exception_reporter(nullptr);
    EXPECT_FALSE(went_on);
    EXPECT_EQ(reported, std::vector<std::string>{"List index (0) out of bounds"});
}

namespace {

// A window's handler: it takes the control that sent the signal.
struct handler_owner : QObject {
    std::vector<QObject*> senders;
    // objectNameChanged carries a string, yet the test expects Sender to be the control. So
    // connect_guarded hands the handler the emitting object.
    void Click(QObject* Sender) {
        senders.push_back(Sender);
        throw runtime_error("handler failed");
    }
};

} // namespace

TEST(ExceptionGuard, AConnectedHandlerThatThrowsIsReportedAndGoesNoFurther) {
    std::vector<std::string> reported;
    set_exception_reporter([&](const std::exception& error) { reported.push_back(error.what()); });
    QObject control;
    handler_owner window;
    bool went_on = false;
    bool next_handler_ran = false;
    // Three handlers on one signal, run in connection order: the first two throw, and the third
    // must still run.
    connect_guarded(&control, &QObject::objectNameChanged, &window, &handler_owner::Click);
    connect_guarded(&control, &QObject::objectNameChanged, &window, [&] {
        throw list_index_error(3);
        went_on = true;
    });
    connect_guarded(&control, &QObject::objectNameChanged, &window,
                    [&] { next_handler_ran = true; });

    control.setObjectName(QStringLiteral("sent")); // returns: nothing crosses the emitter
    EXPECT_EQ(window.senders, std::vector<QObject*>{&control});
    EXPECT_FALSE(went_on);
    EXPECT_TRUE(next_handler_ran);
    // The reports come in the order the handlers were connected.
    EXPECT_EQ(reported,
              (std::vector<std::string>{"handler failed", "List index (3) out of bounds"}));
    set_exception_reporter(nullptr);
}

// The receiver is destroyed at the end of the block. The second name change then calls nothing, so
// the count stays 1.
TEST(ExceptionGuard, AConnectedHandlerGoesWithItsReceiver) {
    QObject control;
    int calls = 0;
    {
        QObject receiver;
        connect_guarded(&control, &QObject::objectNameChanged, &receiver, [&] { ++calls; });
        control.setObjectName(QStringLiteral("first"));
    }
    control.setObjectName(QStringLiteral("second"));
    EXPECT_EQ(calls, 1);
}
