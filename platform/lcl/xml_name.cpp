/*
 * Checks a UTF-16 name against the XML name rules and returns where it first fails. The main loop
 * joins surrogate pairs into one code point and tracks whether it stands at the start of the
 * prefix or of the local part. starts_name and goes_on_with_name answer ASCII from a table built
 * at compile time, and anything above ASCII from inclusive code point ranges.
 */
#include "platform/lcl/xml_name.hpp"

#include <algorithm>
#include <array>
#include <span>

namespace platform {

namespace {

// An inclusive range: first and last both belong to it.
struct code_point_range {
    char32_t first;
    char32_t last;
};

// Beyond ASCII.
constexpr code_point_range name_start_characters[] = {
    {0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x2FF},    {0x370, 0x37D},
    {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF},
    {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF},
};

// Name characters beyond ASCII that cannot start a name.
constexpr code_point_range other_name_characters[] = {
    {0xB7, 0xB7},
    {0x300, 0x36F},
    {0x203F, 0x2040},
};

// Linear scan: the lists hold 12 and 3 ranges.
bool in(std::span<const code_point_range> ranges, char32_t c) {
    return std::any_of(ranges.begin(), ranges.end(), [c](const code_point_range& range) {
        return range.first <= c && c <= range.last;
    });
}

enum ascii_class : unsigned char { no_name, name_start, name_inside };

// Characters left at zero by the value-initialised array are no_name, which covers the colon,
// since the caller handles it on its own.
constexpr std::array<ascii_class, 128> ascii_classes = [] {
    std::array<ascii_class, 128> classes{};
    for (char32_t c = 0; c < 128; ++c) {
        if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_') {
            classes[c] = name_start;
        } else if ((c >= U'0' && c <= U'9') || c == U'-' || c == U'.') {
            classes[c] = name_inside;
        }
    }
    return classes;
}();

bool starts_name(char32_t c) {
    return c < 0x80 ? ascii_classes[c] == name_start : in(name_start_characters, c);
}

// A name start character may also go on with a name, so both lists are checked above ASCII.
bool goes_on_with_name(char32_t c) {
    if (c < 0x80) {
        return ascii_classes[c] != no_name;
    }
    return in(name_start_characters, c) || in(other_name_characters, c);
}

} // namespace

qsizetype first_fault_in_qualified_name(QStringView name) {
    bool part_starts = true; // at the first character of the prefix or of the local part
    bool colon_seen = false;
    for (qsizetype i = 0; i < name.size();) {
        char32_t c = name[i].unicode();
        qsizetype width = 1;
        // An unpaired surrogate stays as its code unit, 0xD800 to 0xDFFF, which lies in no range
        // (0x3001 to 0xD7FF stops before it), so it is reported as a fault.
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            width = 2;
        }
        if (c == U':') {
            // An empty prefix or a second colon fails at the colon itself: ":a" gives 0, "a:b:c"
            // gives 3.
            if (part_starts || colon_seen) {
                return i;
            }
            colon_seen = true;
        } else if (part_starts ? !starts_name(c) : !goes_on_with_name(c)) {
            return i;
        }
        // Only a colon puts the next character at the start of a part, where it must be a name
        // start character.
        part_starts = c == U':';
        i += width;
    }
    // Still at the start of a part here means the name is empty or ends in a colon: "" gives 0,
    // "a:" gives 1, the colon's index.
    return part_starts ? std::max<qsizetype>(name.size() - 1, 0) : -1;
}

} // namespace platform
