#include "platform/application/application.hpp"
#include "platform/core/exception_guard.hpp"
#include "platform/core/runtime_errors.hpp"

#include <QEvent>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A receiver whose event handler fails the way a handler without a guard would.
class failing_receiver : public QObject {
public:
    bool throw_unknown = false;
    bool event(QEvent*) override {
        if (throw_unknown) {
            throw 42;
        }
        throw runtime_error("Access violation");
    }
};

} // namespace

// The program's own application object, so this test has a main without one.
TEST(Application, AnExceptionOutOfAnEventReachesTheReporterAndNotTheLoop) {
    int argc = 1;
    char name[] = "application_tests";
    char* argv[] = {name, nullptr};
    application program(argc, argv);
    std::vector<std::string> reported;
    set_exception_reporter([&](const std::exception& error) { reported.push_back(error.what()); });

    failing_receiver receiver;
    QEvent sent(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &sent));
    receiver.throw_unknown = true;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    set_exception_reporter(nullptr);

    EXPECT_EQ(reported, (std::vector<std::string>{"Access violation", "Unknown exception"}));
}
