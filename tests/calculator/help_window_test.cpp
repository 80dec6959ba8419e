/*
 * Checks the help window. The main window's Aide action shows it modally, and does so again after
 * it is closed, with its 100×100 picture. While it is up, clicks on the main window reach nothing.
 * It is a fixed-size tool window whose labels stay clear of one another, of the framed picture and
 * of the window's edges.
 */
#include "tests/calculator/calculator_program.hpp"
#include "tests/calculator/user_actions.hpp"
#include "tests/support/qt_printers.hpp"

#include <QSignalSpy>
#include <QTest>

using aide::TForm2;
using rirarav_soleil::TForm1;

namespace {

// A click that reaches the window the way the user's does, so modality applies to it.
void click_through_window(TForm1& window, QWidget* control) {
    // The click goes to the main window's native window at the control's centre, mapped into
    // window coordinates, so Qt's modal blocking can refuse it; a click sent straight to the
    // widget would pass the block.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      control->mapTo(&window, control->rect().center()));
}

} // namespace

TEST(HelpWindow, APropos_ShowsItModallyWithItsPicture) {
    calculator_program program;
    TForm1& main = program.main_window();
    TForm2& help = program.help_window();
    main.show();
    // A second opening must show the same window, picture and all, after the first was closed.
    for (int time = 0; time < 2; ++time) {
        calculator_program::while_modal(
            help, [&] { main.Aide1->trigger(); },
            [&] {
                EXPECT_TRUE(help.isVisible());
                EXPECT_EQ(help.windowTitle(), "Aide");
                // The colour checks below read pixels by position, so the picture must keep its
                // 100×100 size.
                const QImage picture = help.Image1->pixmap().toImage();
                ASSERT_EQ(picture.size(), QSize(100, 100));
                // The sun's disc above the horizon is yellow, the sea below it dark blue.
                const QColor sun = picture.pixelColor(50, 50);
                const QColor sea = picture.pixelColor(10, 90);
                EXPECT_GT(sun.red(), 200);
                EXPECT_GT(sun.green(), 150);
                EXPECT_LT(sun.blue(), 120);
                EXPECT_LT(sea.red(), 80);
                EXPECT_GT(sea.blue(), sea.red());
                help.close();
                // Closing ends the modal showing, which lets while_modal return without forcing
                // it.
                EXPECT_FALSE(help.isVisible());
            });
    }
}

TEST(HelpWindow, WhileItIsOpenTheMainWindowTakesNoInput) {
    calculator_program program;
    TForm1& main = program.main_window();
    program.put_place_file("Paris(48.5124 ; 2.2107)\r\n");
    main.show();
    pick(main.ville, 0);
    ASSERT_TRUE(main.calculer->isEnabled());
    QSignalSpy clicks(main.calculer, &QPushButton::clicked);
    click_through_window(main, main.calculer);
    // This first click, with nothing modal, must reach the button, so the unchanged count after
    // the second click shows the block and not a missed click.
    ASSERT_EQ(clicks.count(), 1);

    calculator_program::while_modal(
        program.help_window(), [&] { main.Aide1->trigger(); },
        [&] {
            click_through_window(main, main.calculer);
            // The count is still 1: the help window being modal, the click on Calculer never
            // reached it.
            EXPECT_EQ(clicks.count(), 1);
            program.help_window().close();
        });
}

TEST(HelpWindow, IsAFixedToolWindowWhoseTextsKeepToTheirPlaces) {
    calculator_program program;
    TForm2& help = program.help_window();
    help.show();
    // A fixed window: its minimum and maximum sizes are equal, so it cannot be resized.
    EXPECT_EQ(help.size(), QSize(465, 264));
    EXPECT_EQ(help.minimumSize(), help.maximumSize());
    EXPECT_EQ(help.windowType(), Qt::Tool);
    // Each wrapped text ends before the next line of the window begins.
    EXPECT_LE(help.Label1->geometry().bottom(), help.Label7->y());
    EXPECT_LE(help.Label3->geometry().bottom(), help.Label8->y());
    EXPECT_LE(help.Label4->geometry().bottom(), help.Label9->y());
    // Every label, the three checked above included, must lie inside the window's width and
    // height.
    for (QLabel* label : help.findChildren<QLabel*>()) {
        EXPECT_LE(label->geometry().right(), help.width()) << label->objectName().toStdString();
        EXPECT_LE(label->geometry().bottom(), help.height()) << label->objectName().toStdString();
    }
    // The text column stays clear of the framed picture.
    for (QLabel* label : {help.Label1, help.Label3, help.Label7}) {
        EXPECT_LE(label->geometry().right(), help.Shape1->x()) << label->objectName().toStdString();
    }
    EXPECT_TRUE(help.Shape1->geometry().contains(help.Image1->geometry()));
}
