#include "platform/lcl/xml_name.hpp"

#include <algorithm>
#include <span>

namespace platform {

namespace {

struct code_point_range {
    char32_t first;
    char32_t last;
};

constexpr code_point_range name_start_characters[] = {
    {U'A', U'Z'},     {U'_', U'_'},     {U'a', U'z'},     {0xC0, 0xD6},     {0xD8, 0xF6},
    {0xF8, 0x2FF},    {0x370, 0x37D},   {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F},
    {0x2C00, 0x2FEF}, {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF},
};

// Name characters that cannot start a name.
constexpr code_point_range other_name_characters[] = {
    {U'-', U'.'}, {U'0', U'9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040},
};

bool in(std::span<const code_point_range> ranges, char32_t c) {
    return std::any_of(ranges.begin(), ranges.end(), [c](const code_point_range& range) {
        return range.first <= c && c <= range.last;
    });
}

} // namespace

qsizetype first_fault_in_qualified_name(QStringView name) {
    bool part_starts = true; // at the first character of the prefix or of the local part
    bool colon_seen = false;
    for (qsizetype i = 0; i < name.size();) {
        char32_t c = name[i].unicode();
        qsizetype width = 1;
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            width = 2;
        }
        if (c == U':') {
            if (part_starts || colon_seen) {
                return i;
            }
            colon_seen = true;
        } else if (!in(name_start_characters, c) &&
                   (part_starts || !in(other_name_characters, c))) {
            return i;
        }
        part_starts = c == U':';
        i += width;
    }
    return part_starts ? std::max<qsizetype>(name.size() - 1, 0) : -1;
}

} // namespace platform
