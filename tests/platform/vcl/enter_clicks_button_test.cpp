/*
 * Checks let_enter_click_focused_buttons on a dialog holding an edit and two buttons. Return or
 * keypad Enter clicks only the focused button, once, even while the key repeats, and leaves the
 * dialog open. Enter does nothing while the edit has focus, and Space still clicks.
 */
#include "platform/vcl/enter_clicks_button.hpp"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A dialog, where QPushButton's own Enter would make a default button of one of them.
struct dialog_with_buttons {
    // The buttons are moved 40 and 80 pixels down so the three widgets stand apart; the Enter
    // handling is installed before the window is shown.
    dialog_with_buttons() {
        add.move(0, 40);
        remove.move(0, 80);
        platform::let_enter_click_focused_buttons(window);
        window.show();
    }

    // Declared first because the edit and buttons take it as parent, with the spies after the
    // buttons they watch. Members are destroyed in reverse, so the children go before the window.
    QDialog window;
    QLineEdit edit{&window};
    QPushButton add{"Ajouter", &window};
    QPushButton remove{"Supprimer", &window};
    QSignalSpy added{&add, &QPushButton::clicked};
    QSignalSpy removed{&remove, &QPushButton::clicked};
};

} // namespace

TEST(EnterClicksButton, ReturnOrEnterClicksTheFocusedButtonOnce) {
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        dialog_with_buttons dialog;
        dialog.add.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&dialog.add, enter);
        EXPECT_EQ(dialog.added.count(), 1);
        dialog.remove.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&dialog.remove, enter, Qt::KeypadModifier);
        EXPECT_EQ(dialog.removed.count(), 1);
        EXPECT_EQ(dialog.added.count(), 1);
        EXPECT_TRUE(dialog.window.isVisible());
    }
}

TEST(EnterClicksButton, AKeyHeldDownClicksOnce) {
    dialog_with_buttons dialog;
    dialog.add.setFocus(Qt::TabFocusReason);
    QTest::keyPress(&dialog.add, Qt::Key_Return);
    for (int repeat = 0; repeat < 3; ++repeat) {
        // The last argument marks these presses as auto-repeat; between press and release they
        // must add no click.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QApplication::sendEvent(&dialog.add, &held);
    }
    QTest::keyRelease(&dialog.add, Qt::Key_Return);
    EXPECT_EQ(dialog.added.count(), 1);
}

TEST(EnterClicksButton, EnterInAnEditClicksNoButtonAndSpaceStillDoes) {
    dialog_with_buttons dialog;
    dialog.add.setFocus(Qt::TabFocusReason);
    // Focus passes from a button to the edit, so Enter reaches the edit and not the button that
    // had focus before.
    dialog.edit.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&dialog.edit, Qt::Key_Return);
    QTest::keyClick(&dialog.edit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialog.added.count() + dialog.removed.count(), 0);
    EXPECT_TRUE(dialog.window.isVisible());
    QTest::keyClick(&dialog.remove, Qt::Key_Space);
    EXPECT_EQ(dialog.removed.count(), 1);
}
