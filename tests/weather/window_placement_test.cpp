/*
 * Checks where the weather window stands on screen. position_on_screens takes a window's corner,
 * its size and the screen rectangles and returns a corner; it is tested directly, including
 * corners at the ends of the int range. The whole window is then shown on the test's 1024 x 768
 * screen, with meteo.ini in a temporary current folder supplying a stored position or none. The
 * frame must lie wholly on the screen at the expected place, and closing the window must write
 * that same place back to meteo.ini.
 */
#include "tests/weather/program_folder_fixture.hpp"
#include "weather/skyfeed.hpp"
#include "weather/window_placement.hpp"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <string>

using namespace skyfeed;

// Worked case: the design position 1622,454 with size 604 x 380 on a 1920 x 1080 screen ends at x
// = 2226, past 1920, so x moves to 1920 - 604 = 1316; its bottom, 834, fits, so y stays.
TEST(WindowPlacement, KeepsAPositionThatFitsAndElseMovesTheLeastOntoTheNearestScreen) {
    // Corners at the ends of the int range, where adding the size to them would overflow int.
    constexpr int int_min = std::numeric_limits<int>::min();
    constexpr int int_max = std::numeric_limits<int>::max();
    const QRect wide(0, 0, 1920, 1080);
    // The second screen spans x 1920 to 3200 and y 0 to 1024.
    const QList<QRect> side_by_side = {wide, QRect(1920, 0, 1280, 1024)};
    const struct {
        const char* name;
        QPoint corner;
        QSize size;
        QList<QRect> screens;
        // In the "across two screens" case the window at x 1700 needs 380 px to the left to fit
        // the first screen but only 220 px to the right to fit the second, so it goes to 1920. Far
        // right and below, the second screen is nearest: 3200 - 600 = 2600 and 1024 - 400 = 624.
        QPoint expected;
    } cases[] = {
        {"fits on the first screen", {100, 100}, {600, 400}, side_by_side, {100, 100}},
        {"fits on the second screen", {2000, 500}, {600, 400}, side_by_side, {2000, 500}},
        {"touching every edge still fits", {1320, 680}, {600, 400}, {wide}, {1320, 680}},
        {"the design position on a 1920 x 1080 screen",
         {1622, 454},
         {604, 380},
         {wide},
         {1316, 454}},
        {"below the bottom edge", {100, 1000}, {600, 400}, {wide}, {100, 680}},
        {"across two screens: onto the one it needs the least move for",
         {1700, 100},
         {600, 400},
         side_by_side,
         {1920, 100}},
        {"off every screen, left and above", {-5000, -300}, {600, 400}, side_by_side, {0, 0}},
        {"off every screen, far to the right and below: the nearest screen",
         {9000, 2000},
         {600, 400},
         side_by_side,
         {2600, 624}},
        {"a screen left of the primary one",
         {-1000, 100},
         {600, 400},
         {wide, QRect(-1280, 0, 1280, 1024)},
         {-1000, 100}},
        {"a panel takes the top of the screen",
         {100, 0},
         {600, 400},
         {QRect(0, 30, 1920, 1050)},
         {100, 30}},
        {"larger than the screen: its top left corner on it",
         {500, 300},
         {1200, 900},
         {QRect(0, 0, 1024, 768)},
         {0, 0}},
        {"a corner at the end of the integer range",
         {int_max, int_min},
         {600, 400},
         {wide},
         {1320, 0}},
        {"both edges at the lowest integer", {int_min, int_min}, {600, 400}, {wide}, {0, 0}},
        {"both edges at the highest integer", {int_max, int_max}, {600, 400}, {wide}, {1320, 680}},
        {"the lowest integers, two screens", {int_min, int_min}, {600, 400}, side_by_side, {0, 0}},
        {"the highest integers, two screens",
         {int_max, int_max},
         {600, 400},
         side_by_side,
         {2600, 624}},
        {"left at the lowest, top at the highest",
         {int_min, int_max},
         {600, 400},
         side_by_side,
         {0, 680}},
        {"no screen at all: kept", {-5000, 0}, {600, 400}, {}, {-5000, 0}},
    };
    // The case name is printed with each failure, so a failing case can be found among the others.
    for (const auto& c : cases) {
        EXPECT_EQ(position_on_screens(c.corner, c.size, c.screens), c.expected) << c.name;
    }
}

