/*
 * Checks GET_SUNTIME and its inner routines on fixed inputs. The result record holds eight times
 * as fractions of a day, and the tests turn each into whole minutes. These are compared with a
 * worked string of eight hh:mm times, which reads 00:00 where a time does not occur. Each call
 * also fills the global HSUN, checked against the same times, and a later call must leave nothing
 * of an earlier one in it. Inputs too large for whole 32-bit units, or not finite, raise.
 */
#include "platform/core/date_time.hpp"
#include "platform/core/runtime_errors.hpp"
#include "suntime/UHeureSoleil.hpp"
#include "suntime/UHeureSoleil_internal.hpp"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <string>

using namespace UHeureSoleil;
using platform::encode_date;
using platform::encode_time;

namespace {

constexpr double two_pi = 2 * std::numbers::pi;

// A record's eight fields in order, each as minutes of the day.
std::array<int, 8> minutes_of(const THSunRecord& record) {
    const std::array fields{record.SAUBEREEL, record.SCREPREEL, record.SAUBECIVI, record.SCREPCIVI,
                            record.SAUBENAUT, record.SCREPNAUT, record.SAUBEASTR, record.SCREPASTR};
    std::array<int, 8> minutes{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_GE(fields[i], 0.0);
        EXPECT_LT(fields[i], 1.0);
        // A day has 1440 minutes, so 0.25 gives 360, that is 06:00.
        minutes[i] = static_cast<int>(std::lround(fields[i] * 1440));
        // A field holds whole minutes only.
        EXPECT_NEAR(fields[i] * 1440, minutes[i], 1e-9);
    }
    return minutes;
}

// "hh:mm hh:mm ..." as minutes of the day.
std::array<int, 8> minutes_of(const std::string& times) {
    std::array<int, 8> minutes{};
    for (std::size_t i = 0; i < minutes.size(); ++i) {
        // Each time takes five characters and a space, so time i starts at 6 × i.
        const std::string time = times.substr(i * 6, 5);
        minutes[i] = std::stoi(time.substr(0, 2)) * 60 + std::stoi(time.substr(3, 2));
    }
    return minutes;
}

struct worked_example {
    platform::TDateTime date;
    double latitude;
    double longitude_west;
    double offset;
    std::string times;
};

} // namespace

TEST(GetSuntime, WorkedExamples) {
    const auto dec21 = encode_date(2005, 12, 21);
    const auto jun21 = encode_date(2005, 6, 21);
    const worked_example examples[] = {
        {encode_date(2005, 3, 20), 0.0, 0.0, 0, "06:04 18:10 05:43 18:31 05:19 18:55 04:55 19:19"},
        {dec21, 48.5, -2.2, 1, "08:41 16:56 08:03 17:33 07:23 18:13 06:44 18:52"},
        {dec21 + 0.75, 48.5, -2.2, 1, "08:41 16:56 08:04 17:33 07:23 18:14 06:45 18:52"},
        {jun21, 48.5, -2.2, 2, "05:46 21:57 05:04 22:40 04:03 23:41 00:00 00:00"},
        {jun21, -33.52, -151.13, 10, "06:59 16:53 06:32 17:21 06:00 17:52 05:30 18:23"},
        {jun21, 70.0, -20.0, 1, "00:00 00:00 00:00 00:00 00:00 00:00 00:00 00:00"},
        {dec21, 70.0, -20.0, 1, "00:00 00:00 09:34 13:41 07:45 15:30 06:25 16:50"},
        {jun21, 48.5, 2.2, 0, "04:05 20:16 03:23 20:59 02:22 21:59 00:00 00:00"},
        {jun21, 48.5, 2.2, -3, "01:05 17:16 00:23 17:59 23:22 18:59 00:00 00:00"},
    };
    for (const auto& example : examples) {
        SCOPED_TRACE(example.times);
        const THSunRecord result =
            GET_SUNTIME(example.date, example.latitude, example.longitude_west, example.offset);
        EXPECT_EQ(minutes_of(result), minutes_of(example.times));
        EXPECT_EQ(minutes_of(HSUN), minutes_of(example.times));
    }
}

