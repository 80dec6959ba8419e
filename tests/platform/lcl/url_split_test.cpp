#include "platform/lcl/url_split.hpp"

#include <gtest/gtest.h>
#include <string>

using namespace platform;

namespace {

struct split_case {
    const char* url;
    const char* host;
    const char* uri;
    std::uint16_t port;
};

const split_case split_cases[] = {
    {"http://feed.example/weather/local/FRXX0076?r&cc=*", "feed.example",
     "/weather/local/FRXX0076?r&cc=*", 80},
    {"http://feed.example/weather/local/A B ?x= y", "feed.example",
     "/weather/local/A%20B%20?x=%20y", 80},
    {"http://h/weather/local/a&b?c#d/\xc3\xa9?x", "h", "/weather/local/a&b?c#d/\xc3\xa9?x", 80},
    {"http://h/local/%20", "h", "/local/%20", 80},
    {"http://127.0.0.1:8080/x", "127.0.0.1", "/x", 8080},
    {"http://h:65535/", "h", "/", 65535},
    {"http://h:65536/", "h", "/", 0},
    {"http://h:web/", "h", "/", 0},
    {"http://h:/", "h", "/", 0},
    {"http://h", "h", "/", 80},
    {"HTTP://h/x", "h", "/x", 80},
    {"https://h/x", "", "/h/x", 80},
    {"", "", "/", 80},
};

} // namespace

TEST(SplitUrl, CutsHostPathAndPort) {
    for (const auto& c : split_cases) {
        SCOPED_TRACE(c.url);
        const url_parts parts = split_url(c.url);
        EXPECT_EQ(parts.host, c.host);
        EXPECT_EQ(parts.uri, c.uri);
        EXPECT_EQ(parts.port, c.port);
    }
}