namespace {

// The window on this test's screen (1024 x 768), with "meteo.ini" in a fresh current folder.
class WindowOnASmallScreen : public program_folder_fixture {
protected:
    // The base SetUp runs first. The current folder then moves to a fresh temporary folder, so the
    // relative "meteo.ini" used by write_meteo, read_meteo and the window lands there. A one-place
    // list is written so the window builds its menu.
    void SetUp() override {
        program_folder_fixture::SetUp();
        ASSERT_TRUE(here_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(here_.path());
        write("villes.ini", "Paris=FRXX0076\n");
    }
    // The previous current folder is restored before the base fixture tears down, reversing the
    // order of SetUp.
    void TearDown() override {
        QDir::setCurrent(previous_);
        program_folder_fixture::TearDown();
    }

    // ASSERT in a void helper only stops this helper; the calling test keeps running.
    static void write_meteo(const std::string& text) {
        QFile file("meteo.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.c_str());
    }
    // "(none)" stands for a missing file, so the later searches for Form1_Top and Form1_Left fail
    // and print it.
    static std::string read_meteo() {
        QFile file("meteo.ini");
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(none)";
    }

    // The available geometry of the primary screen, which the test below requires to be 0,0 1024 x
    // 768.
    static QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

private:
    // Removed together with its contents when the fixture is destroyed.
    QTemporaryDir here_;
    QString previous_;
};

} // namespace

// Stored edges off the screen, past it, or at the ends of the int range must all end with the
// frame wholly on the screen.
TEST_F(WindowOnASmallScreen, StandsWhollyOnItWhereverItWouldStand) {
    ASSERT_EQ(screen(), QRect(0, 0, 1024, 768));
    const struct {
        const char* name;
        std::string meteo; // "" for none
        // Where the frame's corner stands: -1 for the place against the right or bottom edge.
        QPoint expected;
    } cases[] = {
        {"the design position 1622,454", "", {-1, -1}},
        {"a stored position off every screen",
         "[TApplication.Form1]\nForm1_Top=-900\nForm1_Left=5000\n",
         {-1, 0}},
        {"a stored position far left",
         "[TApplication.Form1]\nForm1_Top=100\nForm1_Left=-3000\n",
         {0, 100}},
        {"stored edges at the ends of the integer range",
         "[TApplication.Form1]\nForm1_Top=-2147483648\nForm1_Left=2147483647\n",
         {-1, 0}},
        {"both stored edges at the lowest integer",
         "[TApplication.Form1]\nForm1_Top=-2147483648\nForm1_Left=-2147483648\n",
         {0, 0}},
        {"both stored edges at the highest integer",
         "[TApplication.Form1]\nForm1_Top=2147483647\nForm1_Left=2147483647\n",
         {-1, -1}},
        {"a stored position that fits stays",
         "[TApplication.Form1]\nForm1_Top=50\nForm1_Left=100\n",
         {100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing the previous case's window wrote meteo.ini, so it is removed here; otherwise a
        // case with no stored position would read the last case's place.
        QFile::remove("meteo.ini");
        if (!c.meteo.empty()) {
            write_meteo(c.meteo);
        }
        TForm1 window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(screen().contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        // -1 is resolved against the actual frame size, which includes the window decorations: a
        // frame 604 px wide, for example, gives x = 1024 - 604 = 420.
        const QPoint expected(c.expected.x() < 0 ? 1024 - frame.width() : c.expected.x(),
                              c.expected.y() < 0 ? 768 - frame.height() : c.expected.y());
        EXPECT_EQ(window.pos(), expected);
        // pos() is the corner of the frame, not of the client area.
        EXPECT_EQ(frame.topLeft(), window.pos());

        // What is memorised is where the window stood.
        window.close();
        const std::string stored = read_meteo();
        // Form1_Top holds the y and Form1_Left the x of where the window stood when it was closed.
        EXPECT_NE(stored.find("Form1_Top=" + std::to_string(expected.y()) + "\n"),
                  std::string::npos)
            << stored;
        EXPECT_NE(stored.find("Form1_Left=" + std::to_string(expected.x()) + "\n"),
                  std::string::npos)
            << stored;
    }
}
