#pragma once

// A text as the list of its characters, linked in their order, so that a replacement costs what
// it takes away and puts in, not the length of the text. Each character carries its case key and
// a label that grows along the text, so that two characters' order is known at once.

#include "platform/lcl/case_insensitive_text.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class linked_text {
public:
    using character = std::uint32_t;
    static constexpr character head = 0; // before the first character
    static constexpr character tail = 1; // after the last

    // text: at most 4 GiB.
    explicit linked_text(std::string text);

    character first() const { return nodes_[head].next; }
    character last() const { return nodes_[tail].prev; }
    character next(character at) const { return nodes_[at].next; }
    character prev(character at) const { return nodes_[at].prev; }
    std::uint64_t label(character at) const { return nodes_[at].label; }
    std::uint32_t key(character at) const { return nodes_[at].key; }
    bool is_stray_byte(character at) const { return is_stray_byte_key(nodes_[at].key); }
    // False once a replacement took it away, until it stands for another character.
    bool alive(character at) const { return nodes_[at].alive; }

    // The last character of the keys' match starting at first, or head when they do not match.
    character match_end(character first, std::u32string_view keys) const;

    // Keeps bytes for the replacements that put them in; false when there is no room for them.
    bool add_bytes(std::string_view bytes, std::uint32_t& offset);

    // The characters from first to last make way for those of a replacement whose bytes the
    // text keeps from offset on.
    void replace(character first, character last, std::uint32_t offset,
                 const std::vector<keyed_character>& replacement);

    // The characters taken away so far may stand for those that replacements put in from now on.
    void reuse_taken();

    std::string bytes() const;

private:
    struct node {
        std::uint64_t label;
        character prev;
        character next;
        std::uint32_t key;
        std::uint32_t offset; // of the character's bytes
        std::uint8_t length;
        bool alive;
    };

    character make(const keyed_character& c, std::uint32_t offset);
    void link(character from, character to);
    void relabel();

    std::string bytes_; // the text's, then those of the replacements
    std::vector<node> nodes_;
    std::vector<character> taken_;    // since the last reuse_taken()
    std::vector<character> reusable_; // taken before it
    std::size_t length_ = 0;          // in bytes
};

} // namespace platform
