#include "weather/window_text.hpp"

#include "platform/core/shown_text.hpp"

#include <QStringDecoder>
#include <string_view>

namespace skyfeed {

namespace {

QString decoded(std::string_view bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

} // namespace

QString window_text(const std::string& text) { return decoded(text); }

QString shown_text(const std::string& text) {
    // No character takes more than four bytes: these hold one character more than is shown, and
    // the rest of a long text is never decoded.
    const std::size_t enough = 4 * (static_cast<std::size_t>(platform::shown_text_characters) + 1);
    return platform::shown_text(decoded(std::string_view(text).substr(0, enough)));
}

} // namespace skyfeed
