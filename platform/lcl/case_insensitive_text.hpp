#pragma once

// Stands in for the runtime's case-insensitive comparison and replace-all. Not
// QString::compare with Qt::CaseInsensitive: the weather window's texts are byte strings, and
// their letter case goes by the C library's locale, not by Unicode's case folding.
//
// Comparison of byte strings ignoring letter case by the C library's locale (the program sets
// it from the environment at start-up). Characters are upper-cased one by one: ASCII letters
// always match their other case, other letters as the locale says (é matches É under a UTF-8
// locale); a byte that is no character in the locale's encoding only matches itself.

#include <string>
#include <string_view>

namespace platform {

bool equal_ignoring_case(std::string_view a, std::string_view b);

// What text compares by, one key for each character or stray byte: two texts are equal ignoring
// case exactly when their keys are, so the keys can stand for a text in a map.
std::u32string case_key(std::string_view text);

// text with every occurrence of search replaced, from left to right: the search resumes behind
// each match, so matches never overlap and the inserted text is not searched again. An empty
// search changes nothing.
std::string replace_all_ignoring_case(std::string_view text, std::string_view search,
                                      std::string_view replacement);

} // namespace platform
