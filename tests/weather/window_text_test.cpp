#include "tests/support/qt_printers.hpp"
#include "weather/window_text.hpp"

#include <gtest/gtest.h>
#include <string>

using namespace skyfeed;

namespace {

const QChar byte_order_mark(0xFEFF);
const QChar ellipsis(0x2026);

QString times(const char* part, qsizetype count) { return QString(part).repeated(count); }

} // namespace

TEST(WindowText, KeepsAByteOrderMarkAtTheStart) {
    EXPECT_EQ(window_text("\xEF\xBB\xBFParis"), byte_order_mark + QString("Paris"));
    EXPECT_EQ(window_text("Pa\xEF\xBB\xBFris"), "Pa" + QString(byte_order_mark) + "ris");
    EXPECT_EQ(window_text("\xEF\xBB\xBF\xEF\xBB\xBF"), QString(2, byte_order_mark));
}

TEST(ShownText, CutsWhatTheWindowCannotShow) {
    const std::string two_mebibytes(2 << 20, 'x');
    std::string short_lines;
    while (short_lines.size() < two_mebibytes.size()) {
        short_lines += "ab\n";
    }
    std::string accents;
    std::string faces;
    for (int i = 0; i < 400; ++i) {
        accents += "é";
        faces += "\xF0\x9F\x98\x80";
    }
    const struct {
        const char* name;
        std::string text;
        QString shown;
    } cases[] = {
        {"short", "Paris", "Paris"},
        {"as much as it shows", std::string(shown_characters, 'x'), times("x", shown_characters)},
        {"one more", std::string(shown_characters + 1, 'x'),
         times("x", shown_characters) + ellipsis},
        {"one long line", two_mebibytes, times("x", shown_characters) + ellipsis},
        {"short lines", short_lines, times("ab\n", shown_characters / 3) + ellipsis},
        {"two-byte characters", accents, times("é", shown_characters) + ellipsis},
        {"four-byte characters", faces, times("\xF0\x9F\x98\x80", shown_characters / 2) + ellipsis},
        {"bytes that are no UTF-8", std::string(two_mebibytes.size(), '\xFF'),
         QString(shown_characters, QChar::ReplacementCharacter) + ellipsis},
        {"a byte-order mark first", "\xEF\xBB\xBF" + accents,
         byte_order_mark + times("é", shown_characters - 1) + ellipsis},
        {"a character of two units across the end",
         std::string(shown_characters - 1, 'x') + "\xF0\x9F\x98\x80y",
         times("x", shown_characters - 1) + ellipsis},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown_text(c.text), c.shown) << c.name;
    }
}
