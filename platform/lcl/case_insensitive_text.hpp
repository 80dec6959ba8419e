#pragma once

// Stands in for the runtime's case-insensitive comparison and replace-all. Not
// QString::compare with Qt::CaseInsensitive: the weather window's texts are byte strings, and
// their letter case goes by the C library's locale, not by Unicode's case folding.
//
// Comparison of byte strings ignoring letter case by the C library's locale (the program sets
// it from the environment at start-up). Characters are upper-cased one by one: ASCII letters
// always match their other case, other letters as the locale says (é matches É under a UTF-8
// locale); a byte that is no character in the locale's encoding only matches itself.

#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One character of a text, or one byte that is no character, with the key it compares by.
struct keyed_character {
    std::size_t offset;
    std::size_t length;
    std::uint32_t key;

    bool is_stray_byte() const;
};

// Whether a key stands for a byte that is no character.
bool is_stray_byte_key(std::uint32_t key);

// Reads the characters of a text from its start, one by one.
class keyed_character_reader {
public:
    explicit keyed_character_reader(std::string_view text) : text_(text) {}

    bool at_end() const { return offset_ == text_.size(); }
    keyed_character next();

private:
    keyed_character take(std::size_t length, std::uint32_t key);

    std::string_view text_;
    std::size_t offset_ = 0;
    std::mbstate_t state_{};
};

// The characters of text from its start, in order.
std::vector<keyed_character> keyed_characters(std::string_view text);

bool equal_ignoring_case(std::string_view a, std::string_view b);

// What text compares by, one key for each character or stray byte: two texts are equal ignoring
// case exactly when their keys are, so the keys can stand for a text in a map.
std::u32string case_key(std::string_view text);

// case_key(text) added at the end of keys.
void append_case_key(std::u32string& keys, std::string_view text);

// text with every occurrence of search replaced, from left to right: the search resumes behind
// each match, so matches never overlap and the inserted text is not searched again. An empty
// search changes nothing.
std::string replace_all_ignoring_case(std::string_view text, std::string_view search,
                                      std::string_view replacement);

} // namespace platform
