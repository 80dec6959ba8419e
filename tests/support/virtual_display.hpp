#pragma once

// A virtual X display (Xvfb) with a window manager (openbox), for the few tests that need what
// only a real display shows, such as window frames. available() is false when either program or
// the X tools the tests ask (xprop, xwininfo) are missing, or when they do not start; such a test
// then skips.

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QThread>

class virtual_display {
public:
    virtual_display() {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() ||
            QStandardPaths::findExecutable("openbox").isEmpty() ||
            QStandardPaths::findExecutable("xprop").isEmpty() ||
            QStandardPaths::findExecutable("xwininfo").isEmpty()) {
            return;
        }
        // The server picks a free display and tells its number on its output.
        server_.start("Xvfb",
                      {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
        if (!server_.waitForReadyRead(10'000)) {
            return;
        }
        bool number = false;
        const int display = server_.readLine().trimmed().toInt(&number);
        if (!number) {
            return;
        }
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert("DISPLAY", QStringLiteral(":%1").arg(display));
        // The tests' own offscreen platform must not reach the programs started on the display.
        environment_.remove("QT_QPA_PLATFORM");
        environment_.remove("WAYLAND_DISPLAY");
        manager_.setProcessEnvironment(environment_);
        manager_.start("openbox", {});
        available_ = manager_.waitForStarted() && window_manager_runs();
    }

    ~virtual_display() {
        for (QProcess* process : {&manager_, &server_}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(5'000)) {
                    process->kill();
                    process->waitForFinished();
                }
            }
        }
    }

    virtual_display(const virtual_display&) = delete;
    virtual_display& operator=(const virtual_display&) = delete;

    bool available() const { return available_; }

    // The system environment with DISPLAY naming this display, for X programs.
    QProcessEnvironment environment() const { return environment_; }

    // What an X tool prints about the display, or an empty text when it fails.
    QString tool_output(const QString& tool, const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.start(tool, arguments);
        if (!process.waitForFinished(10'000) || process.exitCode() != 0) {
            return {};
        }
        return QString::fromUtf8(process.readAllStandardOutput());
    }

private:
    // The manager announces itself on the root window once it manages windows.
    bool window_manager_runs() const {
        const QDeadlineTimer deadline(10'000);
        while (!deadline.hasExpired()) {
            if (tool_output("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id")) {
                return true;
            }
            QThread::msleep(50);
        }
        return false;
    }

    QProcess server_;
    QProcess manager_;
    QProcessEnvironment environment_;
    bool available_ = false;
};
