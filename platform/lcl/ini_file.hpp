#pragma once

// The INI text behind the form-property store: sections in file order, each holding its key
// lines in order. Every line is trimmed when read; section and key names match without regard
// to letter case. Key lines before the first section belong to none and are dropped. A UTF-8
// byte-order mark at the start, which some editors add, is no part of the first line and is
// written back.
// Not QSettings: it writes the keys of a section sorted, with escapes of its own, and matches
// names by their case on Unix.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ini_file {
public:
    // Lines end with LF; a CR before it goes with the trimming.
    static ini_file parse(std::string_view text);

    // The value of the first matching key in the first matching section, or nothing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Replaces the value of an existing key in place; a missing key goes to the end of its
    // section, a missing section to the end of the file.
    void set_value(std::string_view section, std::string_view key, std::string_view value);

    // Each section as "[name]" and its "key=value" lines, an empty line between two sections,
    // every line ending with LF; after the byte-order mark when the text read had one.
    std::string text() const;

private:
    struct key_line {
        std::string key;
        std::optional<std::string> value; // none for a line without "=", written back as it was
    };
    struct section {
        std::string name;
        std::vector<key_line> lines;
    };

    section* find_section(std::string_view name);
    const section* find_section(std::string_view name) const;

    std::vector<section> sections_;
    bool byte_order_mark_ = false;
};

} // namespace platform
