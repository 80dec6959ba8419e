#include "platform/core/shown_text.hpp"
#include "platform/lcl/error_box.hpp"
#include "platform/lcl/http_client.hpp"
#include "tests/support/continue_in_error_box.hpp"
#include "tests/support/qt_printers.hpp"
#include "tests/support/scripted_feed_server.hpp"
#include "tests/weather/feed_exchange_fixture.hpp"

#include <QMessageBox>
#include <string>
#include <vector>

using namespace skyfeed;

namespace {

std::string with_length(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

std::string replaced(std::string text, const std::string& what, const std::string& by) {
    return text.replace(text.find(what), what.size(), by);
}

// A text of the feed's too long to show, however it is shown, and still within the body limit.
const std::string huge(platform::http_body_limit - 4096, 'H');

// The weather window with the program's own error box, which the user answers "Continuer".
class ErrorMessages : public feed_exchange_fixture {
protected:
    void SetUp() override {
        feed_exchange_fixture::SetUp();
        platform::set_exception_reporter(platform::error_box(
            [this](const std::string& message) {
                reported.push_back(message);
                return continue_in_error_box(
                    message, [this](QMessageBox& box) { boxes.push_back(box.text()); });
            },
            [] { ADD_FAILURE() << "the program was ended"; }));
    }

    // The window still serves a request: the feed's answer is saved and shown.
    void expect_served_again() {
        scripted_feed_server server({{with_length("200 OK", feed_document())}}, progress());
        aim_at(server.port());
        forget_statuses();
        window->REQUEST("FRXX0076");
        EXPECT_TRUE(wait_for([&] { return place_shown() == shown_place; }));
        EXPECT_TRUE(
            wait_for([&] { return !statuses.empty() && statuses.back() == disconnected(); }));
    }

    std::vector<QString> boxes; // the text each box showed
};

} // namespace

// A huge outside text inside the message of an error: the box shows the start of the message,
// cut, and the window goes on.
TEST_F(ErrorMessages, AHugeTextInAnErrorIsShownCutInTheBox) {
    const std::string feed = feed_document();
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"encoding name",
         replaced(feed, "encoding=\"UTF-8\"", "encoding=\"" + huge.substr(0, 1 << 20) + "\"")},
        {"icon value", replaced(feed, "<icon>28</icon>", "<icon>" + huge + "</icon>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reported.clear();
        boxes.clear();
        scripted_feed_server server({{with_length("200 OK", c.body)}}, progress());
        aim_at(server.port());
        window->REQUEST("FRXX0076");
        ASSERT_TRUE(wait_for([&] { return boxes.size() == 1; }));
        ASSERT_EQ(reported.size(), 1u);
        ASSERT_GT(reported[0].size(), std::size_t{1} << 20);
        const QString message = QString::fromStdString(reported[0]);
        EXPECT_TRUE(boxes[0].endsWith(u'…')) << boxes[0].toStdString();
        EXPECT_LE(boxes[0].size(), platform::shown_text_characters);
        EXPECT_TRUE(message.startsWith(boxes[0].chopped(1))) << boxes[0].toStdString();
        expect_served_again();
    }
}

// The status bar shows the start of a huge reason phrase or client message, the window's own
// words after it; the window goes on.
TEST_F(ErrorMessages, TheStatusBarShowsTheStartOfAHugeTextAndItsOwnWords) {
    const std::string reason = huge.substr(0, 512 * 1024);
    scripted_feed_server server({{with_length("200 " + reason, "")}}, progress());
    aim_at(server.port());
    window->REQUEST("FRXX0076");
    ASSERT_TRUE(wait_for([&] { return !statuses.empty() && statuses.back() == "Fini."; }));
    const std::string start(platform::shown_text_characters - 1, 'H');
    EXPECT_EQ(statuses.front(), "Réponse: 200 " + start + "…");

    window->HTTPClientError(huge, nullptr);
    EXPECT_EQ(statuses.back(), start + "… Erreur...");
    window->repaint();
    expect_served_again();
}
