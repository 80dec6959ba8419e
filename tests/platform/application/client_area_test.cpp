/*
 * Checks keep_client_area_fixed on a main window with each of the four mixes of menu bar and
 * status bar. The area under the menu bar, status bar included, must keep the asked size once
 * shown and after a resize, the size must be locked, and a move made before show must hold.
 */
#include "platform/application/client_area.hpp"

#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <gtest/gtest.h>

using platform::keep_client_area_fixed;

namespace {

// What lies under the menu bar, whatever height the style gives the bar.
QSize client_of(const QMainWindow& window) {
    // menuWidget() gives null when no bar was set, while menuBar() would create an empty bar and
    // change the window being measured.
    const int menu = window.menuWidget() != nullptr ? window.menuWidget()->height() : 0;
    return {window.width(), window.height() - menu};
}

} // namespace

TEST(ClientArea, StaysFixedUnderTheMenuBarWithOrWithoutEither) {
    for (const bool with_menu_bar : {false, true}) {
        for (const bool with_status_bar : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "menu bar " << with_menu_bar << ", status bar " << with_status_bar);
            QMainWindow window;
            window.setCentralWidget(new QWidget);
            if (with_status_bar) {
                window.setStatusBar(new QStatusBar);
            }
            if (with_menu_bar) {
                window.setMenuBar(new QMenuBar);
                window.menuBar()->addMenu(QStringLiteral("Villes"));
            }
            keep_client_area_fixed(window, QSize(300, 200));
            // Sized before the show: moved now, the window stays where it was put.
            window.move(40, 30);
            window.show();
            EXPECT_EQ(client_of(window), QSize(300, 200));
            // Equal minimum and maximum sizes are what stop the user from resizing the window.
            EXPECT_EQ(window.minimumSize(), window.maximumSize());
            EXPECT_EQ(window.pos(), QPoint(40, 30));
            // The locked minimum and maximum bound this resize, so 500 by 500 leaves the client at
            // 300 by 200.
            window.resize(500, 500);
            EXPECT_EQ(client_of(window), QSize(300, 200));
        }
    }
}
