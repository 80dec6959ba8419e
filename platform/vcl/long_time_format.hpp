#pragma once

// Times of day shown in the long time format of the default QLocale, without the time-zone
// name Qt's long format carries: 07:42:00 on French settings, 7:42:00 AM on US settings.

#include "platform/core/date_time.hpp"

#include <QString>

namespace platform {

// The settings' long time format in QLocale's format syntax, with its time-zone part removed
// together with the blanks, commas and brackets that only stood around it. The day-period
// field B, which QLocale does not know, becomes its morning or afternoon text AP.
QString long_time_format();

// The time of day of value (its date is left out), rounded to the millisecond.
QString long_time_text(TDateTime value);

} // namespace platform
