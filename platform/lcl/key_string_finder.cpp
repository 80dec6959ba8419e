/*
 * Builds a multi-string matching automaton in the Aho–Corasick manner over a list of UTF-32
 * strings, and steps it one key at a time. The constructor first lays out the trie, storing each
 * state's outgoing transitions as one contiguous, key-sorted run in transitions_. It then gives
 * each state a fallback to its longest proper suffix that is also a trie state, and a
 * shorter_ending link to the nearest state on that chain that ends a string. next() walks
 * fallbacks until a transition exists; find() binary-searches one state's run.
 */
#include "platform/lcl/key_string_finder.hpp"

#include <algorithm>
#include <cstddef>

namespace platform {

key_string_finder::key_string_finder(const std::vector<std::u32string_view>& strings) {
    // The trie of the strings. In their order, a string shares with the one before it all the
    // prefix it shares with any earlier one, and a state's transitions come in increasing order.
    struct edge {
        state from;
        transition to;
    };
    std::vector<edge> edges;
    std::vector<state> path{start}; // the states along the string before
    states_.resize(1);
    for (std::size_t index = 0; index < strings.size(); ++index) {
        const std::u32string_view string = strings[index];
        std::size_t shared = 0;
        if (index > 0) {
            const std::u32string_view before = strings[index - 1];
            shared = static_cast<std::size_t>(
                std::mismatch(string.begin(), string.end(), before.begin(), before.end()).first -
                string.begin());
        }
        // path keeps only the shared prefix. For example, with "abc" after "abd", shared is 2,
        // path keeps start, "a" and "ab", and only 'c' adds a new state.
        path.resize(shared + 1);
        for (std::size_t at = shared; at < string.size(); ++at) {
            const auto added = static_cast<state>(states_.size());
            states_.emplace_back();
            edges.push_back({path.back(), {string[at], added}});
            path.push_back(added);
        }
        // When a string equals the one before it, no state is added and the later index overwrites
        // the earlier one.
        states_[path.back()].string = static_cast<std::int32_t>(index);
    }
    // A counting pass: count each state's edges, turn the counts into start offsets, then place
    // the edges. transition_count serves as the fill cursor and ends back at the count.
    for (const edge& e : edges) {
        ++states_[e.from].transition_count;
    }
    std::uint32_t first = 0;
    for (state_data& s : states_) {
        s.first_transition = first;
        first += s.transition_count;
        s.transition_count = 0;
    }
    transitions_.resize(edges.size());
    for (const edge& e : edges) {
        state_data& from = states_[e.from];
        transitions_[from.first_transition + from.transition_count++] = e.to;
    }

    // Breadth first, so that every shorter state has its links before the longer ones use them.
    std::vector<state> queue;
    queue.reserve(states_.size());
    queue.push_back(start);
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const state parent = queue[i];
        const state_data& from = states_[parent];
        for (std::uint32_t t = 0; t < from.transition_count; ++t) {
            const transition& out = transitions_[from.first_transition + t];
            state_data& child = states_[out.to];
            // Children of start are skipped, so they keep the fallback and shorter_ending they
            // were created with.
            if (parent != start) {
                // This walks the parent's fallback chain until a state has a transition on the
                // same key. With "he" and "she", the child of "sh" on 'e' finds "he" from the
                // fallback "h".
                state fallback = from.fallback;
                const transition* found = find(fallback, out.key);
                while (found == nullptr && fallback != start) {
                    fallback = states_[fallback].fallback;
                    found = find(fallback, out.key);
                }
                child.fallback = found != nullptr ? found->to : start;
                // Fallbacks that end no string are skipped, so following shorter_ending from a
                // state reaches each shorter string ending at the same position.
                child.shorter_ending = states_[child.fallback].string >= 0
                                           ? child.fallback
                                           : states_[child.fallback].shorter_ending;
            }
            queue.push_back(out.to);
        }
    }
}

key_string_finder::state key_string_finder::next(state current, std::uint32_t key) const {
    // Uses the same fallback walk as the construction. At start, a key without a transition stays
    // at start, so every key yields a state.
    for (;;) {
        if (const transition* found = find(current, key)) {
            return found->to;
        }
        if (current == start) {
            return start;
        }
        current = states_[current].fallback;
    }
}

const key_string_finder::transition* key_string_finder::find(state from, std::uint32_t key) const {
    const state_data& data = states_[from];
    const transition* first = transitions_.data() + data.first_transition;
    const transition* last = first + data.transition_count;
    const transition* found = std::lower_bound(
        first, last, key, [](const transition& t, std::uint32_t k) { return t.key < k; });
    // lower_bound finds the first key not less than the one sought, so equality must still be
    // checked before returning it.
    return found != last && found->key == key ? found : nullptr;
}

} // namespace platform
