#include "platform/core/shown_text.hpp"
#include "tests/support/qt_printers.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

QString times(const QString& text, qsizetype count) { return text.repeated(count); }

const QString clef = u"\U0001D11E"_qs; // one character, two UTF-16 units

} // namespace

TEST(ShownText, AShortTextIsShownWhole) {
    const QString texts[] = {
        QString(),
        u"Cannot open file \"/opt/nimbel/icons/28.png\": No such file or directory"_qs,
        times(u"é"_qs, shown_text_characters),
        times(clef, shown_text_characters),
        times(u"ligne\n"_qs, shown_text_lines - 1) + u"ligne"_qs,
        times(u"ligne\r\n"_qs, shown_text_lines - 1) + u"ligne"_qs,
        times(u"\n"_qs, shown_text_lines - 1),
    };
    for (const QString& text : texts) {
        EXPECT_EQ(shown_text(text), text);
    }
}

// What is shown, the ellipsis included, keeps within both bounds.
TEST(ShownText, ALongTextIsShownCutWithAnEllipsis) {
    const qsizetype limit = shown_text_characters;
    const struct {
        const char* name;
        QString text;
        QString shown;
    } cases[] = {
        {"one character too many", times(u"a"_qs, limit + 1), times(u"a"_qs, limit - 1) + u"…"_qs},
        {"two megabytes", times(u"a"_qs, 2 << 20), times(u"a"_qs, limit - 1) + u"…"_qs},
        {"pairs", times(clef, limit + 1), times(clef, limit - 1) + u"…"_qs},
        {"a pair across the cut", times(u"a"_qs, limit - 2) + clef + clef + u"a"_qs,
         times(u"a"_qs, limit - 2) + clef + u"…"_qs},
        {"one line too many", times(u"l\n"_qs, shown_text_lines) + u"l"_qs,
         times(u"l\n"_qs, shown_text_lines - 1) + u"l…"_qs},
        {"line ends only", times(u"\n"_qs, 2 << 20),
         times(u"\n"_qs, shown_text_lines - 1) + u"…"_qs},
        {"CR LF", times(u"l\r\n"_qs, shown_text_lines) + u"l"_qs,
         times(u"l\r\n"_qs, shown_text_lines - 1) + u"l…"_qs},
        {"CR", times(u"l\r"_qs, shown_text_lines) + u"l"_qs,
         times(u"l\r"_qs, shown_text_lines - 1) + u"l…"_qs},
        {"line and paragraph separators", times(u"l\u2028l\u2029"_qs, shown_text_lines),
         times(u"l\u2028l\u2029"_qs, shown_text_lines / 2 - 1) + u"l\u2028l…"_qs},
        {"long lines, the characters first", times(times(u"a"_qs, 100) + u'\n', 20),
         times(times(u"a"_qs, 100) + u'\n', 2) + times(u"a"_qs, 97) + u"…"_qs},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown_text(c.text), c.shown) << c.name;
    }
}
