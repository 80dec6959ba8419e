#include "platform/core/shown_text.hpp"

#include <algorithm>

namespace platform {

namespace {

// Of CR LF, the LF ends the line.
bool ends_a_line(const QString& text, qsizetype i) {
    const QChar c = text[i];
    if (c == u'\r') {
        return i + 1 == text.size() || text[i + 1] != u'\n';
    }
    return c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

} // namespace

QString shown_text(const QString& text) {
    // Where the shown part ends should the text go beyond a bound: before its last character
    // within the bound, which gives way to the ellipsis.
    qsizetype cut = -1;
    qsizetype characters = 0;
    int lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()) {
            continue;
        }
        if (++characters == shown_text_characters) {
            cut = i;
        } else if (characters > shown_text_characters) {
            return text.first(cut) + u'…';
        }
        if (ends_a_line(text, i) && ++lines > shown_text_lines) {
            const qsizetype line_end =
                text[i] == u'\n' && i > 0 && text[i - 1] == u'\r' ? i - 1 : i;
            return text.first(cut >= 0 ? std::min(cut, line_end) : line_end) + u'…';
        }
    }
    return text;
}

} // namespace platform
