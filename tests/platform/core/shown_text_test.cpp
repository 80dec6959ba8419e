/*
 * Tests shown_text, which shortens text for display. A text within shown_text_characters
 * characters and shown_text_lines lines comes back whole. A longer one is cut and ends with an
 * ellipsis, which counts in both bounds. Characters are counted as code points, so a surrogate
 * pair counts once and is never split. LF, CR LF, CR, U+2028 and U+2029 each end a line.
 */
#include "platform/core/shown_text.hpp"
#include "tests/support/qt_printers.hpp"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace platform;

namespace {

QString times(const QString& text, qsizetype count) { return text.repeated(count); }

const QString clef = u"\U0001D11E"_s; // one character, two UTF-16 units

} // namespace

TEST(ShownText, AShortTextIsShownWhole) {
    // Each text sits exactly at a bound. The clefs take twice as many UTF-16 units as the é's, and
    // a lone run of line ends makes shown_text_lines empty lines.
    const QString texts[] = {
        QString(),
        u"Cannot open file \"/opt/nimbel/icons/28.png\": No such file or directory"_s,
        times(u"é"_s, shown_text_characters),
        times(clef, shown_text_characters),
        times(u"ligne\n"_s, shown_text_lines - 1) + u"ligne"_s,
        times(u"ligne\r\n"_s, shown_text_lines - 1) + u"ligne"_s,
        times(u"\n"_s, shown_text_lines - 1),
    };
    for (const QString& text : texts) {
        EXPECT_EQ(shown_text(text), text);
    }
}

// What is shown, the ellipsis included, keeps within both bounds.
TEST(ShownText, ALongTextIsShownCutWithAnEllipsis) {
    // The ellipsis takes one character's place: limit + 1 letters become limit - 1 letters and the
    // ellipsis, limit in all.
    const qsizetype limit = shown_text_characters;
    const struct {
        const char* name;
        QString text;
        QString shown;
    } cases[] = {
        {"one character too many", times(u"a"_s, limit + 1), times(u"a"_s, limit - 1) + u"…"_s},
        {"two megabytes", times(u"a"_s, 2 << 20), times(u"a"_s, limit - 1) + u"…"_s},
        {"pairs", times(clef, limit + 1), times(clef, limit - 1) + u"…"_s},
        {"a pair across the cut", times(u"a"_s, limit - 2) + clef + clef + u"a"_s,
         times(u"a"_s, limit - 2) + clef + u"…"_s},
        {"one line too many", times(u"l\n"_s, shown_text_lines) + u"l"_s,
         times(u"l\n"_s, shown_text_lines - 1) + u"l…"_s},
        {"line ends only", times(u"\n"_s, 2 << 20), times(u"\n"_s, shown_text_lines - 1) + u"…"_s},
        {"CR LF", times(u"l\r\n"_s, shown_text_lines) + u"l"_s,
         times(u"l\r\n"_s, shown_text_lines - 1) + u"l…"_s},
        {"CR", times(u"l\r"_s, shown_text_lines) + u"l"_s,
         times(u"l\r"_s, shown_text_lines - 1) + u"l…"_s},
        {"line and paragraph separators", times(u"l\u2028l\u2029"_s, shown_text_lines),
         times(u"l\u2028l\u2029"_s, shown_text_lines / 2 - 1) + u"l\u2028l…"_s},
        {"long lines, the characters first", times(times(u"a"_s, 100) + u'\n', 20),
         times(times(u"a"_s, 100) + u'\n', 2) + times(u"a"_s, 97) + u"…"_s},
    };
    // In the last case the expected text is 2 × 101 + 97 + 1 = 300 characters, line ends and
    // ellipsis included, and it holds only three lines. So the character bound cuts before the
    // line bound.
    for (const auto& c : cases) {
        EXPECT_EQ(shown_text(c.text), c.shown) << c.name;
    }
}
