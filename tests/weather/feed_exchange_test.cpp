/*
 * Runs the window's feed exchange against a scripted local server and checks the status-bar texts,
 * the saved weather.xml, the place shown and the reported errors. A table of answers, each with
 * its expected statuses, ending and saved bytes, drives one parameterised test. Separate tests
 * cover the body size limit, the exact request bytes, connection failures, missing settings,
 * overlapping and repeated requests, a file that cannot be written, and the memo's progress after
 * each block. Every test starts from feed_exchange_fixture, and most use after_an_earlier_exchange
 * so that "nothing changed" can be compared with the file and place that earlier exchange left.
 */
#include "platform/lcl/http_client.hpp"
#include "platform/lcl/text_memo.hpp"
#include "tests/support/latin1_folder.hpp"
#include "tests/support/scripted_feed_server.hpp"
#include "tests/weather/feed_exchange_fixture.hpp"

#include <QDir>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace skyfeed;

namespace {

// Holds the standard feed document. Most cases serve it unchanged and compare the saved file with
// it.
const std::string feed = feed_document();

// Returns only the status line and a Content-Length header. This lets tests send the body
// separately, or send less of it than announced.
std::string header_with_length(const std::string& status, std::size_t length) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
}

std::string with_length(const std::string& status, const std::string& body) {
    return header_with_length(status, body.size()) + body;
}

// Frames one chunk with its size in hex. For example, 500 bytes become "1f4", a CRLF, the data and
// a CRLF. The caller appends the zero-size final chunk.
std::string chunk(const std::string& data) {
    char size[16];
    std::snprintf(size, sizeof size, "%zx", data.size());
    return size + ("\r\n" + data + "\r\n");
}

