#pragma once

// Stands in for the runtime's conversion of the XML reader's texts to the locale's character
// set. Not QString::toLocal8Bit: on Unix, Qt 6 always encodes UTF-8, whatever the locale.

#include <QString>
#include <string>

namespace platform {

// The text in the character set of the C library's locale (UTF-8 under a UTF-8 locale); each
// character that the set cannot represent becomes one "?".
std::string to_locale_text(const QString& text);

} // namespace platform
