#pragma once

// Stands in for the Pascal runtimes' TDateTime and its encoding and decoding. Not QDateTime: the
// programs count, pass and compare the value as a plain double, and its rounding and its
// errors are the runtime's.
//
// The date-time value of both programs: days since 30 December 1899 00:00, the fraction being
// the time of day (0.75 is 18:00). Dates are proleptic Gregorian, years 1 to 9999.

namespace platform {

using TDateTime = double;

struct date_parts {
    int year;       // 1 to 9999
    unsigned month; // 1 to 12
    unsigned day;   // 1 to 31
};

struct time_parts {
    unsigned hour;        // 0 to 23
    unsigned minute;      // 0 to 59
    unsigned second;      // 0 to 59
    unsigned millisecond; // 0 to 999
};

// The date at 00:00. Throws conversion_error for a day that does not exist.
TDateTime encode_date(int year, unsigned month, unsigned day);

// The time of day as a fraction of a day. Throws invalid_time_error when hour > 23,
// minute > 59, second > 59 or millisecond > 999.
TDateTime encode_time(unsigned hour, unsigned minute, unsigned second, unsigned millisecond);

// Both decode the value rounded to the nearest millisecond.
date_parts decode_date(TDateTime value);
time_parts decode_time(TDateTime value);

int year_of(TDateTime value);

// The present local date and time, to the millisecond.
TDateTime now();

} // namespace platform
