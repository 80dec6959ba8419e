#include "platform/lcl/replacements_in_turn.hpp"

#include "platform/lcl/case_insensitive_text.hpp"
#include "platform/lcl/key_string_finder.hpp"
#include "platform/lcl/linked_text.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

// One pass of the finder over the text notes, for each rule, the characters where its search
// text starts. A rule then visits those places only: in the order of the text, it checks each
// against the text as the rules before it left it, and replaces the matches it finds. Around its
// replacements the text is searched again, for the rules after it, since only there can text
// that no rule has seen yet make a match.

namespace platform {

namespace {

using character = linked_text::character;
constexpr character head = linked_text::head;
constexpr character tail = linked_text::tail;

// The rules' search texts as keys, each once, in increasing order, with the rules that have it.
class search_texts {
public:
    explicit search_texts(const std::vector<replacement_rule>& rules)
        : search_of_(rules.size(), none) {
        std::vector<std::size_t> start(rules.size());
        for (std::size_t rule = 0; rule < rules.size(); ++rule) {
            start[rule] = keys_.size();
            append_case_key(keys_, rules[rule].search);
        }
        const auto keys_of = [&](std::size_t rule) {
            const std::size_t end = rule + 1 < rules.size() ? start[rule + 1] : keys_.size();
            return std::u32string_view(keys_).substr(start[rule], end - start[rule]);
        };
        for (std::size_t rule = 0; rule < rules.size(); ++rule) {
            if (!rules[rule].search.empty()) {
                rules_.push_back(rule);
            }
        }
        std::stable_sort(rules_.begin(), rules_.end(),
                         [&](std::size_t a, std::size_t b) { return keys_of(a) < keys_of(b); });
        for (std::size_t i = 0; i < rules_.size(); ++i) {
            const std::u32string_view keys = keys_of(rules_[i]);
            if (strings_.empty() || strings_.back() != keys) {
                strings_.push_back(keys);
                first_rule_.push_back(i);
            }
            search_of_[rules_[i]] = strings_.size() - 1;
        }
        first_rule_.push_back(rules_.size());
    }

    // Distinct and in increasing order, as key_string_finder takes them.
    const std::vector<std::u32string_view>& strings() const { return strings_; }

    // The search text of a rule, none for an empty one.
    std::size_t of(std::size_t rule) const { return search_of_[rule]; }
    static constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

    // The rules that have a search text, in their order.
    const std::size_t* rules_begin(std::size_t string) const {
        return rules_.data() + first_rule_[string];
    }
    const std::size_t* rules_end(std::size_t string) const {
        return rules_.data() + first_rule_[string + 1];
    }

    std::size_t longest() const {
        std::size_t length = 0;
        for (const std::u32string_view s : strings_) {
            length = std::max(length, s.size());
        }
        return length;
    }

private:
    std::u32string keys_;
    std::vector<std::size_t> rules_; // by search text, then in their order
    std::vector<std::size_t> first_rule_;
    std::vector<std::u32string_view> strings_;
    std::vector<std::size_t> search_of_;
};

// Runs the finder along stretches of the text and notes, for each rule from a given one on, the
// characters where its search text starts.
class start_noter {
public:
    start_noter(const key_string_finder& finder, const search_texts& searches,
                std::vector<std::vector<character>>& starts)
        : finder_(finder), searches_(searches), starts_(starts), recent_(searches.longest()) {}

    // The longest search text, in characters.
    std::size_t longest() const { return recent_.size(); }

    // The last character read.
    character last() const { return last_; }

    void restart() {
        state_ = key_string_finder::start;
        read_ = 0;
    }

