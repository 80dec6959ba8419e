#pragma once

// The inner routines of GET_SUNTIME, visible to its tests.

#include "platform/core/date_time.hpp"

namespace UHeureSoleil::detail {

// Packed sexagesimal (D.MMSS) to decimal units, rounded to the nearest second, halves up.
// Minutes and seconds of 60 or more are taken as they stand (44.7 gives 45.1666...).
// Throws platform::invalid_operation_error for NaN or an infinity, platform::range_error when
// the whole units reach 2^31.
double SEXTODEC(double X);

// Decimal hours (0 to 24) to packed hours: whole hours + minutes / 100, minutes truncated.
double HRDCTOHRMN(double X);

// arctan(-X / sqrt(1 - X*X)) + pi/2, for X in [-1, 1]; 1 gives 0 and -1 gives pi.
double ARCCOS(double X);

// arctan(X / sqrt(1 - X*X)), for X in (-1, 1).
double ARCSIN(double X);

// The angle brought into [0, 2pi) one whole turn at a time.
double INTERVAL2PIRD(double X);

// Day of the year from 1, with the time of day as fraction (1 January 12:00 gives 1.5).
double NUMJR(platform::TDateTime GDATE);

} // namespace UHeureSoleil::detail
