#pragma once

// The reading of "name=value" lines that the string list, the INI text and the feed settings
// share: the name is what stands before the first "=", the value everything after it, so a value
// may hold "=" and a name never does. Whether blanks count and how names compare stay with each
// reader: the string list keeps every byte, the two setting files trim.

#include <optional>
#include <string_view>

namespace platform {

enum class blanks { kept, trimmed };

struct name_value_line {
    std::string_view name;
    std::string_view value;
};

// The name and the value of line, or nothing when it has no "=". With blanks::trimmed each loses
// its leading and trailing blanks and control characters.
std::optional<name_value_line> split_name_value(std::string_view line,
                                                blanks around = blanks::kept);

// Without leading and trailing blanks and control characters (bytes up to 0x20).
std::string_view trimmed(std::string_view text);

// Takes a UTF-8 byte-order mark off the front of text; true when there was one.
bool take_byte_order_mark(std::string_view& text);

// Takes the next line, ending at LF, off the front of text and returns it trimmed (a CR before
// the LF goes with the trimming).
std::string_view take_trimmed_line(std::string_view& text);

} // namespace platform