TEST(GetSuntime, KeepsNothingOfAnEarlierCall) {
    GET_SUNTIME(encode_date(2005, 12, 21), 48.5, -2.2, 1);
    const THSunRecord polar_day = GET_SUNTIME(encode_date(2005, 6, 21), 70.0, -20.0, 1);
    // Polar day gives eight zeros, so none of the nonzero times of the call before may remain.
    EXPECT_EQ(minutes_of(polar_day), (std::array<int, 8>{}));
}

TEST(GetSuntime, InnerRoutines) {
    using namespace UHeureSoleil::detail;
    // Values read as degrees.MMSS: 44.3936 is 44° 39' 36", so 44 + 0.65 + 0.01 = 44.66. Minutes
    // past 59 are not carried, so 44.7 gives 44 + 70/60, and a negative value keeps its sign on
    // the whole.
    const std::pair<double, double> sextodec[] = {
        {44.3936, 44.66},
        {48.5, 48.5 + 20.0 / 60},
        {-2.2, -(2 + 20.0 / 60)},
        {-33.52, -33.8666666},
        {-3, -3},
        {5.30, 5.5},
        {5.5, 5 + 50.0 / 60},
        {44.7, 44 + 70.0 / 60},
        {-0.0, 0.0},
    };
    for (const auto& [packed, decimal] : sextodec) {
        EXPECT_NEAR(SEXTODEC(packed), decimal, 1e-6) << packed;
    }
    EXPECT_EQ(SEXTODEC(-3), -3.0);

    // Minutes are cut, not rounded: 0.999 h is 59.94 min, which gives 6.59 and not 7.00.
    EXPECT_NEAR(HRDCTOHRMN(6.999), 6.59, 1e-12);
    EXPECT_NEAR(HRDCTOHRMN(23.999999), 23.59, 1e-12);
    EXPECT_NEAR(HRDCTOHRMN(12.5), 12.3, 1e-12);
    EXPECT_EQ(HRDCTOHRMN(0), 0.0);

    // Angles wrap into [0, 2π), so -7 takes two turns and becomes 4π - 7.
    EXPECT_NEAR(INTERVAL2PIRD(-1), two_pi - 1, 1e-12);
    EXPECT_NEAR(INTERVAL2PIRD(7), 7 - two_pi, 1e-12);
    EXPECT_NEAR(INTERVAL2PIRD(-7), 2 * two_pi - 7, 1e-12);

    EXPECT_EQ(ARCCOS(1), 0.0);
    EXPECT_EQ(ARCCOS(-1), std::numbers::pi);
    EXPECT_NEAR(ARCCOS(0.5), std::acos(0.5), 1e-12);
    EXPECT_NEAR(ARCSIN(0.5), std::asin(0.5), 1e-12);

    // Day of the year with the time of day as a fraction: 1 January at 12:00 is 1.5, and 31
    // December 2004, in a leap year, is 366.
    EXPECT_EQ(NUMJR(encode_date(2005, 1, 1) + 0.5), 1.5);
    EXPECT_EQ(NUMJR(encode_date(2005, 1, 1) + 0.75), 1.75);
    EXPECT_EQ(NUMJR(encode_date(2004, 12, 31)), 366.0);
}

TEST(GetSuntime, InputsThatCannotBeComputedRaise) {
    const auto day = encode_date(2005, 6, 21);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // 2147483648 is one past the largest 32-bit signed value, so values out of that range raise
    // range_error, while NaN or an infinity raises invalid_operation_error.
    EXPECT_THROW(GET_SUNTIME(day, 2147483648.0, 0, 0), platform::range_error);
    EXPECT_THROW(GET_SUNTIME(day, 0, -3e9, 0), platform::range_error);
    EXPECT_THROW(GET_SUNTIME(day, 0, 0, 1e19), platform::range_error);
    EXPECT_THROW(GET_SUNTIME(day, nan, 0, 0), platform::invalid_operation_error);
    EXPECT_THROW(GET_SUNTIME(day, 0, infinity, 0), platform::invalid_operation_error);
    EXPECT_THROW(GET_SUNTIME(day, 0, 0, -infinity), platform::invalid_operation_error);
    EXPECT_THROW(GET_SUNTIME(nan, 0, 0, 0), platform::invalid_operation_error);
    // The largest whole units that fit still compute, one turn at a time.
    EXPECT_NO_THROW(GET_SUNTIME(day, 45, 2147483647.0, 0));
}
