/*
 * Keeps lines as raw bytes in lines_. set_text splits a text into these lines, and the name and
 * value lookups split each line on demand with split_name_value, keeping its blanks.
 */
#include "platform/lcl/string_list.hpp"

#include "platform/core/runtime_errors.hpp"
#include "platform/lcl/case_insensitive_text.hpp"
#include "platform/lcl/file_bytes.hpp"
#include "platform/lcl/name_value_line.hpp"

namespace platform {

void string_list::load_from_file(const std::string& path) { set_text(read_file_bytes(path)); }

void string_list::set_text(std::string_view text) {
    lines_.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        // CR and LF each end a line, and a CR directly followed by LF is one line end: "a\r\nb\n"
        // gives "a" and "b", while "\r\r" gives two empty lines.
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines_.emplace_back(text.substr(start));
            break;
        }
        lines_.emplace_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
}

int string_list::add(std::string line) {
    lines_.push_back(std::move(line));
    // The new line is last, so its index is one less than the count.
    return count() - 1;
}

int string_list::count() const { return static_cast<int>(lines_.size()); }

const std::string& string_list::strings(int index) const {
    if (index < 0 || index >= count()) {
        throw list_index_error(index);
    }
    return lines_[static_cast<std::size_t>(index)];
}

std::string string_list::name(int index) const {
    const auto line = split_name_value(strings(index));
    return line ? std::string(line->name) : std::string();
}

std::string string_list::value_from_index(int index) const {
    const auto line = split_name_value(strings(index));
    return line ? std::string(line->value) : std::string();
}

std::string string_list::value(std::string_view name) const {
    for (const std::string& line : lines_) {
        const auto split = split_name_value(line);
        // A line with an empty name, such as "=x", never matches, so looking up an empty name
        // finds nothing.
        if (split && !split->name.empty() && equal_ignoring_case(split->name, name)) {
            return std::string(split->value);
        }
    }
    return {};
}

} // namespace platform
