#pragma once

// The fixed forms in which the weather window shows dates and the feed's times; none of them
// follows the user's locale.

#include "platform/core/date_time.hpp"

#include <string>

namespace skyfeed {

// A feed time text ("7:02 AM", "19:02", "7:02:30 pm") read as a time of day: runs of digits are
// hours, minutes, seconds and milliseconds (missing ones are 0), blanks and ":" separate them,
// and the first A or P (any case) marks before or after noon and ends the reading. Throws
// platform::conversion_error "Invalid Time format" for any other character or a fifth number,
// and, for values out of range, one whose message names the time read as
// hours:minutes:seconds.milliseconds.
platform::time_parts read_feed_time(const std::string& text);

// "07:02:00": 24-hour, two digits each, no milliseconds.
std::string time_form(const platform::time_parts& time);

// "21-6-09": day and month without leading zeros, the year's last two digits.
std::string date_form(platform::TDateTime date);

} // namespace skyfeed
