#pragma once

// Stands in for the runtime's case-insensitive replace-all called once for each rule of a list,
// without going over the whole text for each rule: a dictionary of two hundred rules would go
// over a long text two hundred times.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct replacement_rule {
    std::string search;
    std::string replacement;
};

// The text after replace_all_ignoring_case with each rule in turn, each on the result of those
// before it: a rule finds text that an earlier one put in, and no longer finds text that an
// earlier one took away. The same result as that loop, in a few passes over the text however
// many rules there are.
std::string replace_all_in_turn(std::string_view text, const std::vector<replacement_rule>& rules);

} // namespace platform
