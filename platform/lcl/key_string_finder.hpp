#pragma once

// Finds, in one pass over a sequence of keys, every place where one of a set of key strings ends,
// however many strings the set holds (an Aho-Corasick automaton). The keys are those that texts
// compare by ignoring case (case_key).

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

class key_string_finder {
public:
    using state = std::uint32_t;
    static constexpr state start = 0; // before any key

    // strings: in increasing order, distinct, none empty; they must outlive the finder only while
    // it is being made.
    explicit key_string_finder(const std::vector<std::u32string_view>& strings);

    // The state after key, given the state after the keys before it.
    state next(state current, std::uint32_t key) const;

    // Calls found(index) for each string that ends with the keys read up to at, longest first.
    template <typename Found> void for_each_ending(state at, Found&& found) const {
        for (state s = states_[at].string >= 0 ? at : states_[at].shorter_ending; s != start;
             s = states_[s].shorter_ending) {
            found(static_cast<std::size_t>(states_[s].string));
        }
    }

private:
    struct transition {
        std::uint32_t key;
        state to;
    };

    struct state_data {
        std::uint32_t first_transition = 0; // in transitions_, in increasing order of keys
        std::uint32_t transition_count = 0;
        state fallback = start;       // the longest proper suffix that is a prefix of a string
        state shorter_ending = start; // the longest proper suffix that ends a string
        std::int32_t string = -1;     // the string that ends here
    };

    const transition* find(state from, std::uint32_t key) const;

    std::vector<state_data> states_;
    std::vector<transition> transitions_;
};

} // namespace platform
