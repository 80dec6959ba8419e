#pragma once

// What the sample server sends back for one request: the feed document for
// GET /weather/local/CODE (any query after "?"), 404 for another path, 405 for another method,
// 400 for a request it cannot read. Every answer is HTTP/1.1 with Content-Length and
// Connection: close.

#include <QByteArray>
#include <QDate>
#include <optional>
#include <string_view>

namespace sample_feed {

// The location code that target asks for, or nothing when it names no feed document.
std::optional<std::string_view> requested_code(std::string_view target);

QByteArray answer_to(std::string_view method, std::string_view target, QDate day);

QByteArray bad_request_answer();

} // namespace sample_feed
