/*
 * Walks inward from both ends past every code from 0 to 32 and copies the span between them, so
 * all-blank or empty text gives an empty string.
 */
#include "platform/vcl/text_trim.hpp"

namespace platform {

namespace {

bool is_trimmed(QChar character) { return character.unicode() <= 32; }

} // namespace

QString trim_controls_and_blanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && is_trimmed(text[begin])) {
        ++begin;
    }
    while (end > begin && is_trimmed(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin).toString();
}

} // namespace platform
