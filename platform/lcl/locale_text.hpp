#pragma once

#include <QString>
#include <string>

namespace platform {

// The text in the character set of the C library's locale (UTF-8 under a UTF-8 locale); each
// character that the set cannot represent becomes one "?".
std::string to_locale_text(const QString& text);

} // namespace platform
