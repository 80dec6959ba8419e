/*
 * Stress-tests the window's feed exchange with random and mutated server answers and with
 * oversized XML documents, checking that it keeps working afterwards. answer_maker starts from a
 * set of seed answers, changes them with byte edits and inserted tokens, and cuts each result into
 * blocks for the scripted server. FeedExchangeFuzz wraps the HTTP client's OnDisconnect and
 * OnError handlers so it can count how each exchange ends. run_exchange then spins the event loop
 * until that count changes. count_ends must run before any exchange, or run_exchange cannot see an
 * ending.
 */
#include "platform/lcl/http_client.hpp"
#include "tests/support/scripted_feed_server.hpp"
#include "tests/weather/feed_exchange_fixture.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// Builds a full chunked 200 answer. Each chunk is written as its size in hex, CRLF, the data and
// CRLF, and a zero-size chunk ends the body. For example, 400 bytes give the line "190".
std::string chunked(const std::vector<std::string>& chunks) {
    std::string text = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (const std::string& data : chunks) {
        char size[16];
        std::snprintf(size, sizeof size, "%zx", data.size());
        text += size + ("\r\n" + data + "\r\n");
    }
    return text + "0\r\n\r\n";
}

// Builds a 200 answer whose Content-Length header holds the body's exact size in bytes, so the
// client knows where the body ends.
std::string with_length(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Returns text repeated times times, or an empty string when times is zero or negative.
std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

// The feed document with its place name made of markup.
std::string feed_with_place(const std::string& place) {
    // Replaces the first place-name element of the standard feed with the given markup and leaves
    // the rest of the document as it was.
    std::string feed = feed_document();
    const std::string name = "<dnam>Paris, France</dnam>";
    return feed.replace(feed.find(name), name.size(), "<dnam>" + place + "</dnam>");
}

// Nests depth b elements around a single x inside the place name. For example, depth 2 gives
// "<b><b>x</b></b>".
std::string deep_document(int depth) {
    return feed_with_place(repeated("<b>", depth) + "x" + repeated("</b>", depth));
}

// Creates one empty b element carrying attributes a0, a1 and so on, each set to an empty value.
// For example, 3 gives "<b a0='' a1='' a2=''/>".
std::string wide_document(int attributes) {
    std::string element = "<b";
    for (int i = 0; i < attributes; ++i) {
        element += " a" + std::to_string(i) + "=''";
    }
    return feed_with_place(element + "/>");
}

// Places references copies of "&p;" in the place name and declares p as 4000 P characters.
// Expanding the document therefore yields references × 4000 characters, for example 20 × 4000 =
// 80,000. The document keeps everything after the first "?>", so the DOCTYPE becomes its first
// line.
std::string amplifying_document(int references) {
    const std::string feed = feed_with_place(repeated("&p;", references));
    return "<!DOCTYPE weather [<!ENTITY p \"" + std::string(4000, 'P') + "\">]>" +
           feed.substr(feed.find("?>") + 2);
}

// Answers that the client takes, each in its own way; the mutations start from them.
std::vector<std::string> seed_answers() {
    // The nine seeds cover deep, wide and amplifying documents, a Content-Length body, a two-chunk
    // body split at byte 400, a body ended only by the close, a 404 page, an HTTP/1.0 answer, and
    // a chunk with an extension and a trailer.
    const std::string feed = feed_document();
    return {
        with_length(deep_document(300)),
        with_length(wide_document(100)),
        with_length(amplifying_document(20)),
        "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(feed.size()) + "\r\n\r\n" + feed,
        chunked({feed.substr(0, 400), feed.substr(400)}),
        "HTTP/1.1 200 OK\r\n\r\n" + feed,
        "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nNot Found",
        "HTTP/1.0 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x=y\r\nhello\r\n0\r\nT: v\r\n\r\n",
    };
}

// Pieces that steer a mutation towards the parser's decisions.
const std::vector<std::string> tokens = {
    "\r\n",
    "\r\n\r\n",
    ":",
    " ",
    "0",
    "HTTP/1.1 ",
    "chunked",
    "gzip",
    "\n",
    "\0",
    "ffffffff",
    "-1",
    "Content-Length: 3\r\n",
    "HTTP/1.2",
    "100 ",
    "200",
    ";",
    "999999999999",
    "Transfer-Encoding: ",
};

// Generates one scripted answer and one place code per round. Its generator has a fixed seed, so
// every run replays the same sequence of rounds.
class answer_maker {
public:
    scripted_answer next() {
        // About one answer in ten is plain random bytes. The rest are mutations of a seed chosen
        // at random.
        std::string text =
            pick(0, 9) == 0 ? random_bytes() : mutated(seeds_[pick(0, seeds_.size() - 1)]);
        // Cut into a few blocks, each sent on its own turn of the loop; the server always ends
        // with a close, so that every exchange ends.
        scripted_answer answer;
        answer.close = true;
        // Makes between one and three blocks. A cut can fall at 0 or at the end of the text, so
        // some blocks are empty. The loop stops early once the text is used up, and the final
        // block holds whatever remains.
        const std::size_t pieces = pick(1, 3);
        for (std::size_t i = 1; i < pieces && !text.empty(); ++i) {
            const std::size_t cut = pick(0, text.size());
            answer.blocks.push_back(text.substr(0, cut));
            text.erase(0, cut);
        }
        answer.blocks.push_back(text);
        return answer;
    }

    std::string code() {
        // Six times out of seven, the code is the valid one. Otherwise it is up to 12 random
        // bytes, possibly none.
        if (pick(0, 6) != 0) {
            return "FRXX0076";
        }
        std::string text = random_bytes();
        text.resize(std::min<std::size_t>(text.size(), 12));
        return text;
    }

    std::size_t pick(std::size_t low, std::size_t high) {
        // Both ends are included. For example, pick(0, 9) returns one of ten values.
        return std::uniform_int_distribution<std::size_t>(low, high)(random_);
    }

private:
    std::string random_bytes() {
        // Returns between 0 and 200 bytes, each of any value from 0 to 255.
        std::string text(pick(0, 200), '\0');
        for (char& c : text) {
            c = static_cast<char>(pick(0, 255));
        }
        return text;
    }

    std::string mutated(std::string text) {
        // Applies one to four edits. Because at may equal the text's size, an insertion can land
        // at the very end.
        for (std::size_t count = pick(1, 4); count > 0; --count) {
            const std::size_t at = pick(0, text.size());
            switch (pick(0, 5)) {
            case 0: // a byte changed
                // Only here must at point at an existing byte. Erase, substr and resize all accept
                // at equal to the size.
                if (at < text.size()) {
                    text[at] = static_cast<char>(pick(0, 255));
                }
                break;
            case 1: // a token put in
                text.insert(at, tokens[pick(0, tokens.size() - 1)]);
                break;
            case 2: // a stretch taken out
                // Removes up to 40 bytes. erase stops at the end of the text.
                text.erase(at, pick(0, 40));
                break;
            case 3: // a stretch said twice
                // Copies the stretch before inserting it, so the inserted text is the original
                // bytes, not text shifted by the insert.
                text.insert(at, text.substr(at, pick(0, 40)));
                break;
            case 4: // cut short
                text.resize(at);
                break;
            case 5: // a digit changed
                // Changes the first digit at or after at. Because it searches forward,
                // Content-Length values and chunk sizes are the likely targets.
                if (const std::size_t digit = text.find_first_of("0123456789", at);
                    digit != std::string::npos) {
                    text[digit] = static_cast<char>('0' + pick(0, 9));
                }
                break;
            }
        }
        return text;
    }

    std::mt19937 random_{20240611};
    std::vector<std::string> seeds_ = seed_answers();
};

class FeedExchangeFuzz : public feed_exchange_fixture {
protected:
    // Counts the ends of exchanges on the way to the window's own handlers.
    void count_ends() {
        // Keeps the window's own handlers and calls them after counting, so the window still sees
        // every event.
        auto disconnect = window->HTTPClient->OnDisconnect;
        window->HTTPClient->OnDisconnect = [this, disconnect](platform::TLSocket* socket) {
            ++ends;
            disconnect(socket);
        };
        auto error = window->HTTPClient->OnError;
        window->HTTPClient->OnError = [this, error](const std::string& message,
                                                    platform::TLSocket* socket) {
            // An exchange that raises both OnError and OnDisconnect adds two. run_exchange only
            // checks that the count changed.
            ++ends;
            error(message, socket);
        };
    }

    // Serves the loop until the exchange has ended; false when it never did.
    bool run_exchange(const std::string& code) {
        // Records the count before the request, so that only endings caused by this request are
        // noticed.
        const int before = ends;
        window->REQUEST(code);
        // Allows five seconds. Each processEvents call waits up to 50 ms for an event, so the loop
        // neither spins nor overshoots by much.
        const QDeadlineTimer deadline(5000);
        while (ends == before && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        return ends != before;
    }

    int ends = 0;
};

} // namespace

TEST_F(FeedExchangeFuzz, RandomAndMutatedAnswersLeaveTheWindowWorking) {
    // One server serves every round. Each round's answer replaces the previous one through
    // set_answer.
    scripted_feed_server server({}, progress());
    server.set_patience(0);
    aim_at(server.port());
    count_ends();
    answer_maker make;
    const scripted_answer good{{with_length(feed_document())}};
    const std::string good_size = std::to_string(feed_document().size());

    // Runs 3000 rounds. On rounds 249, 499 and so on up to 2999, twelve in all, a known good
    // answer is checked.
    for (int round = 0; round < 3000; ++round) {
        const scripted_answer answer = make.next();
        server.set_answer(answer);
        // One round in eight does not wait for the exchange to end. The next request then overlaps
        // it after zero to three event-loop turns.
        if (make.pick(0, 7) == 0) {
            // The next request comes while this exchange may still be going on.
            window->REQUEST(make.code());
            for (std::size_t turns = make.pick(0, 3); turns > 0; --turns) {
                QCoreApplication::processEvents();
            }
        } else {
            ASSERT_TRUE(run_exchange(make.code())) << "round " << round << " never ended";
        }
        // Mutated answers may be reported as unreadable documents, so the reports are cleared each
        // round before the checks that expect none.
        reported.clear();

        // Now and then a good answer must still be served, saved and shown in full.
        if (round % 250 == 249) {
            server.set_answer(good);
            // Clears earlier statuses, so the exact list below comes only from this good exchange.
            forget_statuses();
            ASSERT_TRUE(run_exchange("FRXX0076")) << "round " << round;
            EXPECT_EQ(statuses, (std::vector<std::string>{"Réponse: 200 OK", good_size + "...",
                                                          "Fini.", disconnected()}))
                << "round " << round;
            EXPECT_EQ(saved_file(), feed_document()) << "round " << round;
            EXPECT_EQ(place_shown(), shown_place) << "round " << round;
            EXPECT_TRUE(reported.empty()) << "round " << round;
        }
    }
    // Checks that the server saw every connection closed, including those dropped when a request
    // overlapped an exchange.
    EXPECT_TRUE(wait_for([&] { return server.all_closed(); })) << "a connection was left open";
}

// Documents that once killed, froze or swelled the window: each is saved, its refresh reports the
// reader's error naming the file and changes nothing shown, and the next answer is shown again.
TEST_F(FeedExchangeFuzz, HostileDocumentsAreReportedAndTheWindowGoesOn) {
    // The amplifying case declares 2500 references of 4000 characters each, 10,000,000 characters
    // if expanded. It and the two much larger deep and wide cases go far beyond the fuzz seeds.
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"90,000 deep", deep_document(90000)},
        {"200,000 attributes", wide_document(200000)},
        {"an entity referenced 2,500 times", amplifying_document(2500)},
    };
    scripted_feed_server server({}, progress());
    server.set_patience(0);
    aim_at(server.port());
    count_ends();
    for (const auto& c : cases) {
        server.set_answer({{with_length(c.body)}});
        // Sets up an earlier exchange's file and place, so the check below can show that the
        // failed refresh changed nothing on screen.
        after_an_earlier_exchange();
        reported.clear();
        ASSERT_TRUE(run_exchange("FRXX0076")) << c.what;
        EXPECT_EQ(statuses.back(), "Fini.") << c.what;
        // The reader's failure surfaces as exactly one report. The exchange itself still ends with
        // "Fini." and without the disconnected text.
        ASSERT_EQ(reported.size(), 1u) << c.what;
        EXPECT_NE(reported.front().find(folder() + "/weather.xml"), std::string::npos)
            << reported.front();
        EXPECT_EQ(saved_file(), c.body) << c.what;
        EXPECT_EQ(place_shown(), earlier_place) << c.what;

        // Serves a good feed whose place is the two-byte UTF-8 sequence C2 A0. This shows that the
        // next refresh reads and displays again after the hostile one.
        server.set_answer({{with_length(feed_with_place("\xC2\xA0"))}});
        reported.clear();
        ASSERT_TRUE(run_exchange("FRXX0076")) << c.what;
        EXPECT_EQ(statuses.back(), disconnected()) << c.what;
        EXPECT_EQ(place_shown(), "\xC2\xA0") << c.what;
        EXPECT_TRUE(reported.empty()) << c.what;
    }
}
