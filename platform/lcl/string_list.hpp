#pragma once

// Stands in for the runtime's string list. Not QStringList: the weather window's lines stay the
// bytes read, never decoded, and their names match by the C library's locale.
//
// A list of text lines, in file order, unsorted, duplicates allowed. A line of the form
// name=value has a name (the bytes before its first "=") and a value (the bytes after it);
// nothing is trimmed, and names compare ignoring case by the locale.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class string_list {
public:
    // Replaces the lines by those of the file, read as bytes (a byte-order mark stays the start
    // of the first line). Throws file_access_error.
    void load_from_file(const std::string& path);

    // Replaces the lines by those of text. Lines end at LF, CR or CR LF; a line end at the very
    // end adds no further line.
    void set_text(std::string_view text);

    // Appends a line; returns its index.
    int add(std::string line);

    int count() const;

    // The line at index, counted from 0. Throws list_index_error outside the lines.
    const std::string& strings(int index) const;

    // The bytes of the line at index before its first "=", empty when it has none. Throws
    // list_index_error outside the lines.
    std::string name(int index) const;

    // The bytes after the first "=" of the first line, from the top, whose name is not empty and
    // equals name ignoring case; empty when no line has it.
    std::string value(std::string_view name) const;

    // The bytes after the first "=" of the line at index, empty when it has none. Throws
    // list_index_error outside the lines.
    std::string value_from_index(int index) const;

private:
    std::vector<std::string> lines_;
};

} // namespace platform
