/*
 * Reads INI text into an ordered list of sections, each holding its key lines, answers lookups and
 * edits on that list, and writes the list back out. parse() fills sections_ line by line. value()
 * and set_value() both reach a section through find_section(), and from there a line through the
 * same case-blind name match. text() rebuilds the file from sections_ alone, so blank lines and
 * lines before the first section, which parse() drops, are not written back.
 */
#include "platform/lcl/ini_file.hpp"

#include "platform/lcl/name_value_line.hpp"

#include <QString>
#include <algorithm>
#include <utility>

namespace platform {

namespace {

// Both names are decoded from UTF-8 before the case-blind compare, so "Form" matches "FORM" and
// letters beyond ASCII match across case too.
bool same_name(std::string_view a, std::string_view b) {
    return QString::compare(QString::fromUtf8(a.data(), qsizetype(a.size())),
                            QString::fromUtf8(b.data(), qsizetype(b.size())),
                            Qt::CaseInsensitive) == 0;
}

} // namespace

ini_file ini_file::parse(std::string_view text) {
    ini_file ini;
    ini.byte_order_mark_ = take_byte_order_mark(text);
    while (!text.empty()) {
        const std::string_view line = take_trimmed_line(text);
        if (line.empty()) {
            continue;
        }
        // A line is a section header only if, after trimming, it both starts with '[' and ends
        // with ']'. "[]" names a section with an empty name, while a lone "[" is too short and is
        // taken as a key line.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            ini.sections_.push_back({std::string(line.substr(1, line.size() - 2)), {}});
        } else if (!ini.sections_.empty()) {
            auto& lines = ini.sections_.back().lines;
            if (const auto split = split_name_value(line, blanks::trimmed)) {
                lines.push_back({std::string(split->name), std::string(split->value)});
            } else {
                // A line without '=' keeps the whole line as its key and has no value, so text()
                // writes it back exactly as it was.
                lines.push_back({std::string(line), std::nullopt});
            }
        }
    }
    return ini;
}

const ini_file::section* ini_file::find_section(std::string_view name) const {
    const auto found = std::ranges::find_if(
        sections_, [&](const section& candidate) { return same_name(candidate.name, name); });
    return found == sections_.end() ? nullptr : &*found;
}

ini_file::section* ini_file::find_section(std::string_view name) {
    // The const overload does the search, and casting its result back is allowed because this
    // object is not const here.
    return const_cast<section*>(std::as_const(*this).find_section(name));
}

std::optional<std::string> ini_file::value(std::string_view section_name,
                                           std::string_view key) const {
    const section* found = find_section(section_name);
    if (found == nullptr) {
        return std::nullopt;
    }
    for (const auto& line : found->lines) {
        if (same_name(line.key, key)) {
            // A key line without '=' reads as an empty string, so callers cannot tell it from
            // "key=".
            return line.value.value_or(std::string());
        }
    }
    return std::nullopt;
}

void ini_file::set_value(std::string_view section_name, std::string_view key,
                         std::string_view value) {
    section* found = find_section(section_name);
    if (found == nullptr) {
        // The pointer is taken from the reference emplace_back returns, so a reallocation of
        // sections_ cannot leave it stale.
        found = &sections_.emplace_back(section{std::string(section_name), {}});
    }
    for (auto& line : found->lines) {
        if (same_name(line.key, key)) {
            line.value = std::string(value);
            return;
        }
    }
    found->lines.push_back({std::string(key), std::string(value)});
}

std::string ini_file::text() const {
    std::string out = byte_order_mark_ ? "\xEF\xBB\xBF" : "";
    for (const auto& current : sections_) {
        // Comparing addresses puts the separating empty line before every section except the
        // first.
        if (&current != &sections_.front()) {
            out += '\n';
        }
        out += '[' + current.name + "]\n";
        for (const auto& line : current.lines) {
            out += line.key;
            if (line.value) {
                out += '=' + *line.value;
            }
            out += '\n';
        }
    }
    return out;
}

} // namespace platform
