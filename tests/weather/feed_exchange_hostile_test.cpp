#include "tests/support/scripted_feed_server.hpp"
#include "tests/weather/feed_exchange_fixture.hpp"

#include <string>
#include <vector>

namespace {

const std::string feed = feed_document();

class FeedExchangeHostile : public feed_exchange_fixture {
protected:
    // The window answers the next request as it should: the good answer is saved and shown.
    void expect_served_again() {
        scripted_feed_server server({{"HTTP/1.1 200 OK\r\nContent-Length: " +
                                      std::to_string(feed.size()) + "\r\n\r\n" + feed}},
                                    progress());
        aim_at(server.port());
        forget_statuses();
        reported.clear();
        window->REQUEST("FRXX0076");
        const std::vector<std::string> expected{
            "Réponse: 200 OK", std::to_string(feed.size()) + "...", "Fini.", disconnected()};
        settle_on(expected);
        EXPECT_EQ(statuses, expected);
        EXPECT_EQ(saved_file(), feed);
        EXPECT_EQ(place_shown(), shown_place);
        EXPECT_TRUE(reported.empty());
    }
};

} // namespace

// Only the server's close ends such a body: cut by a reset, it is not taken for the answer.
TEST_F(FeedExchangeHostile, AResetCuttingABodyEndedByTheCloseShowsTheError) {
    const std::string part = feed.substr(0, feed.size() / 2);
    scripted_feed_server server({{"HTTP/1.1 200 OK\r\n\r\n", part}, false, true}, progress());
    aim_at(server.port());
    after_an_earlier_exchange();
    window->REQUEST("FRXX0076");
    const std::vector<std::string> expected{"Réponse: 200 OK", "0...",
                                            std::to_string(part.size()) + "...",
                                            "Connection reset by peer Erreur..."};
    settle_on(expected);
    EXPECT_EQ(statuses, expected);
    EXPECT_EQ(place_shown(), earlier_place);
    expect_served_again();
}
