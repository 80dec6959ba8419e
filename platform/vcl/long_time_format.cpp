#include "platform/vcl/long_time_format.hpp"

#include <QLocale>
#include <QTime>
#include <algorithm>

namespace platform {

namespace {

bool is_format_blank(QChar character) { return character.isSpace(); }

} // namespace

QString long_time_format() {
    const QString format = QLocale().timeFormat(QLocale::LongFormat);
    QString result;
    for (qsizetype i = 0; i < format.size();) {
        if (format[i] == u'\'') {
            // A quoted literal, '' standing for one quote.
            qsizetype end = i + 1;
            while (end < format.size()) {
                if (format[end] == u'\'') {
                    if (end + 1 < format.size() && format[end + 1] == u'\'') {
                        end += 2;
                        continue;
                    }
                    break;
                }
                ++end;
            }
            end = std::min(end + 1, format.size());
            result += format.sliced(i, end - i);
            i = end;
        } else if (format[i] == u't') {
            while (i < format.size() && format[i] == u't') {
                ++i;
            }
            // The zone goes with the blank that set it apart, and with brackets around it.
            if (result.endsWith(u'(') && i < format.size() && format[i] == u')') {
                result.chop(1);
                ++i;
            }
            while (!result.isEmpty() && is_format_blank(result.back())) {
                result.chop(1);
            }
            if (result.isEmpty()) {
                while (i < format.size() && is_format_blank(format[i])) {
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
    const time_parts time = decode_time(value);
    return QLocale().toString(QTime(static_cast<int>(time.hour), static_cast<int>(time.minute),
                                    static_cast<int>(time.second),
                                    static_cast<int>(time.millisecond)),
                              long_time_format());
}

} // namespace platform
