#include "platform/lcl/case_insensitive_text.hpp"
#include "platform/lcl/string_list.hpp"
#include "tests/support/pinned_locale.hpp"
#include "tests/weather/shipped_translations.hpp"
#include "tests/weather/sky_condition_family.hpp"
#include "weather/skyfeed.hpp"

#include <cctype>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <sstream>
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

// The words of the French the feed's texts come out in, and nothing else: an English word left
// behind, or one glued to French ("venty", "Gpluies", "tonnerreaverses"), is not among them.
std::set<std::string> french_words() {
    std::istringstream words(
        "à averse averses avec baisse bancs basse beau bourrasques brouillard brume bruine "
        "cendres chasse-neige chasse-poussière chasse-sable chaud chutes ciel couvert cristaux "
        "d’abord de dégagé disponible éclaircies embruns en endroits ensoleillé entonnoir épars "
        "éparses et faible faibles flocons fort forte fortes forts froid fumée généralisée "
        "givrant glace granules granuleuse grêle grésil hausse inconnu isolées isolés "
        "l’après-midi le matin mêlées mêlés mince moments neige non nuage nuageux nuages orage "
        "orages orageuses ouragan par partie partiel partiellement passages pluie plus plutôt "
        "poussière précipitations proche proximité puis quelques rafales rares roulée sable "
        "sèche soleil soulevé soulevée stable tard temps tempête tonnerre tornade tropicale vent "
        "venteux verglaçante verglas violent violents volcaniques");
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

// The words of a text in lower case (the first letter is the only capital French texts have
// here), without the commas and colons between phrases.
std::vector<std::string> lower_case_words(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    std::istringstream in(lower);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        while (!word.empty() && (word.back() == ',' || word.back() == ':')) {
            word.pop_back();
        }
        if (!word.empty()) {
            words.push_back(word);
        }
    }
    return words;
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

// Every sky condition the feed combines comes out in French, word by word: no English word is
// left, none glued to a French one, and no capital but the first letter remains of the feed's
// capitalised words.
TEST_F(ShippedDictionary, TranslatesTheWholeFamilyOfSkyConditionsIntoFrench) {
    const std::set<std::string> french = french_words();
    const std::vector<std::string> family = sky_condition_family();
    for (const std::string& english : family) {
        for (const std::string& word : lower_case_words(english)) {
            ASSERT_EQ(french.count(word), 0u) << "\"" << word << "\" of \"" << english << "\"";
        }
    }
    for (const std::string& english : family) {
        const std::string translation = TForm1::TRADUIRE(english);
        const std::vector<std::string> words = lower_case_words(translation);
        EXPECT_FALSE(words.empty()) << english;
        for (const std::string& word : words) {
            EXPECT_EQ(french.count(word), 1u)
                << "\"" << english << "\" gives \"" << translation << "\", with \"" << word << "\"";
        }
        EXPECT_EQ(translation.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1), std::string::npos)
            << "\"" << english << "\" gives \"" << translation << "\"";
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
