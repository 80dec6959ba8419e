#include "platform/lcl/case_insensitive_text.hpp"
#include "platform/lcl/replacements_in_turn.hpp"
#include "tests/support/pinned_locale.hpp"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using platform::replace_all_in_turn;
using platform::replacement_rule;

namespace {

// What replace_all_in_turn must give: the replace-all of each rule on the whole text, in turn.
std::string one_rule_after_another(std::string text, const std::vector<replacement_rule>& rules) {
    for (const replacement_rule& rule : rules) {
        text = platform::replace_all_ignoring_case(text, rule.search, rule.replacement);
    }
    return text;
}

std::string described(const std::string& text, const std::vector<replacement_rule>& rules) {
    std::string all = testing::PrintToString(text) + " with";
    for (const replacement_rule& rule : rules) {
        all += " " + testing::PrintToString(rule.search) + "=" +
               testing::PrintToString(rule.replacement);
    }
    return all;
}

// Texts and rules of a few letters, so that the rules overlap, chain and undo one another: a
// rule's search is often made of what earlier rules put in, its replacement of what later rules
// search, or of its own search.
class rule_maker {
public:
    explicit rule_maker(unsigned seed) : random_(seed) {}

    std::string text(std::size_t most_pieces) { return pieces(pick(0, most_pieces)); }

    std::vector<replacement_rule> rules() {
        std::vector<replacement_rule> made(pick(1, 10));
        for (std::size_t i = 0; i < made.size(); ++i) {
            switch (pick(0, 5)) {
            case 0: // made of an earlier rule's replacement
                if (i > 0) {
                    const std::string& earlier = made[pick(0, i - 1)].replacement;
                    made[i].search = earlier.substr(0, pick(1, 3)) + pieces(pick(0, 1));
                    break;
                }
                [[fallthrough]];
            default:
                made[i].search = pieces(pick(1, 3));
                break;
            case 5:
                made[i].search = pick(0, 1) == 0 ? "" : pieces(pick(4, 6));
                break;
            }
        }
        for (std::size_t i = 0; i < made.size(); ++i) {
            std::string& replacement = made[i].replacement;
            replacement = pieces(pick(0, 3));
            if (pick(0, 3) == 0) {
                replacement += made[pick(0, made.size() - 1)].search; // a later or its own search
            }
            if (pick(0, 3) == 0) {
                replacement = pieces(pick(0, 1)) + replacement + pieces(pick(0, 2));
            }
        }
        return made;
    }

private:
    std::size_t pick(std::size_t low, std::size_t high) {
        return std::uniform_int_distribution<std::size_t>(low, high)(random_);
    }

    std::string pieces(std::size_t count) {
        // Letters in both cases, a French letter in both cases, and now and then a byte that is
        // no character under UTF-8.
        static const char* const letters[] = {"a", "A", "b", "B", "c", " ", "é", "É", "ab", "ba"};
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            if (pick(0, 30) == 0) {
                text += pick(0, 1) == 0 ? "\xC3" : "\xA9";
            } else {
                text += letters[pick(0, std::size(letters) - 1)];
            }
        }
        return text;
    }

    std::mt19937 random_;
};

} // namespace

TEST(ReplacementsInTurn, GiveWhatTheRulesGiveOneAfterAnotherOnRandomTexts) {
    for (const char* name : {"C.UTF-8", "C"}) {
        const pinned_locale locale(name);
        rule_maker make(20240611);
        for (int round = 0; round < 6000; ++round) {
            const std::vector<replacement_rule> rules = make.rules();
            // Mostly short texts, where every rule meets every other; now and then a long one,
            // where replacements lie close together and far apart.
            const std::string text = make.text(round % 50 == 0 ? 1500 : 40);
            const std::string expected = one_rule_after_another(text, rules);
            ASSERT_EQ(replace_all_in_turn(text, rules), expected)
                << name << ", round " << round << ": " << described(text, rules);
        }
    }
}

TEST(ReplacementsInTurn, GiveWhatTheRulesGiveOneAfterAnotherInTheseShapes) {
    const pinned_locale locale("C.UTF-8");
    const auto nested = [] {
        // Each rule puts its replacement after the one before, deeper than the spacing of the
        // text's places can take without spreading them again; the last one's matches overlap,
        // so that their order counts.
        std::vector<replacement_rule> rules;
        for (int i = 0; i < 80; ++i) {
            rules.push_back({"a", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba"});
        }
        rules.push_back({"bb", "c"});
        return rules;
    };
    const struct {
        const char* what;
        std::string text;
        std::vector<replacement_rule> rules;
    } cases[] = {
        {"a deletion joins a match", "xaby", {{"a", ""}, {"XB", "joined"}}},
        {"a match across the edge of a replacement",
         "Light Rain",
         {{"rain", "pluie"}, {"t p", "-"}}},
        {"a match taken by an earlier rule", "Light Rain", {{"Rain", "x"}, {"Light Rain", "y"}}},
        {"a match that starts in a replacement comes first", "caa", {{"c", "a"}, {"aa", "X"}}},
        {"matches that touch", "aaaaaaa", {{"aa", "b"}, {"ba", "ab"}, {"bb", "a"}}},
        {"a rule that grows its own search", "aXa", {{"a", "aa"}, {"aa", "a"}, {"x", "aXa"}}},
        {"deepening replacements", "bab", nested()},
        {"an empty text", "", {{"a", "b"}}},
        {"a text that becomes empty", "abab", {{"ab", ""}, {"", "x"}, {"x", "y"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(replace_all_in_turn(c.text, c.rules), one_rule_after_another(c.text, c.rules))
            << c.what;
    }
}
