#pragma once

// Drives a window that a call shows modally (a message box, a dialog) from inside its own event
// loop. Whatever the checks do, even a fatal assertion that returns early, the window is closed
// afterwards, so that a failing test fails at once instead of waiting for its timeout.

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Calls open, and inside with the modal window it shows as soon as that window is up; then
// closes the window if inside left it open. Fails the test when open shows no modal window.
inline void while_modal_shown(const std::function<void()>& open,
                              const std::function<void(QWidget&)>& inside) {
    bool shown = false;
    const QObject scope; // a window never shown leaves no timer behind this frame
    QTimer::singleShot(0, &scope, [&] {
        const QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        shown = true;
        inside(*modal);
        if (modal != nullptr && modal->isVisible()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal.data())) {
                dialog->done(QDialog::Rejected);
            } else {
                modal->close();
            }
        }
    });
    open();
    EXPECT_TRUE(shown) << "no window was shown modally";
}
