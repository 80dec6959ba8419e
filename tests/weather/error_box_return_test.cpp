#include "platform/lcl/error_box.hpp"
#include "tests/support/continue_in_error_box.hpp"
#include "tests/weather/sample_feed_fixture.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

using namespace skyfeed;

namespace {

class ErrorBoxReturn : public sample_feed_fixture {
protected:
    // The program's own error box, answered "Continuer" as soon as it has the focus. When it
    // has closed, the focus comes back to the window, as a window manager gives it back.
    void use_the_error_box() {
        platform::set_exception_reporter(platform::error_box(
            [this](const std::string& message) {
                reported.push_back(message);
                const platform::error_box_answer answer =
                    continue_in_error_box(message, [this](QMessageBox& box) {
                        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
                        boxes_seen.push_back(box.isActiveWindow() && !window->isActiveWindow());
                    });
                QTimer::singleShot(0, window.get(), [this] { window->activateWindow(); });
                return answer;
            },
            [] { ADD_FAILURE() << "the program was ended"; }));
    }

    std::vector<bool> boxes_seen; // each box had the focus, the window not
};

} // namespace

// A failure that comes back at every request: the box, "Continuer", the focus back to the
// window, and no new request until the user comes back to the window.
TEST_F(ErrorBoxReturn, TheFocusTheBoxGivesBackRequestsNothingTheUsersReturnDoes) {
    const struct {
        const char* name;
        std::function<void(ErrorBoxReturn&)> make_it_fail;
        std::string message_holds;
    } cases[] = {
        {"the icon is missing",
         [](ErrorBoxReturn& t) {
             for (int number = 0; number <= 47; ++number) {
                 t.remove("icons/" + std::to_string(number) + ".png");
             }
         },
         ".png"},
        // Comes first in the exchange, so the missing icons above change nothing to it.
        {"weather.xml cannot be created",
         [](ErrorBoxReturn& t) {
             t.remove("weather.xml");
             QDir(QString::fromStdString(t.folder())).mkdir("weather.xml");
         },
         "weather.xml"},
    };
    write("villes.ini", "Paris=FRXX0076\nLyon=FRXX0055\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make_it_fail(*this);
        reported.clear();
        boxes_seen.clear();
        const std::size_t before = requested().size();
        use_the_error_box();
        start();
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_NE(reported[0].find(c.message_holds), std::string::npos) << reported[0];

        // The focus back from the box is no activation of the user's: nothing requested.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        VILLE = "none";
        QTest::qWait(100);
        EXPECT_EQ(VILLE, "none");
        EXPECT_EQ(requested().size(), before + 1u);
        EXPECT_EQ(reported.size(), 1u);

        // The user goes to another window and comes back: one request, one box.
        expect_answer([this] { activate_again(); });
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::qWait(100);
        EXPECT_EQ(VILLE, "FRXX0076");
        EXPECT_EQ(requested().size(), before + 2u);
        EXPECT_EQ(reported.size(), 2u);
        EXPECT_EQ(boxes_seen, (std::vector<bool>{true, true}));

        // A place chosen in the menu fails the same way, and its box closes just as quietly.
        VILLE.clear();
        expect_answer([this] { place_item(2)->trigger(); });
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::qWait(100);
        EXPECT_EQ(VILLE, "FRXX0055");
        EXPECT_EQ(requested().size(), before + 3u);
        EXPECT_EQ(reported.size(), 3u);
        window.reset();
    }
}
