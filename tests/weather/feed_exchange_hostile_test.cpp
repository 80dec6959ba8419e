#include "platform/lcl/http_client.hpp"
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

// Chunk framing that would never end is no answer: the file and the display keep the previous
// one, and the window goes on.
TEST_F(FeedExchangeHostile, ChunkFramingThatNeverEndsIsNoAnswer) {
    const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const struct {
        const char* what;
        std::string framing; // one byte beyond its limit, and the connection stays open
    } cases[] = {
        {"a chunk-size line", "5;x=" + std::string(platform::http_chunk_line_limit - 3, 'x')},
        {"a trailer", "0\r\nX: " + std::string(platform::http_header_limit - 2, 't')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scripted_feed_server server({{chunked, c.framing}}, progress());
        aim_at(server.port());
        after_an_earlier_exchange();
        window->REQUEST("FRXX0076");
        const std::vector<std::string> expected{"Réponse: 200 OK", "0...", no_answer()};
        settle_on(expected);
        EXPECT_EQ(statuses, expected);
        EXPECT_EQ(saved_file(), earlier_file);
        EXPECT_EQ(place_shown(), earlier_place);
        EXPECT_TRUE(wait_for([&] { return server.all_closed(); })) << "the connection stayed";
        expect_served_again();
    }
}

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
