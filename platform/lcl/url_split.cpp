#include "platform/lcl/url_split.hpp"

#include <algorithm>
#include <charconv>

namespace platform {

namespace {

// A port that cannot be connected to makes the request fail visibly instead of going elsewhere.
std::uint16_t port_of(std::string_view text) {
    unsigned value = 0;
    // The number must use the whole text: "8080x", an empty text or a sign all give 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > 65535) {
        return 0;
    }
    return static_cast<std::uint16_t>(value);
}

} // namespace

url_parts split_url(std::string_view url) {
    // A URL shorter than 7 characters leaves an empty host and the URI "/".
    const std::string_view rest = url.substr(std::min<std::size_t>(7, url.size()));
    const std::size_t slash = rest.find('/');
    std::string_view host = rest.substr(0, slash);
    const std::string_view path = slash == std::string_view::npos ? "/" : rest.substr(slash);

    url_parts parts;
    // The first colon counts, so "h:80:1" gives port_of("80:1"), which is 0.
    if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
        parts.port = port_of(host.substr(colon + 1));
        host = host.substr(0, colon);
    }
    parts.host = host;
    for (const char c : path) {
        if (c == ' ') {
            parts.uri += "%20";
        } else {
            parts.uri += c;
        }
    }
    return parts;
}

} // namespace platform
