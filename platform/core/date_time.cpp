/*
 * Converts between calendar dates and times and the day-count double. Encoding turns a date into
 * whole days from the epoch and a time into a fraction of a day. Decoding goes through split(),
 * which checks the range, separates whole days from the fraction and rounds the fraction to
 * milliseconds; decode_date uses the day half and decode_time the millisecond half. now() reads
 * the system clock as local time and encodes it.
 */
#include "platform/core/date_time.hpp"

#include "platform/core/runtime_errors.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {

namespace {

using namespace std::chrono;

constexpr double milliseconds_per_day = 86'400'000.0;
constexpr sys_days epoch = 1899y / December / 30;

// Whole days and milliseconds of the day; the date part counts toward zero, as the value's
// sign applies to the date only (-1.25 is 29 December 1899, 06:00).
struct split_value {
    long long days;
    long long milliseconds;
};

split_value split(TDateTime value) {
    // Days outside years 1 to 9999 make no calendar date.
    if (!std::isfinite(value) || std::fabs(value) > 3'000'000.0) {
        throw range_error("Invalid date-time value");
    }
    double whole = std::trunc(value);
    // The fraction is taken without its sign, so -1.25 gives 21,600,000 ms, which is 06:00.
    auto milliseconds = std::llround(std::fabs(value - whole) * milliseconds_per_day);
    auto days = static_cast<long long>(whole);
    // Rounding can reach a whole day. For example, 0.9999999999 gives 86,400,000 ms, which becomes
    // the next day at 00:00:00.000.
    if (milliseconds >= static_cast<long long>(milliseconds_per_day)) {
        milliseconds -= static_cast<long long>(milliseconds_per_day);
        days += 1;
    }
    return {days, milliseconds};
}

} // namespace

TDateTime encode_date(int year, unsigned month, unsigned day) {
    const year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                              std::chrono::day{day}};
    // date.ok() rejects days such as 30 February and months such as 13. The year test rejects what
    // ok() accepts outside 1 to 9999, such as year 0.
    if (year < 1 || year > 9999 || !date.ok()) {
        throw conversion_error("Invalid argument to date encode");
    }
    // Example: 1 January 1900 lies 2 days after the epoch, so it encodes as 2.0.
    return static_cast<TDateTime>((sys_days{date} - epoch).count());
}

TDateTime encode_time(unsigned hour, unsigned minute, unsigned second, unsigned millisecond) {
    if (hour > 23 || minute > 59 || second > 59 || millisecond > 999) {
        throw invalid_time_error("Invalid argument to time encode");
    }
    // Example: 18:00:00.000 is 64,800,000 ms, which is 0.75 of a day. The largest total,
    // 86,399,999, fits in unsigned.
    const auto total = ((hour * 60 + minute) * 60 + second) * 1000 + millisecond;
    return static_cast<double>(total) / milliseconds_per_day;
}

date_parts decode_date(TDateTime value) {
    // Negative day counts go back from the epoch: -1 is 29 December 1899.
    const year_month_day date{epoch + days{split(value).days}};
    return {static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
            static_cast<unsigned>(date.day())};
}

time_parts decode_time(TDateTime value) {
    const auto total = split(value).milliseconds;
    // Example: 0.75 gives 64,800,000 ms, which decodes as hour 18, minute 0, second 0, millisecond
    // 0.
    return {static_cast<unsigned>(total / 3'600'000), static_cast<unsigned>(total / 60'000 % 60),
            static_cast<unsigned>(total / 1000 % 60), static_cast<unsigned>(total % 1000)};
}

int year_of(TDateTime value) { return decode_date(value).year; }

TDateTime now() {
    const auto clock_now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(clock_now);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, hence the adjustments below.
    localtime_r(&seconds, &local);
    const auto millisecond =
        duration_cast<milliseconds>(clock_now.time_since_epoch()).count() % 1000;
    // tm_sec can be 60 during a leap second, which encode_time would refuse, so it is capped at
    // 59.
    return encode_date(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                       static_cast<unsigned>(local.tm_mday)) +
           encode_time(static_cast<unsigned>(local.tm_hour), static_cast<unsigned>(local.tm_min),
                       static_cast<unsigned>(std::min(local.tm_sec, 59)),
                       static_cast<unsigned>(millisecond));
}

} // namespace platform
