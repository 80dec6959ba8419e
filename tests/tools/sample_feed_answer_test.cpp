/*
 * Checks the HTTP answer that sample_feed::answer_to builds for a method and a request target on a
 * fixed day. The answer is split at its first blank line into head lines and a body. The test then
 * checks the status line, a Content-Length equal to the body's size and a Connection: close
 * header. For feed paths it also checks that the body is the feed document for the case's code.
 */
#include "tests/support/qt_printers.hpp"
#include "tools/sample_feed_answer.hpp"
#include "tools/sample_feed_document.hpp"

#include <QByteArrayList>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

// One fixed day is given to both answer_to and feed_document, so the two bodies can be compared
// byte for byte.
const QDate day(2024, 4, 12);

struct answer_case {
    const char* name;
    const char* method;
    const char* target;
    const char* status_line;
    // Left empty for the 404 and 405 cases, whose bodies are not checked.
    std::optional<QByteArray> code; // the document it carries, if any
};

void PrintTo(const answer_case& c, std::ostream* out) { *out << c.name; }

class SampleFeedAnswer : public ::testing::TestWithParam<answer_case> {};

TEST_P(SampleFeedAnswer, FramesTheBodyForOneRequest) {
    const auto& c = GetParam();
    const QByteArray answer = sample_feed::answer_to(c.method, c.target, day);
    const qsizetype end_of_head = answer.indexOf("\r\n\r\n");
    ASSERT_GE(end_of_head, 0);
    QByteArrayList head;
    // Keeping two bytes past end_of_head keeps the last header line's CRLF, and only pieces ending
    // in '\r' are kept. For "S\r\nA\r\n\r\nbody", end_of_head is 4 and left(6) is "S\r\nA\r\n".
    // That splits into "S\r", "A\r" and "", so head becomes {"S", "A"} and the body is mid(8),
    // "body".
    for (const QByteArray& line : answer.left(end_of_head + 2).split('\n')) {
        if (line.endsWith('\r')) {
            head.append(line.chopped(1));
        }
    }
    const QByteArray body = answer.mid(end_of_head + 4);

    EXPECT_EQ(head.first(), c.status_line);
    EXPECT_THAT(head, ::testing::Contains("Content-Length: " + QByteArray::number(body.size())));
    EXPECT_THAT(head, ::testing::Contains(QByteArray("Connection: close")));
    // The code is taken as it stands in the target: the escaped case expects "A%20B/C", slash and
    // escape kept, and the empty case expects a document for an empty code.
    if (c.code) {
        EXPECT_EQ(body, sample_feed::feed_document(*c.code, day));
    }
}

// Each test is named after its case's name, which PrintTo also shows in failure messages.
INSTANTIATE_TEST_SUITE_P(
    Requests, SampleFeedAnswer,
    ::testing::Values(
        answer_case{"FeedRequest", "GET",
                    "/weather/local/FRXX0001?r&cc=*&unit=m&dayf=9&prod=xoap&par=0123456789&key="
                    "0123456789abcdef",
                    "HTTP/1.1 200 OK", "FRXX0001"},
        answer_case{"WithoutQuery", "GET", "/weather/local/FRXX0002", "HTTP/1.1 200 OK",
                    "FRXX0002"},
        answer_case{"EmptyCode", "GET", "/weather/local/?r&cc=*", "HTTP/1.1 200 OK", ""},
        answer_case{"CodeWithEscapedBlankAndSlash", "GET", "/weather/local/A%20B/C?r",
                    "HTTP/1.1 200 OK", "A%20B/C"},
        answer_case{"OtherPath", "GET", "/weather/locale/FRXX0001", "HTTP/1.1 404 Not Found",
                    std::nullopt},
        answer_case{"FeedPathWithoutCode", "GET", "/weather/local", "HTTP/1.1 404 Not Found",
                    std::nullopt},
        answer_case{"Root", "GET", "/", "HTTP/1.1 404 Not Found", std::nullopt},
        answer_case{"OtherMethod", "POST", "/weather/local/FRXX0001",
                    "HTTP/1.1 405 Method Not Allowed", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
