/*
 * Drives TLHTTPClientComponent against scripted_feed_server on the loopback address and checks,
 * through recorder's event log, the exact sequence of handler calls it raises. Table-driven suites
 * cover framing by length, chunks and close, refusals of malformed or oversized answers, and what
 * happens when a handler requests again, disconnects or throws. Other tests check the request
 * bytes sent, failures to connect, the limits on bodies and chunk framing, and that a new
 * SendRequest silences the exchange it replaces. Waiting is done by running the Qt event loop,
 * which is what lets client and server make progress in this one thread.
 */
#include "platform/core/exception_guard.hpp"
#include "platform/lcl/http_client.hpp"
#include "tests/support/scripted_feed_server.hpp"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

using event_log = std::vector<std::string>;

// Runs the event loop until the condition holds; false when it never did.
bool wait_for(const std::function<bool()>& condition, int milliseconds = 5000) {
    // qWaitFor keeps dispatching events while it polls the condition, and returns false once the
    // time is up.
    return QTest::qWaitFor(condition, milliseconds);
}

// Writes down every event of the client as one line and lets a test act inside the handlers.
class recorder {
public:
    // Every handler captures this, so the recorder must stay alive for as long as the client may
    // raise events.
    explicit recorder(TLHTTPClientComponent& client) {
        client.OnProcessHeaders = [this](TLHTTPClientSocket* socket) {
            // A 404 answer, for example, is written down as "headers 404 Not Found".
            note("headers " + std::to_string(socket->StatusCode()) + " " + socket->ReasonPhrase(),
                 socket);
        };
        client.OnInput = [this](TLHTTPClientSocket* socket, const char* buffer, std::int32_t size) {
            note("input[" + std::string(buffer, static_cast<std::size_t>(size)) + "]", socket);
            // Returning less than size leaves the rest with the client;
            // HandsBytesNotTakenOverAgainWithTheNextBlock shows those bytes offered again ahead of
            // the next block.
            return std::min(size, take_at_most);
        };
        client.OnDoneInput = [this](TLHTTPClientSocket* socket) {
            // Disconnect runs before "done" is noted, yet the expected logs show "done" before
            // "disconnect": a disconnect asked for inside a handler is raised only after that
            // handler returns.
            if (disconnect_on_done) {
                socket->Disconnect();
            }
            note("done", socket);
        };
        client.OnDisconnect = [this](TLSocket* socket) {
            // Answers the client refuses appear as "disconnect (refused)", with no error event
            // before them.
            note(socket->AnswerRefused() ? "disconnect (refused)" : "disconnect", socket);
        };
        client.OnError = [this](const std::string& message, TLSocket* socket) {
            note("error " + message, socket);
        };
    }

    event_log events;
    bool disconnect_on_done = true; // as the weather window does
    std::int32_t take_at_most = std::numeric_limits<std::int32_t>::max();
    // Runs inside the handler, after its event has been written down.
    std::function<void(std::string event, TLSocket* socket)> then;

    // Given to the server as its measure of how far the client has got; here, the number of events
    // written down.
    std::function<std::size_t()> progress() const {
        return [this] {
            return events.size();
        };
    }

    // Waits for the expected events, then a little longer so that stray ones show too.
    void settle_on(const event_log& expected) {
        // On timeout the extra wait is skipped; the caller's EXPECT_EQ then reports the
        // difference.
        if (wait_for([&] { return events == expected; })) {
            QTest::qWait(50);
        }
    }

private:
    void note(std::string event, TLSocket* socket) {
        events.push_back(event);
        if (then) {
            // The event is already in events when then runs, so then may inspect or extend the
            // log.
            then(std::move(event), socket);
        }
    }
};

using answer = scripted_answer;
using feed_server = scripted_feed_server;

void aim(TLHTTPClientComponent& client, std::uint16_t port) {
    client.Host = "127.0.0.1";
    client.URI = "/weather/local/FRXX0076?r";
    client.Port = port;
}

struct answer_case {
    const char* name;
    answer script;
    event_log expected;
};

// ok_length_5.substr(17) drops the 17-byte status line "HTTP/1.1 200 OK\r\n", leaving
// "Content-Length: 5\r\n\r\n" to follow extra header lines; substr(15) keeps the \r\n that ends a
// status line, for the long reason phrase.
const std::string ok_length_5 = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n";
const std::string ok_chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";

