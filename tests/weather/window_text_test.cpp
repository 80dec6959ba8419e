/*
 * Checks window_text, which turns UTF-8 bytes into the text a window shows, and the shortened
 * display of a long text: one call on the raw bytes must equal platform::shown_text applied to the
 * fully decoded text.
 */
#include "platform/core/shown_text.hpp"
#include "tests/support/qt_printers.hpp"
#include "weather/window_text.hpp"

#include <gtest/gtest.h>
#include <string>

using namespace skyfeed;

namespace {

// U+FEFF, the byte-order mark, and U+2026, the ellipsis that ends shortened text.
const QChar byte_order_mark(0xFEFF);
const QChar ellipsis(0x2026);

QString times(const char* part, qsizetype count) { return QString(part).repeated(count); }

} // namespace

// The mark is kept wherever it stands, including two in a row; it is never stripped.
TEST(WindowText, KeepsAByteOrderMarkAtTheStart) {
    EXPECT_EQ(window_text("\xEF\xBB\xBFParis"), byte_order_mark + QString("Paris"));
    EXPECT_EQ(window_text("Pa\xEF\xBB\xBFris"), "Pa" + QString(byte_order_mark) + "ris");
    EXPECT_EQ(window_text("\xEF\xBB\xBF\xEF\xBB\xBF"), QString(2, byte_order_mark));
}

// Decoding only the start of a long text shows what decoding all of it would.
TEST(WindowText, ShowsOfALongTextWhatAMessageShows) {
    // 2 << 20 is 2,097,152 bytes of "x".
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
    const qsizetype limit = platform::shown_text_characters;
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"short", "Paris"},
        {"as much as it shows", std::string(limit, 'x')},
        {"one more", std::string(limit + 1, 'x')},
        {"one long line", two_mebibytes},
        {"short lines", short_lines},
        {"two-byte characters", accents},
        {"four-byte characters", faces},
        {"bytes that are no UTF-8", std::string(two_mebibytes.size(), '\xFF')},
        {"a byte-order mark first", "\xEF\xBB\xBF" + accents},
        {"a character of four bytes across the end",
         std::string(limit - 1, 'x') + "\xF0\x9F\x98\x80y"},
    };
    for (const auto& c : cases) {
        // The cases cover exactly the limit, one character more, invalid bytes, and a four-byte
        // character that straddles the limit.
        EXPECT_EQ(shown_text(c.text), platform::shown_text(window_text(c.text))) << c.name;
    }
    // The limit counts the ellipsis, so limit - 1 characters stand before it.
    EXPECT_EQ(shown_text(two_mebibytes), times("x", limit - 1) + ellipsis);
    // The byte-order mark counts as one shown character, which leaves limit - 2 places for "é".
    EXPECT_EQ(shown_text("\xEF\xBB\xBF" + accents),
              byte_order_mark + times("é", limit - 2) + ellipsis);
}
