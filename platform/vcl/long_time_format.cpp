/*
 * Derives a time format from the locale's long time format by removing the time-zone field t and
 * the separators or brackets around it. It also turns the day-period field B into AP. The format
 * is scanned one piece at a time: quoted literals are copied as they are, runs of one letter are
 * handled as fields, and any other character is copied.
 */
#include "platform/vcl/long_time_format.hpp"

#include <QLocale>
#include <QStringView>
#include <QTime>

namespace platform {

namespace {

// What sets the zone apart from the time: it goes with the zone.
bool is_zone_separator(QChar character) {
    // Blanks and the Latin, Arabic and CJK commas count as separators.
    return character.isSpace() || QStringView(u",،，、").contains(character);
}

QChar closing_bracket_of(QChar opening) {
    const QStringView opening_brackets = u"([{（［【";
    const QStringView closing_brackets = u")]}）］】";
    const qsizetype index = opening_brackets.indexOf(opening);
    // The two lists match position by position, so '(' gives ')' and '【' gives '】'.
    return index < 0 ? QChar() : closing_brackets[index];
}

void chop_zone_separators(QString& format) {
    while (!format.isEmpty() && is_zone_separator(format.back())) {
        format.chop(1);
    }
}

// The end of the quoted literal starting at begin, '' standing for one quote inside it.
qsizetype quoted_literal_end(const QString& format, qsizetype begin) {
    // Starts after the opening quote; an unclosed literal runs to the end of the format.
    qsizetype end = begin + 1;
    while (end < format.size()) {
        if (format[end] == u'\'') {
            if (end + 1 < format.size() && format[end + 1] == u'\'') {
                end += 2;
                continue;
            }
            return end + 1;
        }
        ++end;
    }
    return end;
}

qsizetype run_end(const QString& format, qsizetype begin) {
    qsizetype end = begin;
    // A run of one letter, such as "tttt", is a single field.
    while (end < format.size() && format[end] == format[begin]) {
        ++end;
    }
    return end;
}

} // namespace

QString long_time_format() {
    const QString format = QLocale().timeFormat(QLocale::LongFormat);
    QString result;
    for (qsizetype i = 0; i < format.size();) {
        // Letters inside quotes are text, not fields, so they are copied without change.
        if (format[i] == u'\'') {
            const qsizetype end = quoted_literal_end(format, i);
            result += format.sliced(i, end - i);
            i = end;
        } else if (format[i] == u'B') {
            i = run_end(format, i);
            result += u"AP";
        } else if (format[i] == u't') {
            i = run_end(format, i);
            chop_zone_separators(result);
            if (!result.isEmpty() && i < format.size() &&
                format[i] == closing_bracket_of(result.back())) {
                result.chop(1);
                ++i;
                chop_zone_separators(result);
            }
            // With t at the start, as in "t HH:mm:ss", the separators after it go instead.
            if (result.isEmpty()) {
                while (i < format.size() && is_zone_separator(format[i])) {
                    ++i;
                }
            }
        } else {
            result += format[i];
            ++i;
        }
    }
    return result;
}

QString long_time_text(TDateTime value) {
    // Only the time of day is used; the date part of value is dropped.
    const time_parts time = decode_time(value);
    return QLocale().toString(QTime(static_cast<int>(time.hour), static_cast<int>(time.minute),
                                    static_cast<int>(time.second),
                                    static_cast<int>(time.millisecond)),
                              long_time_format());
}

} // namespace platform
