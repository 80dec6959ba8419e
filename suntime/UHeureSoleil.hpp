#pragma once

// Sunrise, sunset and the three twilights of one day at one place, by the sunrise and sunset
// algorithm of the Almanac for Computers (1990), worked in radians.
//
// Packed sexagesimal inputs (D.MMSS): whole units, then two digits of minutes and two of
// seconds; the sign applies to the whole value (44.3936 is 44°39'36", -2.2 is -2°20').

#include "platform/core/date_time.hpp"

namespace UHeureSoleil {

using platform::TDateTime;

// Local clock times of the day, each a time of day only: (60 h + m) / 1440, seconds zero.
// A field whose event does not occur that day (the sun stays above or below the altitude)
// holds 0, which reads as 00:00, as does an event at exactly 00:00.
struct THSunRecord {
    TDateTime SAUBEREEL; // sunrise, sun at -0°50'
    TDateTime SCREPREEL; // sunset, sun at -0°50'
    TDateTime SAUBECIVI; // civil dawn begins, -6°
    TDateTime SCREPCIVI; // civil dusk ends, -6°
    TDateTime SAUBENAUT; // nautical dawn begins, -12°
    TDateTime SCREPNAUT; // nautical dusk ends, -12°
    TDateTime SAUBEASTR; // astronomical dawn begins, -18°
    TDateTime SCREPASTR; // astronomical dusk ends, -18°
};

// The record of the last call, zero at start. GET_SUNTIME assembles its result here, so
// calls must not overlap.
extern THSunRecord HSUN;

// GDATE: the day; its time of day enters the day count (18:00 counts as 0.75 day).
// GLATLIEUDC: latitude, packed degrees, north positive; any value is taken as it stands.
// GLONLIEUDC: longitude, packed degrees, west positive.
// GGMTLIEU: hours by which local time is ahead of Greenwich, packed (5.30 is 5 h 30 min).
//
// Throws platform::range_error for a packed input of 2^31 units or more in magnitude,
// platform::invalid_operation_error for a NaN or infinite input, and
// platform::invalid_time_error when an event time rounds to 24:00.
THSunRecord GET_SUNTIME(TDateTime GDATE, double GLATLIEUDC, double GLONLIEUDC, double GGMTLIEU);

} // namespace UHeureSoleil
