#include "platform/lcl/case_insensitive_text.hpp"
#include "tests/support/pinned_locale.hpp"

#include <gtest/gtest.h>

using platform::case_key;
using platform::equal_ignoring_case;
using platform::replace_all_ignoring_case;

namespace {

struct replace_case {
    const char* text;
    const char* search;
    const char* replacement;
    const char* expected;
};

struct equality_case {
    const char* a;
    const char* b;
    bool equal;
};

} // namespace

TEST(CaseInsensitiveText, ReplacesEveryOccurrenceOnceUnderAUtf8Locale) {
    const pinned_locale locale("C.UTF-8");
    const replace_case cases[] = {
        {"Light Rain", "rain", "pluie", "Light pluie"},
        {"RAIN rain Rain", "rAiN", "x", "x x x"},
        {"Sunny", "sun", "soleil", "soleilny"},
        {"aaa", "aa", "b", "ba"},        // no overlapping matches
        {"abab", "ab", "xab", "xabxab"}, // the inserted text is not searched again
        {"Cloudy", "Cloudy", "", ""},    // an empty replacement deletes
        {"Cloudy", "", "x", "Cloudy"},   // an empty search changes nothing
        {"", "a", "b", ""},
        {"Rain", "Rain Showers", "x", "Rain"}, // a search longer than the text
        {"ÉTÉ pluvieux", "été", "summer", "summer pluvieux"},
        {"Grésil", "GRÉSIL", "sleet", "sleet"},
        {"é", "\xC3", "x", "é"},          // a stray byte never matches inside a character
        {"a\xC3(b", "\xC3(", "-", "a-b"}, // stray bytes match themselves
        {"\xE9t\xE9", "\xC9T\xC9", "x", "\xE9t\xE9"}, // Latin-1 bytes are no letters here
    };
    for (const auto& c : cases) {
        EXPECT_EQ(replace_all_ignoring_case(c.text, c.search, c.replacement), c.expected)
            << c.text << " / " << c.search;
    }
}

TEST(CaseInsensitiveText, ComparesCharactersByTheLocale) {
    const struct {
        const char* locale;
        equality_case comparison;
    } cases[] = {
        {"C.UTF-8", {"Paris", "PARIS", true}},
        {"C.UTF-8", {"évry", "ÉVRY", true}},
        {"C.UTF-8", {"Paris", "Pari", false}},
        {"C.UTF-8", {"", "", true}},
        {"C.UTF-8", {"\xC3", "\xC3", true}},
        {"C.UTF-8", {"\xE9", "\xC9", false}},
        {"C.UTF-8", {"a\xC3(b", "A\xC3(B", true}},
        {"C.UTF-8", {"\xC3", "\xC3\xA9", false}},
        {"C", {"Paris", "pARIS", true}},
        {"C", {"évry", "ÉVRY", false}}, // no letters beyond ASCII without a UTF-8 locale
        {"C", {"évry", "éVRY", true}},
    };
    for (const auto& c : cases) {
        const pinned_locale locale(c.locale);
        EXPECT_EQ(equal_ignoring_case(c.comparison.a, c.comparison.b), c.comparison.equal)
            << c.locale << ": " << c.comparison.a << " / " << c.comparison.b;
        EXPECT_EQ(case_key(c.comparison.a) == case_key(c.comparison.b), c.comparison.equal)
            << c.locale << ": keys of " << c.comparison.a << " / " << c.comparison.b;
    }
}
