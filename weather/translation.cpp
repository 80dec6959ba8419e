// Translation of the feed's English texts by the rules of the dictionary, in file order.

#include "platform/core/runtime_errors.hpp"
#include "platform/lcl/case_insensitive_text.hpp"
#include "platform/lcl/replacements_in_turn.hpp"
#include "platform/lcl/string_list.hpp"
#include "weather/skyfeed.hpp"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace skyfeed {

namespace {

bool is_ascii_lower(char byte) { return byte >= 'a' && byte <= 'z'; }

// A first word ending in "ed" (English adjectives such as "Scattered") goes behind the rest, so
// that rules can give the French order: "Scattered Showers" becomes "Showers Scattered ".
std::string with_first_word_moved(const std::string& text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos || blank < 3) {
        return text;
    }
    const char e = text[blank - 2];
    const char d = text[blank - 1];
    if ((e != 'e' && e != 'E') || (d != 'd' && d != 'D')) {
        return text;
    }
    return text.substr(blank + 1) + " " + text.substr(0, blank + 1);
}

} // namespace

std::string TForm1::TRADUIRE(std::string PHRASE) {
    if (!TRADUCTIONS) {
        throw platform::access_violation();
    }
    // A rule's French is that of the first rule of the same English text; kept by the texts'
    // keys, it is found at once instead of by a search of the dictionary for every rule.
    std::unordered_map<std::u32string, std::string> french_of;
    std::vector<platform::replacement_rule> rules;
    const int count = TRADUCTIONS->count();
    rules.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::string english = TRADUCTIONS->name(i);
        if (english.empty()) {
            continue;
        }
        const std::string& french =
            french_of.try_emplace(platform::case_key(english), TRADUCTIONS->value_from_index(i))
                .first->second;
        rules.push_back({std::move(english), french});
    }
    std::string result = platform::replace_all_in_turn(with_first_word_moved(PHRASE), rules);
    if (!result.empty() && is_ascii_lower(result[0])) {
        result[0] = static_cast<char>(result[0] - 'a' + 'A');
    }
    return result;
}

} // namespace skyfeed
