/*
 * Tests two line helpers. split_name_value cuts a line at its first '='. With blanks::trimmed it
 * strips bytes up to 0x20 around the name and around the value, but keeps 0x7f and multibyte
 * characters. take_trimmed_line takes one trimmed line off the front of a string_view.
 */
#include "platform/lcl/name_value_line.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

TEST(NameValueLine, SplitsAtTheFirstEqualsSign) {
    const struct {
        std::string line;
        blanks around;
        bool has_equals;
        std::string name;
        std::string value;
    } cases[] = {
        {"Paris=FRXX0076", blanks::kept, true, "Paris", "FRXX0076"},
        {"a=b=c", blanks::kept, true, "a", "b=c"},
        {"=value", blanks::kept, true, "", "value"},
        {"name=", blanks::kept, true, "name", ""},
        {"no equals sign", blanks::kept, false, "", ""},
        {"", blanks::kept, false, "", ""},
        {" Paris = FRXX0076\r", blanks::kept, true, " Paris ", " FRXX0076\r"},
        {" Paris = FRXX0076\r", blanks::trimmed, true, "Paris", "FRXX0076"},
        {"\t\x01name\x1f=\x7f value \x7f", blanks::trimmed, true, "name", "\x7f value \x7f"},
        // Only bytes up to 0x20 are blanks: a UTF-8 no-break space stays.
        {"\xC2\xA0name=\xC2\xA0", blanks::trimmed, true, "\xC2\xA0name", "\xC2\xA0"},
        {"  =  ", blanks::trimmed, true, "", ""},
        {"  key  ", blanks::trimmed, false, "", ""},
    };
    for (const auto& c : cases) {
        // A line with no '=' gives no split, even when trimming leaves a bare word such as "key".
        const auto split = split_name_value(c.line, c.around);
        ASSERT_EQ(split.has_value(), c.has_equals) << c.line;
        if (split) {
            EXPECT_EQ(split->name, c.name) << c.line;
            EXPECT_EQ(split->value, c.value) << c.line;
        }
    }
}

// take_trimmed_line moves the view past the line and its LF. The loop stops when the view is
// empty, so "one\n" gives one line, not one line and an empty one. In " one \r\n\r\n\ttwo\n" each
// CR is trimmed as a blank, which gives "one", "" and "two".
TEST(NameValueLine, TakesTrimmedLinesEndingAtLineFeeds) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {" one \r\n\r\n\ttwo\n", {"one", "", "two"}},
        // A lone CR ends no line: it is a control character inside one.
        {"one\rtwo", {"one\rtwo"}},
    };
    for (const auto& c : cases) {
        std::string_view text = c.text;
        std::vector<std::string> lines;
        while (!text.empty()) {
            lines.emplace_back(take_trimmed_line(text));
        }
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}
