/*
 * Builds the raw HTTP reply for one request. requested_code takes the location code out of the
 * target, and answer_to checks the path before the method. answer frames a body with the status
 * line, extra headers, Content-Type, Content-Length and Connection. page gives the small HTML body
 * used for error statuses.
 */
#include "tools/sample_feed_answer.hpp"

#include "tools/sample_feed_document.hpp"

namespace sample_feed {

namespace {

// more_headers is pasted straight before Content-Type, so it must be empty or whole header lines,
// each ending in CRLF.
QByteArray answer(const char* status, const char* type, const QByteArray& body,
                  const char* more_headers = "") {
    return QByteArray("HTTP/1.1 ") + status + "\r\n" + more_headers + "Content-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray page(const char* status, const char* more_headers = "") {
    return answer(status, "text/html; charset=utf-8",
                  QByteArray("<html><body><h1>") + status + "</h1></body></html>\n", more_headers);
}

} // namespace

std::optional<std::string_view> requested_code(std::string_view target) {
    constexpr std::string_view feed_path = "/weather/local/";
    if (!target.starts_with(feed_path)) {
        return std::nullopt;
    }
    target.remove_prefix(feed_path.size());
    // Drops any query: "/weather/local/FRXX0076?x=1" gives "FRXX0076"; "/weather/local/" alone
    // gives an empty code, which still counts as a feed request.
    return target.substr(0, target.find('?'));
}

QByteArray answer_to(std::string_view method, std::string_view target, QDate day) {
    const std::optional<std::string_view> code = requested_code(target);
    if (!code) {
        return page("404 Not Found");
    }
    // The path is checked first, so a POST to an unknown path gets 404, not 405.
    if (method != "GET") {
        return page("405 Method Not Allowed", "Allow: GET\r\n");
    }
    return answer("200 OK", "text/xml; charset=utf-8",
                  feed_document(QByteArrayView(code->data(), qsizetype(code->size())), day));
}

QByteArray bad_request_answer() { return page("400 Bad Request"); }

} // namespace sample_feed
