#include "platform/lcl/case_insensitive_text.hpp"
#include "platform/lcl/string_list.hpp"
#include "tests/support/pinned_locale.hpp"
#include "tests/weather/shipped_translations.hpp"
#include "weather/skyfeed.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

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
