/*
 * Shows a date in a QDateEdit and keeps a separate time of day beside it. value() joins the two
 * into one TDateTime; set_value() splits one up, showing its date and keeping its time.
 */
#include "platform/vcl/date_picker.hpp"

#include <QLocale>

namespace platform {

date_picker::date_picker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
}

TDateTime date_picker::value() const {
    const QDate shown = date();
    const TDateTime day = encode_date(shown.year(), static_cast<unsigned>(shown.month()),
                                      static_cast<unsigned>(shown.day()));
    // The time comes from the last set_value, not from the widget, whose own time part is ignored.
    const TDateTime time = encode_time(time_of_day_.hour, time_of_day_.minute, time_of_day_.second,
                                       time_of_day_.millisecond);
    // Before 30 December 1899 the fraction counts away from zero, like the date.
    return day < 0 ? day - time : day + time;
}

void date_picker::set_value(TDateTime value) {
    const date_parts day = decode_date(value);
    // Kept so that value() gives back the same time while the user changes only the date.
    time_of_day_ = decode_time(value);
    setDate(QDate(day.year, static_cast<int>(day.month), static_cast<int>(day.day)));
}

} // namespace platform
