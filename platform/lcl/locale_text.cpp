/*
 * Converts a QString code point by code point into the encoding of the C library's current locale,
 * carrying one conversion state across the whole text.
 */
#include "platform/lcl/locale_text.hpp"

#include <climits>
#include <cwchar>

namespace platform {

std::string to_locale_text(const QString& text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    std::mbstate_t state{};
    char encoded[MB_LEN_MAX];
    for (const char32_t code_point : text.toStdU32String()) {
        // Every character set of the C library holds ASCII as itself.
        if (code_point < 0x80) {
            result.push_back(static_cast<char>(code_point));
            continue;
        }
        const std::size_t length = std::wcrtomb(encoded, static_cast<wchar_t>(code_point), &state);
        if (length == static_cast<std::size_t>(-1)) {
            // After a failed conversion the state is unspecified, so it is reset before the next
            // character.
            state = {};
            result.push_back('?');
        } else {
            result.append(encoded, length);
        }
    }
    return result;
}

} // namespace platform
