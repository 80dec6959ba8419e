#include "platform/vcl/windows1252.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace platform {

namespace {

// Bytes 0x80 to 0x9F; the unassigned ones keep their own number.
constexpr std::array<char16_t, 32> upper_controls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The code page's byte for a UTF-16 unit; none for a unit the code page lacks, a surrogate
// among them.
std::optional<char> byte_of(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return static_cast<char>(unit);
    }
    const auto found = std::find(upper_controls.begin(), upper_controls.end(), unit);
    if (found == upper_controls.end()) {
        return std::nullopt;
    }
    return static_cast<char>(0x80 + (found - upper_controls.begin()));
}

} // namespace

QString decode_windows1252(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        text.append(QChar(value >= 0x80 && value < 0xA0 ? upper_controls[value - 0x80] : value));
    }
    return text;
}

QByteArray encode_windows1252(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* byte = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A pair of surrogates is one character, and lacks a byte as its second half does.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        }
        *byte++ = byte_of(text[i].unicode()).value_or('?');
    }
    bytes.truncate(byte - bytes.data());
    return bytes;
}

bool encodable_in_windows1252(QStringView text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar unit) { return byte_of(unit.unicode()).has_value(); });
}

} // namespace platform
