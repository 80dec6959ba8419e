#include "platform/lcl/case_insensitive_text.hpp"
#include "platform/lcl/string_list.hpp"
#include "tests/support/pinned_locale.hpp"
#include "tests/weather/shipped_translations.hpp"
#include "weather/skyfeed.hpp"

#include <cctype>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

using skyfeed::TForm1;
using skyfeed::TRADUCTIONS;

namespace {

class ShippedDictionary : public ::testing::Test {
protected:
    void SetUp() override {
        TRADUCTIONS = std::make_unique<platform::string_list>();
        TRADUCTIONS->load_from_file(SHIPPED_DICTIONARY);
    }
    void TearDown() override { TRADUCTIONS.reset(); }

    const pinned_locale locale_{"C.UTF-8"};
};

bool contains_ignoring_case(const std::string& text, const std::string& part) {
    return platform::replace_all_ignoring_case(text, part, std::string()) != text;
}

} // namespace

// The dictionary that the build lays beside the program.
TEST_F(ShippedDictionary, TranslatesTheFeedsTexts) {
    for (const shipped_translation& t : shipped_translations) {
        EXPECT_EQ(TForm1::TRADUIRE(t.english), t.french) << t.english;
    }
}

// Rules match inside longer texts and apply in file order: a rule whose English text lies
// inside a later rule's would take that text away from it, and a rule whose French holds a
// later rule's English would see its French translated again ("Heavy Thunderstorm" once came
// out as "Heavy tonnerrestorm").
TEST_F(ShippedDictionary, PutsLongerTextsFirstAndTranslatesNothingTwice) {
    const int count = TRADUCTIONS->count();
    ASSERT_GT(count, 100);
    for (int i = 0; i < count; ++i) {
        const std::string english = TRADUCTIONS->name(i);
        const std::string french = TRADUCTIONS->value(english);
        ASSERT_FALSE(english.empty()) << "line " << i + 1;
        for (int later = i + 1; later < count; ++later) {
            const std::string other = TRADUCTIONS->name(later);
            EXPECT_FALSE(contains_ignoring_case(other, english))
                << "line " << i + 1 << " \"" << english << "\" comes before the longer \"" << other
                << "\"";
            EXPECT_FALSE(contains_ignoring_case(french, other))
                << "line " << i + 1 << " \"" << french << "\" holds \"" << other << "\"";
        }
    }
}

// Long texts of the dictionary's own English and French, in either case, one after the other:
// each rule finds what the ones above it made and misses what they took, as when the rules go
// one after another over the whole text. The leading blank keeps every word in its place.
TEST_F(ShippedDictionary, TranslatesALongTextAsTheRulesOneAfterAnother) {
    std::vector<std::string> words;
    for (int i = 0; i < TRADUCTIONS->count(); ++i) {
        for (std::string word : {TRADUCTIONS->name(i), TRADUCTIONS->value_from_index(i)}) {
            words.push_back(word);
            for (char& c : word) {
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            words.push_back(word);
        }
    }
    const char* const glue[] = {"", " ", " / ", " and "};
    std::mt19937 random(20240611);
    const auto pick = [&](std::size_t high) {
        return std::uniform_int_distribution<std::size_t>(0, high)(random);
    };
    for (int round = 0; round < 80; ++round) {
        std::string text = " ";
        for (std::size_t count = pick(60); count > 0; --count) {
            text += words[pick(words.size() - 1)] + glue[pick(std::size(glue) - 1)];
        }
        std::string expected = text;
        for (int i = 0; i < TRADUCTIONS->count(); ++i) {
            const std::string english = TRADUCTIONS->name(i);
            if (!english.empty()) {
                expected = platform::replace_all_ignoring_case(expected, english,
                                                               TRADUCTIONS->value(english));
            }
        }
        if (!expected.empty() && expected[0] >= 'a' && expected[0] <= 'z') {
            expected[0] = static_cast<char>(expected[0] - 'a' + 'A');
        }
        ASSERT_EQ(TForm1::TRADUIRE(text), expected) << "round " << round << ": " << text;
    }
}
