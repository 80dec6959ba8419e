/*
 * Keeps a text as a doubly linked list of nodes in nodes_, with head at index 0 and tail at 1
 * around the characters. Replacements unlink a run, mark its nodes dead and link in new nodes
 * whose bytes are appended to bytes_, so earlier offsets stay valid. Labels rise along the list,
 * and relabel spreads them out again when a gap runs out.
 */
#include "platform/lcl/linked_text.hpp"

#include <limits>
#include <new>
#include <utility>

namespace platform {

linked_text::linked_text(std::string text) : bytes_(std::move(text)) {
    // Room for what replacements put in beyond what they take away, so that a longer text needs
    // no copy of its characters; what is not used is not touched.
    nodes_.reserve(bytes_.size() + 2);
    // Head and tail both start out linked from head to tail, so an empty text leaves first() as
    // tail and last() as head.
    nodes_.push_back({0, head, tail, 0, 0, 0, true});
    nodes_.push_back({0, head, tail, 0, 0, 0, true});
    character last = head;
    for (keyed_character_reader reader(bytes_); !reader.at_end();) {
        const character added = make(reader.next(), 0);
        link(last, added);
        last = added;
    }
    link(last, tail);
    // Characters were made with label 0, so relabel gives them their labels: with 3 characters the
    // step is max/4, so head gets 0 and tail gets 4 steps.
    relabel();
}

linked_text::character linked_text::match_end(character first, std::u32string_view keys) const {
    character at = first;
    character last = head;
    for (const char32_t k : keys) {
        // Reaching tail before the keys are used up counts as a mismatch; empty keys also give
        // head, since last never moves.
        if (at == tail || nodes_[at].key != k) {
            return head;
        }
        last = at;
        at = nodes_[at].next;
    }
    return last;
}

bool linked_text::add_bytes(std::string_view bytes, std::uint32_t& offset) {
    // Offsets are 32-bit, so the kept bytes may not grow past the largest uint32, and this form of
    // the check cannot itself overflow.
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max() - bytes_.size()) {
        return false;
    }
    offset = static_cast<std::uint32_t>(bytes_.size());
    bytes_ += bytes;
    return true;
}

void linked_text::replace(character first, character last, std::uint32_t offset,
                          const std::vector<keyed_character>& replacement) {
    const character before = nodes_[first].prev;
    const character after = nodes_[last].next;
    for (character at = first;; at = nodes_[at].next) {
        nodes_[at].alive = false;
        length_ -= nodes_[at].length;
        // Dead nodes go to taken_, not reusable_, so nodes that a caller still holds stay dead
        // until reuse_taken lets make recycle them.
        taken_.push_back(at);
        if (at == last) {
            break;
        }
    }
    character at = before;
    for (const keyed_character& c : replacement) {
        const character added = make(c, offset);
        link(at, added);
        at = added;
    }
    link(at, after);
    // The labels of what was taken away are free for what comes in.
    const std::uint64_t step = (label(after) - label(before)) / (replacement.size() + 1);
    // Labels 100 and 400 around two new characters give a step of 100, so the labels are 200 and
    // 300; a gap of 2 for two characters gives 0 and forces a relabel. An empty replacement just
    // joins before to after.
    if (step == 0) {
        relabel();
        return;
    }
    for (character n = nodes_[before].next; n != after; n = nodes_[n].next) {
        nodes_[n].label = nodes_[nodes_[n].prev].label + step;
    }
}

void linked_text::reuse_taken() {
    reusable_.insert(reusable_.end(), taken_.begin(), taken_.end());
    taken_.clear();
}

std::string linked_text::bytes() const {
    std::string text;
    text.reserve(length_);
    // Characters whose bytes follow one another go in as one run.
    std::size_t run = 0;
    std::size_t run_end = 0;
    for (character at = first(); at != tail; at = nodes_[at].next) {
        // A gap between offsets closes the current run; the first run is empty when the first
        // offset is not 0.
        if (nodes_[at].offset != run_end) {
            text.append(bytes_, run, run_end - run);
            run = nodes_[at].offset;
        }
        run_end = nodes_[at].offset + std::size_t{nodes_[at].length};
    }
    text.append(bytes_, run, run_end - run);
    return text;
}

linked_text::character linked_text::make(const keyed_character& c, std::uint32_t offset) {
    const node made{0,
                    head,
                    tail,
                    c.key,
                    static_cast<std::uint32_t>(offset + c.offset),
                    static_cast<std::uint8_t>(c.length),
                    true};
    length_ += c.length;
    if (!reusable_.empty()) {
        const character reused = reusable_.back();
        reusable_.pop_back();
        nodes_[reused] = made;
        return reused;
    }
    // Stops before an index would reach the largest value a character can hold.
    if (nodes_.size() == std::numeric_limits<character>::max()) {
        throw std::bad_alloc();
    }
    nodes_.push_back(made);
    return static_cast<character>(nodes_.size() - 1);
}

void linked_text::link(character from, character to) {
    nodes_[from].next = to;
    nodes_[to].prev = from;
}

// Spreads the labels evenly again when a replacement finds no room between its neighbours.
void linked_text::relabel() {
    std::uint64_t count = 0;
    for (character at = first(); at != tail; at = nodes_[at].next) {
        ++count;
    }
    const std::uint64_t step = std::numeric_limits<std::uint64_t>::max() / (count + 1);
    std::uint64_t label = 0;
    for (character at = head;; at = nodes_[at].next) {
        nodes_[at].label = label;
        if (at == tail) {
            break;
        }
        label += step;
    }
}

} // namespace platform
