/*
 * Splits name=value lines at the first "=", trims blanks and control bytes from either end, and
 * takes lines and a byte-order mark off the front of a text view without copying.
 */
#include "platform/lcl/name_value_line.hpp"

namespace platform {

namespace {

// The unsigned cast keeps bytes of 0x80 and above, such as parts of UTF-8 sequences, from counting
// as blanks.
bool is_blank_or_control(char c) { return static_cast<unsigned char>(c) <= 0x20; }

} // namespace

std::optional<name_value_line> split_name_value(std::string_view line, blanks around) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    name_value_line split{line.substr(0, equals), line.substr(equals + 1)};
    if (around == blanks::trimmed) {
        split = {trimmed(split.name), trimmed(split.value)};
    }
    return split;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank_or_control(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_blank_or_control(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool take_byte_order_mark(std::string_view& text) {
    if (!text.starts_with("\xEF\xBB\xBF")) {
        return false;
    }
    text.remove_prefix(3);
    return true;
}

std::string_view take_trimmed_line(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    // Without an LF the whole rest is the line, and text is left empty.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

} // namespace platform
