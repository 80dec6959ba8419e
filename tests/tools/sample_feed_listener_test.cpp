/*
 * Runs a sample_feed::listener on a free loopback port and talks to it through a QTcpSocket. The
 * client writes a request whole or in pieces, then reads until the listener closes the connection,
 * and the bytes must equal the expected answer. After each piece but the last it checks that
 * nothing has come back, so an answer may only follow a complete header.
 */
#include "tests/support/qt_printers.hpp"
#include "tools/sample_feed_answer.hpp"
#include "tools/sample_feed_listener.hpp"

#include <QByteArrayList>
#include <QDate>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct exchange_case {
    const char* name;
    QByteArrayList pieces; // written one after the other
    QByteArray expected;
};

void PrintTo(const exchange_case& c, std::ostream* out) { *out << c.name; }

class SampleFeedListener : public ::testing::TestWithParam<exchange_case> {};

TEST_P(SampleFeedListener, AnswersOneRequestAConnectionOnceItsHeaderIsComplete) {
    sample_feed::listener listener;
    // Port 0 lets the system pick a free port, which port() then reports.
    ASSERT_TRUE(listener.listen(0)) << listener.error_string().toStdString();
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, listener.port());
    ASSERT_TRUE(client.waitForConnected(10000));

    const QByteArrayList& pieces = GetParam().pieces;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        client.write(pieces[i]);
        ASSERT_TRUE(client.waitForBytesWritten(10000));
        if (i + 1 < pieces.size()) {
            // The 50 ms wait runs the event loop, so an early answer would have time to arrive.
            QTest::qWait(50);
            EXPECT_EQ(client.bytesAvailable(), 0) << "answered before the header was complete";
        }
    }
    // The listener must close the connection itself; only then is the whole answer read and
    // compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.state() == QAbstractSocket::UnconnectedState; },
                                10000));
    EXPECT_EQ(client.readAll(), GetParam().expected);
}

// Each expected answer is the one for the path without its query, dated today.
const QByteArray feed_request = "GET /weather/local/FRXX0003?r&cc=*&unit=m HTTP/1.1\r\n"
                                "Host: 127.0.0.1:8080\r\n\r\n";

// The second request, sent in the same write, gets no answer of its own. Text that is not HTTP,
// and a header line of 20000 bytes, both get the bad-request answer.
INSTANTIATE_TEST_SUITE_P(
    Exchanges, SampleFeedListener,
    ::testing::Values(
        exchange_case{
            "WholeRequest",
            {feed_request},
            sample_feed::answer_to("GET", "/weather/local/FRXX0003", QDate::currentDate())},
        exchange_case{
            "RequestInPieces",
            {"GET /weather/lo", "cal/FRXX0003?r HTTP/1.1\r\nHo", "st: x\r\n\r\n"},
            sample_feed::answer_to("GET", "/weather/local/FRXX0003", QDate::currentDate())},
        exchange_case{
            "SecondRequestOnTheConnectionIgnored",
            {feed_request + "GET /other HTTP/1.1\r\nHost: x\r\n\r\n"},
            sample_feed::answer_to("GET", "/weather/local/FRXX0003", QDate::currentDate())},
        exchange_case{"NotHttp", {"hello\r\n\r\n"}, sample_feed::bad_request_answer()},
        exchange_case{"HeaderTooLong",
                      {"GET / HTTP/1.1\r\nX: " + QByteArray(20000, 'x') + "\r\n\r\n"},
                      sample_feed::bad_request_answer()}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