    // Reads from from to to, both included, on from the last character read or after a restart.
    void read(const linked_text& text, character from, character to, std::size_t first_rule) {
        for (character at = from;; at = text.next(at)) {
            state_ = finder_.next(state_, text.key(at));
            recent_[read_ % recent_.size()] = at;
            ++read_;
            finder_.for_each_ending(state_, [&](std::size_t found) {
                const std::size_t length = searches_.strings()[found].size();
                const character start = recent_[(read_ - length) % recent_.size()];
                const std::size_t* const end = searches_.rules_end(found);
                for (const std::size_t* rule =
                         std::lower_bound(searches_.rules_begin(found), end, first_rule);
                     rule != end; ++rule) {
                    starts_[*rule].push_back(start);
                }
            });
            if (at == to) {
                break;
            }
        }
        last_ = to;
    }

private:
    const key_string_finder& finder_;
    const search_texts& searches_;
    std::vector<std::vector<character>>& starts_;
    key_string_finder::state state_ = key_string_finder::start;
    std::vector<character> recent_; // the last characters read, as many as the longest search
    std::size_t read_ = 0;
    character last_ = head;
};

// A replacement made: the character before it and how many characters it put in.
struct splice {
    character before;
    std::size_t count;
};

// A match that a replacement made, or that it joined across the place of what it took away, lies
// within the longest search text's length of the characters it put in.
void note_starts_around(const linked_text& text, const std::vector<splice>& splices,
                        start_noter& noter, std::size_t first_rule) {
    const std::size_t context = noter.longest() - 1;
    bool read_any = false;
    for (const splice& s : splices) {
        character from = text.next(s.before);
        for (std::size_t i = 0; i < context && text.prev(from) != head; ++i) {
            from = text.prev(from);
        }
        character to = s.before;
        for (std::size_t i = 0; i < s.count; ++i) {
            to = text.next(to);
        }
        for (std::size_t i = 0; i < context && text.next(to) != tail; ++i) {
            to = text.next(to);
        }
        if (from == tail || to == head || text.label(from) > text.label(to)) {
            continue;
        }
        // Stretches that meet are read as one.
        if (read_any && text.label(noter.last()) >= text.label(text.prev(from))) {
            if (text.label(to) <= text.label(noter.last())) {
                continue;
            }
            from = text.next(noter.last());
        } else {
            noter.restart();
        }
        noter.read(text, from, to, first_rule);
        read_any = true;
    }
}

using match = std::pair<character, character>; // its first and last characters

// The characters of the text and of a replacement, each read alone, are those of the text that
// putting the replacement in makes, unless a byte that is no character comes right before a join:
// under a locale of several bytes a character, the bytes behind the join could complete it.
bool joins_keep_characters(const linked_text& text, const std::vector<match>& matches,
                           const std::vector<keyed_character>& replacement) {
    if (MB_CUR_MAX == 1) {
        return true;
    }
    if (!replacement.empty() && replacement.back().is_stray_byte()) {
        return false;
    }
    return std::none_of(matches.begin(), matches.end(), [&](const match& m) {
        const character before = text.prev(m.first);
        return before != head && text.is_stray_byte(before);
    });
}

// Sorts characters in the order of the text, each once.
void in_text_order(const linked_text& text, std::vector<character>& characters) {
    std::vector<std::pair<std::uint64_t, character>> labelled;
    labelled.reserve(characters.size());
    for (const character c : characters) {
        labelled.emplace_back(text.label(c), c);
    }
    std::sort(labelled.begin(), labelled.end());
    characters.clear();
    for (const auto& [label, c] : labelled) {
        if (characters.empty() || characters.back() != c) {
            characters.push_back(c);
        }
    }
}

std::string one_rule_after_another(std::string text, const std::vector<replacement_rule>& rules,
                                   std::size_t first_rule) {
    for (std::size_t rule = first_rule; rule < rules.size(); ++rule) {
        text = replace_all_ignoring_case(text, rules[rule].search, rules[rule].replacement);
    }
    return text;
}

} // namespace

std::string replace_all_in_turn(std::string_view text, const std::vector<replacement_rule>& rules) {
    // When going over the text once for each rule reads no more than the search texts that the
    // finder is made of, going rule after rule costs less.
    std::size_t searched = 0;
    for (const replacement_rule& rule : rules) {
        searched += rule.search.size();
    }
    if (text.size() > std::numeric_limits<std::uint32_t>::max() ||
        text.size() * rules.size() <= searched) {
        return one_rule_after_another(std::string(text), rules, 0);
    }
    const search_texts searches(rules);
    if (searches.strings().empty()) {
        return std::string(text);
    }
    linked_text linked{std::string(text)};
    const key_string_finder finder(searches.strings());
    std::vector<std::vector<character>> starts(rules.size());
    start_noter noter(finder, searches, starts);
    if (linked.first() != tail) {
        noter.read(linked, linked.first(), linked.last(), 0);
    }

    std::vector<match> matches;
    std::vector<keyed_character> replacement;
    std::vector<splice> splices;
    for (std::size_t rule = 0; rule < rules.size(); ++rule) {
        std::vector<character> places = std::move(starts[rule]);
        std::erase_if(places, [&](character at) { return !linked.alive(at); });
        // None of the places left is among the characters taken away so far.
        linked.reuse_taken();
        if (places.empty()) {
            continue;
        }
        in_text_order(linked, places);

        // The matches in the text as the rules before left it; one that starts inside the match
        // before it does not count.
        const std::u32string_view search = searches.strings()[searches.of(rule)];
        matches.clear();
        for (const character first : places) {
            if (!matches.empty() && linked.label(first) <= linked.label(matches.back().second)) {
                continue;
            }
            if (const character last = linked.match_end(first, search); last != head) {
                matches.emplace_back(first, last);
            }
        }
        if (matches.empty()) {
            continue;
        }
        replacement = keyed_characters(rules[rule].replacement);
        std::uint32_t offset = 0;
        if (!joins_keep_characters(linked, matches, replacement) ||
            !linked.add_bytes(rules[rule].replacement, offset)) {
            return one_rule_after_another(linked.bytes(), rules, rule);
        }
        splices.clear();
        for (const auto& [first, last] : matches) {
            const character before = linked.prev(first);
            linked.replace(first, last, offset, replacement);
            splices.push_back({before, replacement.size()});
        }
        if (rule + 1 < rules.size()) {
            note_starts_around(linked, splices, noter, rule + 1);
        }
    }
    return linked.bytes();
}

} // namespace platform
