/*
 * Checks platform::to_locale_text under pinned locales. Under C.UTF-8 text comes back as the same
 * UTF-8 bytes. Under C each character outside the charset, even one outside the BMP, becomes a
 * single '?'. A null QString gives an empty string.
 */
#include "platform/lcl/locale_text.hpp"
#include "tests/support/pinned_locale.hpp"

#include <gtest/gtest.h>

TEST(LocaleText, ConvertsToTheLocalesCharacterSet) {
    const struct {
        const char* locale;
        QString text;
        std::string expected;
    } cases[] = {
        {"C.UTF-8", QString::fromUtf8("Besançon 12 °C"), "Besançon 12 °C"},
        {"C.UTF-8", QString::fromUtf8("☀ 😀"), "☀ 😀"},
        {"C", QString::fromUtf8("Besançon 12 °C"), "Besan?on 12 ?C"},
        {"C", QString::fromUtf8("a😀b"), "a?b"}, // one character outside the BMP, one "?"
        {"C", QString(), ""},
    };
    for (const auto& c : cases) {
        const pinned_locale locale(c.locale);
        EXPECT_EQ(platform::to_locale_text(c.text), c.expected) << c.locale;
    }
}
