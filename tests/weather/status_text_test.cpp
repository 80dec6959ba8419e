#include "tests/weather/program_folder_fixture.hpp"
#include "weather/skyfeed.hpp"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>

using namespace skyfeed;

namespace {

class StatusText : public program_folder_fixture {};

} // namespace

// Hovering the menu sends the window empty status tips; the text of the exchange stays until a
// handler sets the next one.
TEST_F(StatusText, StaysThroughTheStatusTipsOfTheMenu) {
    write("villes.ini", "Paris=FRXX0076\nLyon=FRXX0055\n");
    TForm1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_NE(MAINMENU, nullptr);
    QMenu* places = MAINMENU->actions().front()->menu();
    const QString error = "Error on connect: connection refused Erreur...";
    window.HTTPClientError("Error on connect: connection refused", nullptr);
    ASSERT_EQ(window.BarStatus->currentMessage(), error);

    // A tip sent to the menu bar goes up to the window.
    QStatusTipEvent empty_tip{QString()};
    QCoreApplication::sendEvent(MAINMENU, &empty_tip);
    EXPECT_EQ(window.BarStatus->currentMessage(), error);
    QStatusTipEvent some_tip(QStringLiteral("tip"));
    QCoreApplication::sendEvent(window.centralWidget(), &some_tip);
    EXPECT_EQ(window.BarStatus->currentMessage(), error);

    // The mouse over "Villes", the menu opened and an item hovered.
    const QPoint villes = MAINMENU->actionGeometry(places->menuAction()).center();
    QTest::mouseMove(MAINMENU, villes);
    EXPECT_EQ(window.BarStatus->currentMessage(), error);
    QTest::mouseClick(MAINMENU, Qt::LeftButton, {}, villes);
    ASSERT_TRUE(QTest::qWaitFor([&] { return places->isVisible(); }));
    QAction* lyon = places->actions().at(1);
    QTest::mouseMove(places, places->actionGeometry(lyon).center());
    EXPECT_TRUE(lyon->showStatusText(MAINMENU));
    EXPECT_EQ(window.BarStatus->currentMessage(), error);
    places->close();
    QTest::mouseMove(window.centralWidget(), QPoint(10, 10));
    EXPECT_EQ(window.BarStatus->currentMessage(), error);

    // The next handler's text replaces it.
    window.HTTPClientError("Socket error", nullptr);
    EXPECT_EQ(window.BarStatus->currentMessage(), "Socket error Erreur...");
}
