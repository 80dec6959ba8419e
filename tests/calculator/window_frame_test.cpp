// The main window's place on a real display with a window manager: the form places the outer
// edge of its frame, not its client area, at 238, 112.

#include "tests/support/virtual_display.hpp"

#include <QDeadlineTimer>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

int field_of(const QString& description, const QString& name) {
    const QRegularExpression field(name + R"(:\s*(-?\d+))");
    return field.match(description).captured(1).toInt();
}

// The top left corner of the frame around the window of that title, once the manager has framed
// and shown it.
std::optional<QPoint> frame_corner(const virtual_display& display, const QString& title) {
    const QDeadlineTimer deadline(20'000);
    while (!deadline.hasExpired()) {
        const QString description = display.tool_output("xwininfo", {"-name", title});
        const QPoint client(field_of(description, "Absolute upper-left X"),
                            field_of(description, "Absolute upper-left Y"));
        const QPoint in_frame(field_of(description, "Relative upper-left X"),
                              field_of(description, "Relative upper-left Y"));
        if (description.contains("IsViewable") && !in_frame.isNull()) {
            return client - in_frame;
        }
        QThread::msleep(50);
    }
    return std::nullopt;
}

} // namespace

TEST(MainWindowFrame, ItsOuterEdgeStandsAtThePlaceOfTheForm) {
    virtual_display display;
    if (!display.available()) {
        GTEST_SKIP() << "no virtual display with a window manager (Xvfb, openbox, xprop, xwininfo)";
    }
    QTemporaryDir folder;
    // On a real X display, libxkbcommon copies atom names with strndup() from buffers that hold
    // no terminating zero, which is sound but fails AddressSanitizer's strict string checks.
    QProcessEnvironment environment = display.environment();
    if (environment.contains("ASAN_OPTIONS")) {
        environment.insert("ASAN_OPTIONS",
                           environment.value("ASAN_OPTIONS") + ":strict_string_checks=0");
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.start(COUCHER, {});
    ASSERT_TRUE(program.waitForStarted());

    EXPECT_EQ(frame_corner(display, u"Calcul du levé et du coucher du soleil"_s), QPoint(238, 112));

    program.kill();
    program.waitForFinished();
}
