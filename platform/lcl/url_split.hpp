#pragma once

// Stands in for lNet's URL splitting. Not QUrl: it normalises the host and escapes far more than
// blanks, while the request goes out as written with only its blanks as "%20".
//
// The client library's cutting of a request URL into what its HTTP client needs.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct url_parts {
    std::string host;        // without port
    std::string uri;         // path and query, from the first "/" on
    std::uint16_t port = 80; // 0 when the URL names a port that is not 1 to 65535
};

// "http://host[:port]/path?query": the first 7 characters are skipped unread, the host runs to
// the next "/", and in the rest every blank becomes "%20"; nothing else is escaped. A URL with
// no path asks for "/".
url_parts split_url(std::string_view url);

} // namespace platform