// Each script lists the blocks the server sends in order; cases whose names say the server closes
// set the script's second field, and the reset cases set its third. An "input[]" event appears
// when the header block arrives with no body bytes in the same block: LengthInSeveralBlocks has
// it, LengthWithTheHeaders does not.
const answer_case answer_cases[] = {
    {"LengthInSeveralBlocks",
     {{"HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n", "hello", " world"}},
     {"headers 200 OK", "input[]", "input[hello]", "input[ world]", "done", "disconnect"}},
    {"LengthWithTheHeaders",
     {{ok_length_5 + "hello"}},
     {"headers 200 OK", "input[hello]", "done", "disconnect"}},
    {"HeaderBlockInTwoBlocks",
     {{"HTTP/1.1 200 OK\r\nContent-Le", "ngth: 2\r\n\r\nok"}},
     {"headers 200 OK", "input[ok]", "done", "disconnect"}},
    {"BodyBytesKeptAsTheyCame",
     {{"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n" + std::string("a\0b\r\n\xef\xbb\xbf", 8)}},
     {"headers 200 OK", "input[" + std::string("a\0b\r\n\xef\xbb\xbf", 8) + "]", "done",
      "disconnect"}},
    {"Chunked",
     {{ok_chunked + "5\r\nhello\r\n", "3\r\nabc\r\n2\r\nd", "e\r\n0\r\n\r\n"}},
     {"headers 200 OK", "input[hello]", "input[abcd]", "input[e]", "done", "disconnect"}},
    {"ChunkedStartingLater",
     {{ok_chunked, "2\r\nok\r\n0\r\n\r\n"}},
     {"headers 200 OK", "input[]", "input[ok]", "done", "disconnect"}},
    {"ChunkedEmpty",
     {{ok_chunked + "0\r\n\r\n"}},
     {"headers 200 OK", "input[]", "done", "disconnect"}},
    {"EmptyBody",
     {{"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}},
     {"headers 200 OK", "input[]", "done", "disconnect"}},
    {"NoContent",
     {{"HTTP/1.1 204 No Content\r\n\r\n"}},
     {"headers 204 No Content", "input[]", "done", "disconnect"}},
    {"ErrorPage",
     {{"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone"}},
     {"headers 404 Not Found", "input[gone]", "done", "disconnect"}},
    {"ReasonAsReceived",
     {{"HTTP/1.1 200 Tr\xc3\xa8s  bien\r\nContent-Length: 0\r\n\r\n"}},
     {"headers 200 Tr\xc3\xa8s  bien", "input[]", "done", "disconnect"}},
    {"WhatFollowsTheAnswerIsNotRead",
     {{ok_length_5 + "helloEXTRA"}},
     {"headers 200 OK", "input[hello]", "done", "disconnect"}},
    {"EndedByClose",
     {{"HTTP/1.1 200 OK\r\n\r\n", "hello"}, true},
     {"headers 200 OK", "input[]", "input[hello]", "disconnect"}},
    {"EndedByCloseOldVersion",
     {{"HTTP/1.0 200 OK\r\n\r\nhello"}, true},
     {"headers 200 OK", "input[hello]", "disconnect"}},
    {"EndedByReset",
     {{"HTTP/1.1 200 OK\r\n\r\n", "hello"}, false, true},
     {"headers 200 OK", "input[]", "input[hello]", "error Connection reset by peer", "disconnect"}},
    {"ResetBeforeTheBodyEnds",
     {{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello"}, false, true},
     {"headers 200 OK", "input[hello]", "error Connection reset by peer", "disconnect"}},
    {"ResetInTheHeaderBlock",
     {{"HTTP/1.1 200 OK\r\nContent-"}, false, true},
     {"error Connection reset by peer", "disconnect"}},
    {"ClosedWithoutAnswer", {{}, true}, {"disconnect"}},
    {"ClosedBeforeTheHeaderBlockEnds", {{"HTTP/1.1 200 OK\r\nContent-"}, true}, {"disconnect"}},
    {"ClosedBeforeTheBodyEnds",
     {{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello"}, true},
     {"headers 200 OK", "input[hello]", "disconnect"}},
    {"ClosedInsideAChunk",
     {{ok_chunked + "a\r\nhello"}, true},
     {"headers 200 OK", "input[hello]", "disconnect"}},
    {"UnreadableStatusLine", {{"garbage\r\n\r\n"}}, {"disconnect (refused)"}},
    {"VersionAboveOneOne",
     {{"HTTP/1.2 200 OK\r\nContent-Length: 0\r\n\r\n"}},
     {"disconnect (refused)"}},
    {"VersionTwo", {{"HTTP/2.0 200 OK\r\nContent-Length: 0\r\n\r\n"}}, {"disconnect (refused)"}},
    {"InterimStatus", {{"HTTP/1.1 100 Continue\r\n\r\n"}}, {"disconnect (refused)"}},
    {"UnreadableHeader", {{"HTTP/1.1 200 OK\r\nno colon here\r\n\r\n"}}, {"disconnect (refused)"}},
    {"ForeignTransferCoding",
     {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\nzzzz"}},
     {"headers 200 OK", "disconnect (refused)"}},
    {"ForeignCodingBeforeChunked",
     {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n4\r\nzzzz\r\n0\r\n\r\n"}},
     {"headers 200 OK", "disconnect (refused)"}},
    {"BrokenChunkFraming",
     {{ok_chunked + "5\r\nhelloXX\r\n"}},
     {"headers 200 OK", "input[hello]", "disconnect (refused)"}},
    {"LongHeaderLine",
     {{"HTTP/1.1 200 OK\r\nX-Long: " + std::string(100000, 'x') + "\r\n" + ok_length_5.substr(17) +
       "hello"}},
     {"headers 200 OK", "input[hello]", "done", "disconnect"}},
    {"ThousandHeaders",
     {{"HTTP/1.1 200 OK\r\n" +
       [] {
           std::string fields;
           // Builds 1000 short header lines, X-Field-0 to X-Field-999, ahead of the length header,
           // all within the header limit.
           for (int i = 0; i < 1000; ++i) {
               fields += "X-Field-" + std::to_string(i) + ": value\r\n";
           }
           return fields;
       }() +
       ok_length_5.substr(17) + "hello"}},
     {"headers 200 OK", "input[hello]", "done", "disconnect"}},
    {"LongReasonPhrase",
     {{"HTTP/1.1 200 " + std::string(20000, 'r') + ok_length_5.substr(15) + "hello"}},
     {"headers 200 " + std::string(20000, 'r'), "input[hello]", "done", "disconnect"}},
    {"HeaderBlockBeyondTheLimit",
     {{"HTTP/1.1 200 OK\r\nX-Long: " + std::string(http_header_limit, 'x') + "\r\n" +
       ok_length_5.substr(17) + "hello"}},
     {"disconnect (refused)"}},
    {"EmptyTransferCoding",
     {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: \r\n\r\n5\r\nhello\r\n0\r\n\r\n"}, true},
     {"headers 200 OK", "disconnect (refused)"}},
    {"UnknownTransferCoding",
     {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: x-unknown\r\n\r\nhello"}, true},
     {"headers 200 OK", "disconnect (refused)"}},
    {"UnreadableTransferCoding",
     {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: \"chunked\"\r\n\r\n5\r\nhello\r\n0\r\n\r\n"}, true},
     {"headers 200 OK", "disconnect (refused)"}},
    {"ChunkedTwice",
     {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked, chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"},
      true},
     {"headers 200 OK", "disconnect (refused)"}},
    {"LengthBeyondTheBodyLimit",
     {{"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(http_body_limit + 1) +
       "\r\n\r\nhello"}},
     {"headers 200 OK", "disconnect (refused)"}},
};

// Failures name the case rather than dump its bytes.
template <typename Case> std::string case_name(const testing::TestParamInfo<Case>& info) {
    // The case's name becomes the suffix of the test name, so names hold only letters.
    return info.param.name;
}

// GoogleTest uses this overload to print a parameter, so failures show the name instead of scripts
// that can hold megabytes.
void PrintTo(const answer_case& c, std::ostream* out) { *out << c.name; }

class Answers : public testing::TestWithParam<answer_case> {};

INSTANTIATE_TEST_SUITE_P(HttpClient, Answers, testing::ValuesIn(answer_cases),
                         case_name<answer_case>);

TEST_P(Answers, RaiseTheirEventsInOrder) {
    TLHTTPClientComponent client;
    recorder log(client);
    // The server's progress measure is the event count, the same one settle_on waits on.
    feed_server server(GetParam().script, log.progress());
    aim(client, server.port());
    client.SendRequest();
    log.settle_on(GetParam().expected);
    EXPECT_EQ(log.events, GetParam().expected);
    // Checked after the events so that a refused or ended answer must still leave no connection
    // open.
    EXPECT_TRUE(wait_for([&] { return server.all_closed(); })) << "a connection was left open";
}

std::string chunked_body(const std::string& body) {
    std::string text;
    // Splits the body into chunks of at most 65536 bytes; 70000 bytes give a "10000" chunk of
    // 65536 bytes, a "1170" chunk of 4464 bytes, then the last chunk "0\r\n\r\n".
    for (std::size_t at = 0; at < body.size(); at += 65536) {
        const std::string data = body.substr(at, 65536);
        char size[16];
        std::snprintf(size, sizeof size, "%zx", data.size());
        // The parentheses make the right side a std::string first, so the char array can be joined
        // to it.
        text += size + ("\r\n" + data + "\r\n");
    }
    return text + "0\r\n\r\n";
}

// Up to the limit a body is taken whole, however it is framed; beyond it the answer is refused
// without a block beyond the limit.
TEST(HttpClient, TakesBodiesUpToTheLimitAndRefusesLarger) {
    const std::string at_limit(http_body_limit, 'b');
    const std::string beyond(http_body_limit + 1, 'b');
    const struct {
        const char* what;
        answer script;
        bool taken;
    } cases[] = {
        {"length at the limit",
         {{"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(at_limit.size()) + "\r\n\r\n" +
           at_limit}},
         true},
        {"chunked at the limit", {{ok_chunked + chunked_body(at_limit)}}, true},
        {"ended by close at the limit", {{"HTTP/1.1 200 OK\r\n\r\n" + at_limit}, true}, true},
        {"chunked beyond", {{ok_chunked + chunked_body(beyond)}, true}, false},
        {"ended by close beyond", {{"HTTP/1.1 200 OK\r\n\r\n" + beyond}, true}, false},
        {"ended by close, 40 MB",
         {{"HTTP/1.1 200 OK\r\n\r\n" + std::string(40 << 20, 'b')}, true},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TLHTTPClientComponent client;
        std::size_t received = 0;
        bool ended = false;
        bool refused = false;
        // Counts every body byte offered and takes all of them.
        client.OnInput = [&](TLHTTPClientSocket*, const char*, std::int32_t size) {
            received += static_cast<std::size_t>(size);
            return size;
        };
        client.OnDoneInput = [](TLHTTPClientSocket* socket) {
            socket->Disconnect();
        };
        client.OnDisconnect = [&](TLSocket* socket) {
            ended = true;
            refused = socket->AnswerRefused();
        };
        // Here the server's progress measure is the number of body bytes received rather than
        // events.
        feed_server server(c.script, [&] { return received; });
        server.set_patience(0);
        aim(client, server.port());
        client.SendRequest();
        // Megabytes through loopback take a while on a loaded machine under the sanitizers.
        ASSERT_TRUE(wait_for([&] { return ended; }, 60'000));
        // A refused case must still never have handed more than http_body_limit bytes to OnInput.
        EXPECT_EQ(refused, !c.taken);
        if (c.taken) {
            EXPECT_EQ(received, http_body_limit);
        } else {
            EXPECT_LE(received, http_body_limit);
        }
        EXPECT_TRUE(wait_for([&] { return server.all_closed(); })) << "a connection was left open";
    }
}

// A chunk-size line or a trailer is taken up to its limit, however it comes; one byte beyond, the
// answer is refused at once, whether the line or trailer would ever end or not.
TEST(HttpClient, RefusesChunkFramingBeyondItsLimitsEndedOrNot) {
    // The line is exactly http_chunk_line_limit bytes: "5;x=" is 4 bytes plus limit - 4 x's;
    // line_beyond adds one byte.
    const std::string line_at_limit = "5;x=" + std::string(http_chunk_line_limit - 4, 'x');
    const std::string line_beyond = line_at_limit + "x";
    // Same length as line_beyond but announcing the last chunk, to test the limit on the final
    // size line.
    const std::string last_line_beyond = "0" + line_beyond.substr(1);
    // "X: " (3) plus limit - 5 t's plus "\r\n" (2) makes exactly http_header_limit bytes;
    // trailer_beyond is one byte longer.
    const std::string trailer_at_limit = "X: " + std::string(http_header_limit - 5, 't') + "\r\n";
    const std::string trailer_beyond = "X: " + std::string(http_header_limit - 4, 't') + "\r\n";
    const std::string ok = ok_chunked + "2\r\nok\r\n";
    const event_log taken{"headers 200 OK", "input[]", "input[hello]", "done", "disconnect"};
    // "input[]" comes from the header block arriving without body bytes; nothing of the chunk
    // reaches OnInput.
    const event_log refused_at_once{"headers 200 OK", "input[]", "disconnect (refused)"};
    const event_log ok_taken{"headers 200 OK", "input[ok]", "done", "disconnect"};
    const event_log ok_then_refused{"headers 200 OK", "input[ok]", "disconnect (refused)"};
    const answer_case cases[] = {
        {"a line at the limit, its line end in two",
         {{ok_chunked + line_at_limit.substr(0, 2000), line_at_limit.substr(2000) + "\r",
           "\nhello\r\n0\r\n\r\n"}},
         taken},
        {"a line beyond that never ends", {{ok_chunked + line_beyond}}, refused_at_once},
        {"a line beyond that ends",
         {{ok_chunked + line_beyond + "\r\nhello\r\n0\r\n\r\n"}},
         refused_at_once},
        {"a later line at the limit",
         {{ok + line_at_limit + "\r\nhello\r\n0\r\n\r\n"}},
         {"headers 200 OK", "input[okhello]", "done", "disconnect"}},
        {"a later line beyond that never ends", {{ok + line_beyond}}, ok_then_refused},
        {"the last chunk's line beyond", {{ok + last_line_beyond + "\r\n\r\n"}}, ok_then_refused},
        {"a trailer at the limit, in pieces",
         {{ok + "0\r\n" + trailer_at_limit.substr(0, 1000), trailer_at_limit.substr(1000) + "\r",
           "\n"}},
         ok_taken},
        {"a trailer at the limit, whole", {{ok + "0\r\n" + trailer_at_limit + "\r\n"}}, ok_taken},
        {"a trailer beyond that never ends",
         {{ok + "0\r\nX: " + std::string(http_header_limit - 2, 't')}},
         ok_then_refused},
        {"a trailer beyond that ends", {{ok + "0\r\n" + trailer_beyond + "\r\n"}}, ok_then_refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TLHTTPClientComponent client;
        recorder log(client);
        feed_server server(c.script, log.progress());
        server.set_patience(50);
        aim(client, server.port());
        client.SendRequest();
        log.settle_on(c.expected);
        EXPECT_EQ(log.events, c.expected);
        EXPECT_TRUE(wait_for([&] { return server.all_closed(); })) << "a connection was left open";
    }
}

TEST(HttpClient, PutsExactlyTheRequestOnTheWire) {
    TLHTTPClientComponent client;
    recorder log(client);
    feed_server server({{"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}}, log.progress());
    aim(client, server.port());
    // Percent escapes, "*", raw non-ASCII bytes and the fragment are expected on the wire exactly
    // as given.
    client.URI = "/weather/local/A%20B?r&cc=*&x=\xc3\xa9#/";
    client.SendRequest();
    log.settle_on({"headers 200 OK", "input[]", "done", "disconnect"});
    // The port differs from 80, so the Host header names it.
    EXPECT_EQ(server.requests(),
              std::vector<std::string>{"GET /weather/local/A%20B?r&cc=*&x=\xc3\xa9#/ HTTP/1.1\r\n"
                                       "Host: 127.0.0.1:" +
                                       std::to_string(server.port()) + "\r\n\r\n"});
}

TEST(HttpClient, RequestTextNamesThePortOnlyWhenItIsNot80) {
    // Port 80 is left out of the Host header; any other port is appended after a colon.
    EXPECT_EQ(get_request_text("feed.example", "/w/X?r&k=1", 80),
              "GET /w/X?r&k=1 HTTP/1.1\r\nHost: feed.example\r\n\r\n");
    EXPECT_EQ(get_request_text("127.0.0.1", "/", 8080),
              "GET / HTTP/1.1\r\nHost: 127.0.0.1:8080\r\n\r\n");
}

TEST(HttpClient, RequestTextKeepsControlBytesOfTheUriOffTheHeaders) {
    // The 19-byte URI holds CR LF, a zero byte and DEL; each is percent-encoded, so the CR LF
    // cannot start an injected header line.
    EXPECT_EQ(get_request_text("h", std::string("/a\r\nX-Injected: 1\0\x7f", 19), 80),
              "GET /a%0D%0AX-Injected: 1%00%7F HTTP/1.1\r\nHost: h\r\n\r\n");
}

TEST(HttpClient, EveryFailureToConnectGivesTheSameMessageFromTheLoop) {
    struct target {
        std::string host;
        std::uint16_t port;
    };
    const std::uint16_t closed = closed_port();
    // A closed port, a name that cannot resolve, an empty host, a host with CR LF, and port 0 must
    // all end in the same error event.
    const target targets[] = {
        {"127.0.0.1", closed},
        {"no-such-host.invalid", 80},
        {"", 80},
        {"127.0.0.1\r\nX: y", closed},
        {"127.0.0.1", 0},
    };
    for (const auto& [host, port] : targets) {
        SCOPED_TRACE(host + ":" + std::to_string(port));
        TLHTTPClientComponent client;
        recorder log(client);
        client.Host = host;
        client.URI = "/";
        client.Port = port;
        client.SendRequest();
        // No handler may run inside SendRequest; every failure arrives from the event loop.
        EXPECT_TRUE(log.events.empty()) << "raised before SendRequest returned";
        log.settle_on({"error Error on connect: connection refused"});
        EXPECT_EQ(log.events, event_log{"error Error on connect: connection refused"});
    }
}

TEST(HttpClient, RaisesDisconnectAfterTheDoneHandlerReturnedInTheSameDispatch) {
    TLHTTPClientComponent client;
    recorder log(client);
    log.then = [&](std::string event, TLSocket*) {
        if (event == "done") {
            // Posted from the done handler; "disconnect" must be logged before it runs, so the
            // disconnect comes in the same dispatch as "done".
            QTimer::singleShot(0, [&] { log.events.push_back("next dispatch"); });
        }
    };
    feed_server server({{ok_length_5 + "hello"}}, log.progress());
    aim(client, server.port());
    client.SendRequest();
    const event_log expected{"headers 200 OK", "input[hello]", "done", "disconnect",
                             "next dispatch"};
    log.settle_on(expected);
    EXPECT_EQ(log.events, expected);
}

TEST(HttpClient, KeepsTheConnectionWhenTheDoneHandlerDoesNotClose) {
    TLHTTPClientComponent client;
    recorder log(client);
    log.disconnect_on_done = false;
    // The server sends "more" after the answer and then closes; those bytes never reach OnInput,
    // and only the server's close raises "disconnect".
    feed_server server({{ok_length_5 + "hello", "more"}, true}, log.progress());
    aim(client, server.port());
    client.SendRequest();
    const event_log expected{"headers 200 OK", "input[hello]", "done", "disconnect"};
    log.settle_on(expected);
    EXPECT_EQ(log.events, expected);
}

TEST(HttpClient, HandsBytesNotTakenOverAgainWithTheNextBlock) {
    TLHTTPClientComponent client;
    recorder log(client);
    log.take_at_most = 2;
    feed_server server({{ok_length_5, "hel", "lo"}}, log.progress());
    aim(client, server.port());
    client.SendRequest();
    // The first call is offered "hel" and takes "he"; the "l" left over is offered again with
    // "lo", giving "llo".
    const event_log expected{"headers 200 OK", "input[]", "input[hel]",
                             "input[llo]",     "done",    "disconnect"};
    log.settle_on(expected);
    EXPECT_EQ(log.events, expected);
}

TEST(HttpClient, DisconnectOutsideTheEventsRaisesDisconnectAtOnce) {
    TLHTTPClientComponent client;
    recorder log(client);
    TLSocket* socket = nullptr;
    log.then = [&](std::string, TLSocket* s) {
        socket = s;
    };
    feed_server server({{ok_length_5}}, log.progress());
    aim(client, server.port());
    client.SendRequest();
    // Two events are headers and the empty input; then holds the last socket handed to a handler.
    ASSERT_TRUE(wait_for([&] { return log.events.size() == 2; }));
    // Outside any handler, Disconnect raises "disconnect" before it returns.
    socket->Disconnect();
    EXPECT_EQ(log.events.back(), "disconnect");
    // A second Disconnect must raise nothing; settle_on's extra wait would show a second event.
    socket->Disconnect();
    const event_log expected{"headers 200 OK", "input[]", "disconnect"};
    log.settle_on(expected);
    EXPECT_EQ(log.events, expected);
    EXPECT_TRUE(wait_for([&] { return server.all_closed(); }));
}

// The body comes in two blocks so that a reaction at "input[hel]" happens mid-body.
const answer first_answer{{"HTTP/1.1 200 First\r\nContent-Length: 5\r\n\r\n", "hel", "lo"}};
const answer second_answer{{"HTTP/1.1 200 Second\r\nContent-Length: 2\r\n\r\nok"}};
const event_log second_events{"headers 200 Second", "input[ok]", "done", "disconnect"};

event_log joined(event_log first, const event_log& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

enum class reaction { request_again, disconnect, fail };

struct reaction_case {
    const char* name;
    const char* at;
    reaction what;
    // Throwing stops the first exchange's events at the throwing handler, with no "disconnect"
    // after it.
    event_log first_events; // what reaches the handlers of the first exchange
};

// In RequestInDoneAfterClosing the recorder has already disconnected on "done" before then runs.
const reaction_case reaction_cases[] = {
    {"RequestInHeaders", "headers 200 First", reaction::request_again, {"headers 200 First"}},
    {"RequestInInput",
     "input[hel]",
     reaction::request_again,
     {"headers 200 First", "input[]", "input[hel]"}},
    {"RequestInDoneAfterClosing",
     "done",
     reaction::request_again,
     {"headers 200 First", "input[]", "input[hel]", "input[lo]", "done"}},
    {"RequestInDisconnect",
     "disconnect",
     reaction::request_again,
     {"headers 200 First", "input[]", "input[hel]", "input[lo]", "done", "disconnect"}},
    {"DisconnectInHeaders",
     "headers 200 First",
     reaction::disconnect,
     {"headers 200 First", "disconnect"}},
    {"DisconnectInInput",
     "input[hel]",
     reaction::disconnect,
     {"headers 200 First", "input[]", "input[hel]", "disconnect"}},
    {"FailInHeaders", "headers 200 First", reaction::fail, {"headers 200 First"}},
    {"FailInInput", "input[hel]", reaction::fail, {"headers 200 First", "input[]", "input[hel]"}},
    {"FailInDone",
     "done",
     reaction::fail,
     {"headers 200 First", "input[]", "input[hel]", "input[lo]", "done"}},
    {"FailInDisconnect",
     "disconnect",
     reaction::fail,
     {"headers 200 First", "input[]", "input[hel]", "input[lo]", "done", "disconnect"}},
};

void PrintTo(const reaction_case& c, std::ostream* out) { *out << c.name; }

class HandlerReactions : public testing::TestWithParam<reaction_case> {};

INSTANTIATE_TEST_SUITE_P(HttpClient, HandlerReactions, testing::ValuesIn(reaction_cases),
                         case_name<reaction_case>);

// Whatever a handler does, the first exchange ends cleanly and the client serves the next one.
TEST_P(HandlerReactions, LeaveTheClientReadyForTheNextRequest) {
    const reaction_case& c = GetParam();
    std::vector<std::string> reported;
    // Collects what the client reports of exceptions thrown by handlers instead of letting them
    // escape the event loop.
    set_exception_reporter([&](const std::exception& error) { reported.push_back(error.what()); });

    TLHTTPClientComponent client;
    recorder log(client);
    feed_server first(first_answer, log.progress());
    feed_server second(second_answer, log.progress());
    bool reacted = false;
    log.then = [&](std::string event, TLSocket* socket) {
        // Reacts only once, at the named event of the first exchange; the second exchange's events
        // pass through.
        if (reacted || event != c.at) {
            return;
        }
        reacted = true;
        switch (c.what) {
        case reaction::request_again:
            client.Port = second.port();
            client.SendRequest();
            break;
        case reaction::disconnect:
            socket->Disconnect();
            break;
        case reaction::fail:
            throw std::runtime_error("handler failed");
        }
    };
    aim(client, first.port());
    client.SendRequest();
    // The other reactions leave the client idle, so the second request is sent from outside once
    // the first events have settled.
    if (c.what != reaction::request_again) {
        log.settle_on(c.first_events);
        client.Port = second.port();
        client.SendRequest();
    }
    const event_log expected = joined(c.first_events, second_events);
    log.settle_on(expected);
    // Cleared before the checks, so no later report can reach this test's vector after it is
    // destroyed.
    set_exception_reporter(nullptr);

    EXPECT_EQ(log.events, expected);
    EXPECT_EQ(reported, c.what == reaction::fail ? std::vector<std::string>{"handler failed"}
                                                 : std::vector<std::string>{});
    EXPECT_TRUE(wait_for([&] { return first.all_closed() && second.all_closed(); }))
        << "a connection was left open";
}

TEST(HttpClient, RequestAfterAFailedConnectionFromTheErrorHandler) {
    TLHTTPClientComponent client;
    recorder log(client);
    feed_server server(second_answer, log.progress());
    log.then = [&](std::string event, TLSocket*) {
        // SendRequest from inside the error handler of a failed connect must start a working
        // exchange.
        if (event.starts_with("error")) {
            client.Port = server.port();
            client.SendRequest();
        }
    };
    aim(client, closed_port());
    client.SendRequest();
    const event_log expected =
        joined({"error Error on connect: connection refused"}, second_events);
    log.settle_on(expected);
    EXPECT_EQ(log.events, expected);
}

struct supersede_case {
    const char* name;
    answer first;
    std::function<bool(const feed_server&, const event_log&)> ready;
    event_log first_events;
};

// WhileConnecting supersedes at once; WhileWaiting after the first server has the request;
// WhileReceiving after headers and the empty input event, with the body still owed.
const supersede_case supersede_cases[] = {
    {"WhileConnecting", {}, [](const feed_server&, const event_log&) { return true; }, {}},
    {"WhileWaiting",
     {},
     [](const feed_server& first, const event_log&) { return first.requests().size() == 1; },
     {}},
    {"WhileReceiving",
     {{"HTTP/1.1 200 First\r\nContent-Length: 5\r\n\r\n"}},
     [](const feed_server&, const event_log& events) { return events.size() == 2; },
     {"headers 200 First", "input[]"}},
};

void PrintTo(const supersede_case& c, std::ostream* out) { *out << c.name; }

class Supersede : public testing::TestWithParam<supersede_case> {};

INSTANTIATE_TEST_SUITE_P(HttpClient, Supersede, testing::ValuesIn(supersede_cases),
                         case_name<supersede_case>);

TEST_P(Supersede, NothingOfTheFirstExchangeReachesTheHandlersAfterTheSecondRequest) {
    const supersede_case& c = GetParam();
    TLHTTPClientComponent client;
    recorder log(client);
    feed_server first(c.first, log.progress());
    feed_server second(second_answer, log.progress());
    aim(client, first.port());
    client.SendRequest();
    // Both requests go out before the second server answers, and the first exchange must then
    // raise nothing more.
    ASSERT_TRUE(wait_for([&] { return c.ready(first, log.events); }));
    client.Port = second.port();
    client.SendRequest();
    const event_log expected = joined(c.first_events, second_events);
    log.settle_on(expected);
    EXPECT_EQ(log.events, expected);
    // The superseded connection must also be closed, not left waiting for its answer.
    EXPECT_TRUE(wait_for([&] { return first.all_closed(); })) << "the first connection stayed";
}

} // namespace
