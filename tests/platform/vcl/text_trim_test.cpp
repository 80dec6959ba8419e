/*
 * Checks that trim_controls_and_blanks strips characters with codes 0 to 32 from both ends only.
 * Inner spaces stay, and U+00A0 and U+007F lie outside that range, so they stay even at the ends.
 */
#include "platform/vcl/text_trim.hpp"
#include "tests/support/qt_printers.hpp"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace platform;

TEST(TextTrim, RemovesCodesZeroToThirtyTwoAtBothEnds) {
    const struct {
        QString text;
        QString trimmed;
    } cases[] = {
        {"", ""},
        {" \t\r\n", ""},
        {QString(u"\u0000\u0001\u001F a b \u0020"_s), "a b"},
        {" 48.5124 ", "48.5124"},
        {"\tParis", "Paris"},
        // Other white space is a character like any other.
        {u"\u00A0Paris\u00A0"_s, u"\u00A0Paris\u00A0"_s},
        {u"\u007FParis"_s, u"\u007FParis"_s},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(trim_controls_and_blanks(text), trimmed) << text.toStdString();
    }
}