// Turns every LF into CRLF. A CRLF that is already present becomes CR CR LF.
std::string with_crlf_line_ends(const std::string& text) {
    std::string converted;
    for (const char c : text) {
        converted += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return converted;
}

// The length of 6 is required because the text holds a NUL. Built from the literal alone, it would
// stop after "a".
const std::string not_a_document("a\0b\xff\r\n", 6);
const std::string error_page = "<html><body>Not Found</body></html>";
const std::string ok_chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
// Puts a UTF-8 byte order mark in front of the feed and gives it CRLF line ends.
// BytesKeptAsTheyCame checks that the file stores both unchanged.
const std::string bom_crlf_feed = "\xEF\xBB\xBF" + with_crlf_line_ends(feed);

// How an exchange ends for the window.
enum class ending {
    shown,     // saved, shown, "Déconnecté du site " and the host
    failed,    // saved, the refresh fails: the texts stay as the exchange left them
    no_answer, // nothing saved or shown: "Aucune réponse exploitable de " the host
};

// One row of the table. Its statuses are the progress texts up to the ending. A saved value of
// nullopt means the test expects earlier_file.
struct answer_case {
    const char* name;
    scripted_answer script;
    std::vector<std::string> statuses; // before the ending's own text
    ending end;
    std::optional<std::string> saved; // none: the file stays as it was
};

// Lets gtest print a parameter as its name instead of dumping the whole script with its raw bytes.
void PrintTo(const answer_case& c, std::ostream* out) { *out << c.name; }

// The decimal size of the feed, as it appears in a progress status such as n + "...".
const std::string n = std::to_string(feed.size());

// Each "N..." status is the number of body bytes that arrived in one block. A header block sent
// alone gives "0...". Chunk framing is not counted, so Chunked shows 500 and then the rest. An
// answer ended only by the close has no "Fini.". CutShort announces the whole feed but closes
// after 300 bytes, so it saves those 300 bytes and the refresh fails. A 64 KB header line still
// passes.
const answer_case answer_cases[] = {
    {"LengthInOneBlock",
     {{with_length("200 OK", feed)}},
     {"Réponse: 200 OK", n + "...", "Fini."},
     ending::shown,
     feed},
    {"SeveralBlocksEachSizeShown",
     {{header_with_length("200 OK", feed.size()), feed.substr(0, 100), feed.substr(100, 600),
       feed.substr(700)}},
     {"Réponse: 200 OK", "0...", "100...", "600...", std::to_string(feed.size() - 700) + "...",
      "Fini."},
     ending::shown,
     feed},
    {"Chunked",
     {{ok_chunked + chunk(feed.substr(0, 500)), chunk(feed.substr(500)) + "0\r\n\r\n"}},
     {"Réponse: 200 OK", "500...", std::to_string(feed.size() - 500) + "...", "Fini."},
     ending::shown,
     feed},
    {"EndedByClose",
     {{"HTTP/1.1 200 OK\r\n\r\n" + feed}, true},
     {"Réponse: 200 OK", n + "..."},
     ending::shown,
     feed},
    {"BytesKeptAsTheyCame",
     {{with_length("200 OK", bom_crlf_feed)}},
     {"Réponse: 200 OK", std::to_string(bom_crlf_feed.size()) + "...", "Fini."},
     ending::shown,
     bom_crlf_feed},
    {"ReasonShownAsReceived",
     {{with_length("200 Tr\xc3\xa8s  bien", feed)}},
     {"Réponse: 200 Tr\xc3\xa8s  bien", n + "...", "Fini."},
     ending::shown,
     feed},
    {"NoDocument",
     {{with_length("200 OK", not_a_document)}},
     {"Réponse: 200 OK", "6...", "Fini."},
     ending::failed,
     not_a_document},
    {"EmptyBody",
     {{with_length("200 OK", "")}},
     {"Réponse: 200 OK", "0...", "Fini."},
     ending::failed,
     ""},
    {"ErrorPage",
     {{with_length("404 Not Found", error_page)}},
     {"Réponse: 404 Not Found", std::to_string(error_page.size()) + "...", "Fini."},
     ending::failed,
     error_page},
    {"CutShort",
     {{header_with_length("200 OK", feed.size()) + feed.substr(0, 300)}, true},
     {"Réponse: 200 OK", "300..."},
     ending::failed,
     feed.substr(0, 300)},
    {"ClosedWithoutAnswer", {{}, true}, {}, ending::no_answer, std::nullopt},
    {"ClosedInTheHeaderBlock",
     {{"HTTP/1.1 200 OK\r\nContent-"}, true},
     {},
     ending::no_answer,
     std::nullopt},
    {"UnreadableStatusLine", {{"garbage\r\n\r\n"}}, {}, ending::no_answer, std::nullopt},
    {"VersionAboveOneOne",
     {{"HTTP/1.2 200 OK\r\nContent-Length: " + n + "\r\n\r\n" + feed}},
     {},
     ending::no_answer,
     std::nullopt},
    {"ForeignTransferCoding",
     {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n" + feed}},
     {"Réponse: 200 OK"},
     ending::no_answer,
     std::nullopt},
    {"EmptyTransferCoding",
     {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: \r\n\r\n" + chunk(feed) + "0\r\n\r\n"}, true},
     {"Réponse: 200 OK"},
     ending::no_answer,
     std::nullopt},
    {"HeaderBlockOfManyKilobytes",
     {{"HTTP/1.1 200 OK\r\nX-Padding: " + std::string(64 * 1024, 'p') + "\r\nContent-Length: " + n +
       "\r\n\r\n" + feed}},
     {"Réponse: 200 OK", n + "...", "Fini."},
     ending::shown,
     feed},
};

class FeedExchange : public feed_exchange_fixture {};

// Combines the fixture with an answer_case parameter, so each table row runs as its own test.
class Answers : public feed_exchange_fixture, public testing::WithParamInterface<answer_case> {};

INSTANTIATE_TEST_SUITE_P(FeedExchange, Answers, testing::ValuesIn(answer_cases),
                         [](const testing::TestParamInfo<answer_case>& info) {
                             return info.param.name;
                         });

TEST_P(Answers, ShowTheirProgressAndEndAsTheyShould) {
    const answer_case& c = GetParam();
    scripted_feed_server server(c.script, progress());
    aim_at(server.port());
    after_an_earlier_exchange();

    window->REQUEST("FRXX0076");
    std::vector<std::string> expected = c.statuses;
    // For ending::failed, nothing is added. The statuses stay as the exchange left them and end
    // with the reader's report.
    if (c.end == ending::shown) {
        expected.push_back(disconnected());
    } else if (c.end == ending::no_answer) {
        expected.push_back(no_answer());
    }
    settle_on(expected);

    EXPECT_EQ(statuses, expected);
    EXPECT_EQ(saved_file(), c.saved.value_or(earlier_file));
    // Only a shown ending changes the place. Failed and no-answer endings keep the earlier one.
    EXPECT_EQ(place_shown(), c.end == ending::shown ? shown_place : earlier_place);
    // Only a failed refresh reports. No-answer endings report nothing.
    EXPECT_EQ(reported.size(), c.end == ending::failed ? 1u : 0u);
    EXPECT_TRUE(wait_for([&] { return server.all_closed(); })) << "a connection was left open";
}

// However far it came, an answer beyond the size limit is no answer: the file and the display
// keep the previous one.
TEST_F(FeedExchange, AnAnswerBeyondTheSizeLimitLeavesTheFileAndTheDisplay) {
    // Sized to exceed platform::http_body_limit by exactly the feed's size, whichever framing
    // carries it.
    const std::string large = feed + std::string(platform::http_body_limit, ' ');
    // The same oversized body is sent three ways: with Content-Length, as two chunks split at
    // 100,000 bytes, and as a body ended by the close.
    const scripted_answer answers[] = {
        {{header_with_length("200 OK", large.size()) + large}},
        {{ok_chunked + chunk(large.substr(0, 100000)), chunk(large.substr(100000)) + "0\r\n\r\n"}},
        {{"HTTP/1.1 200 OK\r\n\r\n" + large.substr(0, 100000), large.substr(100000)}, true},
    };
    for (const scripted_answer& answer : answers) {
        scripted_feed_server server(answer, progress());
        server.set_patience(0);
        aim_at(server.port());
        after_an_earlier_exchange();
        window->REQUEST("FRXX0076");
        // Waits only for the no-answer status, since the number of progress statuses before it
        // depends on how the bytes arrive.
        ASSERT_TRUE(wait_for([&] { return !statuses.empty() && statuses.back() == no_answer(); }));
        EXPECT_EQ(statuses.front(), "Réponse: 200 OK");
        EXPECT_EQ(saved_file(), earlier_file);
        EXPECT_EQ(place_shown(), earlier_place);
        EXPECT_TRUE(reported.empty());
        EXPECT_TRUE(wait_for([&] { return server.all_closed(); })) << "a connection was left open";
    }
}

// in_path is how code must appear in the request line's path.
struct code_case {
    const char* name;
    std::string code;
    std::string in_path;
};

TEST_F(FeedExchange, RequestsOnePlaceWithExactlyTheseBytes) {
    // Only blanks are escaped, each as %20. Reserved characters, non-ASCII bytes and the empty
    // code are all sent exactly as given.
    const code_case cases[] = {
        {"eight letters and digits", "FRXX0076", "FRXX0076"},
        {"empty", "", ""},
        {"blanks, none trimmed", " A B ", "%20A%20B%20"},
        {"reserved characters", "a&b?c#d/e", "a&b?c#d/e"},
        {"non-ASCII bytes", "Besan\xc3\xa7on\xe9", "Besan\xc3\xa7on\xe9"},
    };
    for (const code_case& c : cases) {
        SCOPED_TRACE(c.name);
        scripted_feed_server server({{with_length("200 OK", feed)}}, progress());
        aim_at(server.port());
        forget_statuses();
        window->REQUEST(c.code);
        settle_on({"Réponse: 200 OK", n + "...", "Fini.", disconnected()});
        // Expects exactly one request per server: the path, the fixed query, HTTP/1.1 and a Host
        // line naming feed_host, with nothing else.
        EXPECT_EQ(server.requests(),
                  std::vector<std::string>{
                      "GET /weather/local/" + c.in_path +
                      "?r&cc=*&unit=m&dayf=9&prod=xoap&par=0123456789&key=0123456789abcdef "
                      "HTTP/1.1\r\nHost: " +
                      feed_host + "\r\n\r\n"});
    }
}

TEST_F(FeedExchange, AConnectionThatCannotBeOpenedChangesNothingButTheStatus) {
    // A refused local port and an unresolvable .invalid name both give the same single status.
    // Neither one touches the file or the display.
    for (const std::string& host :
         {"127.0.0.1:" + std::to_string(closed_port()), std::string("no-such-host.invalid")}) {
        SCOPED_TRACE(host);
        aim_at(host);
        after_an_earlier_exchange();
        window->REQUEST("FRXX0076");
        const std::vector<std::string> expected{"Error on connect: connection refused Erreur..."};
        settle_on(expected);
        EXPECT_EQ(statuses, expected);
        EXPECT_EQ(saved_file(), earlier_file);
        EXPECT_EQ(place_shown(), earlier_place);
        EXPECT_TRUE(reported.empty());
    }
}

// As after a read failure before any body: the client raises OnError, then OnDisconnect.
TEST_F(FeedExchange, AnErrorBeforeAnyBodyStaysShownWhenTheExchangeEnds) {
    aim_at(closed_port());
    after_an_earlier_exchange();
    window->REQUEST("FRXX0076");
    const std::vector<std::string> expected{"Error on connect: connection refused Erreur..."};
    settle_on(expected);
    // Delivers the disconnect that follows a read error by hand. The error status must not be
    // overwritten by the disconnected text.
    window->HTTPClientDisconnect(nullptr);
    EXPECT_EQ(statuses, expected);
    EXPECT_EQ(saved_file(), earlier_file);
    EXPECT_EQ(place_shown(), earlier_place);
}

TEST_F(FeedExchange, WithoutValidSettingsARequestSendsNothingAndSaysWhy) {
    // With flux.ini removed, hold_feed_settings must return a problem. The request then stops
    // before any URI is set.
    remove("flux.ini");
    ASSERT_NE(hold_feed_settings(folder()), "");
    window->REQUEST("FRXX0076");
    // Lets any queued events run, so a status produced later would still show up in the check.
    QTest::qWait(50);
    EXPECT_EQ(statuses, std::vector<std::string>{settings_problem() + " Erreur..."});
    EXPECT_NE(statuses.front().find(folder() + "/flux.ini"), std::string::npos);
    EXPECT_EQ(window->HTTPClient->URI, "");
}

TEST_F(FeedExchange, ASecondRequestLeavesNothingOfTheFirst) {
    // The first answer announces 20 bytes but sends 10, then the other 10 after the patience
    // delay. The second request arrives within that gap.
    scripted_feed_server server(
        {{"HTTP/1.1 200 First\r\nContent-Length: 20\r\n\r\nfirst-part", "first-rest"}}, progress());
    server.set_patience(100);
    aim_at(server.port());
    window->REQUEST("FRXX0076");
    // Two statuses means "Réponse: 200 First" and "10..." have arrived, so the first exchange is
    // half done.
    ASSERT_TRUE(wait_for([&] { return statuses.size() == 2; }));
    server.set_answer({{with_length("200 Second", feed)}});
    window->REQUEST("FRXX0055");
    const std::vector<std::string> expected{
        "Réponse: 200 First", "10...", "Réponse: 200 Second", n + "...", "Fini.", disconnected()};
    settle_on(expected);
    QTest::qWait(200); // the first server's last block is due meanwhile
    EXPECT_EQ(statuses, expected);
    EXPECT_EQ(saved_file(), feed);
    // The memo must hold only the second body. None of first-part or first-rest may remain.
    EXPECT_EQ(MEMOHTML->text(), feed);
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_TRUE(wait_for([&] { return server.all_closed(); })) << "a connection was left open";
}

TEST_F(FeedExchange, TheSamePlaceRequestedTwiceIsAskedForTwice) {
    // The second request must reach the server as the same bytes, never served from the first
    // answer.
    scripted_feed_server server({{with_length("200 OK", feed)}}, progress());
    aim_at(server.port());
    const std::vector<std::string> one{"Réponse: 200 OK", n + "...", "Fini.", disconnected()};
    window->REQUEST("FRXX0076");
    settle_on(one);
    window->REQUEST("FRXX0076");
    std::vector<std::string> two = one;
    two.insert(two.end(), one.begin(), one.end());
    settle_on(two);
    EXPECT_EQ(statuses, two);
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[0], server.requests()[1]);
}

TEST_F(FeedExchange, AnAnswerThatCannotBeSavedIsReportedAndNotShown) {
    scripted_feed_server server({{with_length("200 OK", feed)}}, progress());
    aim_at(server.port());
    after_an_earlier_exchange();
    remove("weather.xml");
    // A directory named weather.xml makes the save fail with "Is a directory". That failure must
    // be reported, and the place must stay as it was.
    ASSERT_TRUE(QDir(QString::fromStdString(folder())).mkdir("weather.xml"));

    window->REQUEST("FRXX0076");
    const std::vector<std::string> expected{"Réponse: 200 OK", n + "...", "Fini."};
    settle_on(expected);
    EXPECT_EQ(statuses, expected);
    EXPECT_EQ(reported, std::vector<std::string>{"Unable to create file \"" + folder() +
                                                 "/weather.xml\": Is a directory"});
    EXPECT_EQ(place_shown(), earlier_place);

    // The window is served again once the file can be written.
    ASSERT_TRUE(QDir(QString::fromStdString(folder())).rmdir("weather.xml"));
    reported.clear();
    forget_statuses();
    window->REQUEST("FRXX0076");
    settle_on({"Réponse: 200 OK", n + "...", "Fini.", disconnected()});
    EXPECT_EQ(saved_file(), feed);
    EXPECT_EQ(place_shown(), shown_place);
    EXPECT_TRUE(reported.empty());
}

// The memo is the body so far after every block, its caret at the end, whatever the bytes; the
// first block of the next exchange replaces what the last one left.
TEST_F(FeedExchange, TheMemoHoldsTheBodySoFarAfterEveryBlock) {
    using memo_state = std::pair<std::string, std::size_t>; // text, caret
    std::vector<memo_state> seen;
    // Records the memo's text and caret each time a progress status ending in "..." appears. The
    // test's expectations below are compared with these records.
    QObject::connect(window->BarStatus, &QStatusBar::messageChanged, [&](const QString& text) {
        if (text.endsWith("...")) {
            seen.emplace_back(MEMOHTML->text(), MEMOHTML->caret());
        }
    });
    // The header block comes alone, which makes an empty first block; then blocks each of its
    // own size, so that each shows.
    const std::string blocks[] = {std::string("<\0a", 3), "\xff\r\n\r", "b", "\xef\xbb"};
    scripted_answer chunked{{ok_chunked}};
    // The header block sent alone gives an empty body, so the first record is an empty memo with
    // the caret at 0.
    std::vector<memo_state> expected{{"", 0}};
    std::string body;
    for (const std::string& block : blocks) {
        chunked.blocks.push_back(chunk(block));
        body += block;
        expected.emplace_back(body, body.size());
    }
    // Ends the body inside the last block, so no extra empty block adds a record.
    chunked.blocks.back() += "0\r\n\r\n";
    // The second exchange's single block replaces the memo with "xy" instead of appending to it.
    expected.emplace_back("xy", 2);
    after_an_earlier_exchange();
    for (const scripted_answer& answer :
         {chunked, scripted_answer{{with_length("200 OK", "xy")}}}) {
        scripted_feed_server server(answer, progress());
        aim_at(server.port());
        forget_statuses();
        window->REQUEST("FRXX0076");
        ASSERT_TRUE(wait_for([&] { return !statuses.empty() && statuses.back() == "Fini."; }));
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(saved_file(), "xy");
}

TEST_F(FeedExchange, AProgramFolderNamedInLatin1IsReadAndWritten) {
    scripted_feed_server server({{with_length("200 OK", feed)}}, progress());
    aim_at(server.port());
    const latin1_folder program;
    // Copies the fixture's folder, settings included, into the Latin-1-named folder. It then makes
    // that folder the program folder and loads the settings from it.
    std::filesystem::copy(folder(), program.path(), std::filesystem::copy_options::recursive);
    platform::set_program_folder(program.path());
    ASSERT_EQ(hold_feed_settings(program.path()), "");

    window->REQUEST("FRXX0076");
    settle_on({"Réponse: 200 OK", n + "...", "Fini.", disconnected()});
    // Reads the written file through latin1_folder, so the check does not depend on how the window
    // encodes the path.
    EXPECT_EQ(program.contents("weather.xml"), feed);
    // The refresh read it back, with the dictionary and the icon beside it.
    EXPECT_EQ(place_shown(), shown_place);
    EXPECT_TRUE(reported.empty()) << reported.front();
}

// APPENDTOMEMO adds a newline only when the memo is non-empty and does not already end in one. The
// caret then sits at the end of the text.
TEST_F(FeedExchange, AppendToMemoAddsALastLine) {
    const struct {
        std::string before, text, after;
    } cases[] = {
        {"", "a", "a"},
        {"x", "a", "x\na"},
        {"x\n", "a", "x\na"},
    };
    for (const auto& [before, text, after] : cases) {
        MEMOHTML->set_text(before);
        window->APPENDTOMEMO(MEMOHTML, text);
        EXPECT_EQ(MEMOHTML->text(), after);
        EXPECT_EQ(MEMOHTML->caret(), after.size());
    }
}

} // namespace
