/*
 * Pins down the date and time encoding: a date is a count of days from 30 December 1899, and a
 * time is a fraction of a day. Decoding rounds to the nearest millisecond. Dates that do not exist
 * throw conversion_error, and out-of-range time parts throw invalid_time_error.
 */
#include "platform/core/date_time.hpp"
#include "platform/core/runtime_errors.hpp"

#include <gtest/gtest.h>

using namespace platform;

TEST(DateTime, EncodesDatesAsDaysSinceTheEpoch) {
    EXPECT_EQ(encode_date(1899, 12, 30), 0.0);
    // 31 December 1899 is day 1, so 1 January 1900 is day 2.
    EXPECT_EQ(encode_date(1900, 1, 1), 2.0);
    EXPECT_EQ(encode_date(2005, 12, 21), 38707.0);
    EXPECT_EQ(encode_date(1899, 12, 29), -1.0);
    // 2000 is divisible by 400, so it is a leap year and 29 February exists.
    EXPECT_EQ(encode_date(2000, 2, 29) - encode_date(2000, 2, 28), 1.0);
}

TEST(DateTime, RefusesDaysThatDoNotExist) {
    // 2005 is not a leap year.
    EXPECT_THROW(encode_date(2005, 2, 29), conversion_error);
    EXPECT_THROW(encode_date(2005, 13, 1), conversion_error);
    EXPECT_THROW(encode_date(0, 1, 1), conversion_error);
}

TEST(DateTime, EncodesTimesAsFractionsOfADay) {
    // 18 hours out of 24 is 0.75.
    EXPECT_EQ(encode_time(18, 0, 0, 0), 0.75);
    EXPECT_EQ(encode_time(0, 0, 0, 0), 0.0);
    // 8:41 is 521 minutes out of the day's 1440.
    EXPECT_EQ(encode_time(8, 41, 0, 0), (60.0 * 8 + 41) / 1440);
    EXPECT_THROW(encode_time(24, 0, 0, 0), invalid_time_error);
    EXPECT_THROW(encode_time(23, 60, 0, 0), invalid_time_error);
    EXPECT_THROW(encode_time(23, 59, 60, 0), invalid_time_error);
    // Milliseconds run from 0 to 999.
    EXPECT_THROW(encode_time(23, 59, 59, 1000), invalid_time_error);
}

TEST(DateTime, DecodesToTheNearestMillisecond) {
    const TDateTime value = encode_date(2009, 6, 21) + encode_time(7, 2, 30, 250);
    const auto date = decode_date(value);
    EXPECT_EQ(date.year, 2009);
    EXPECT_EQ(date.month, 6u);
    EXPECT_EQ(date.day, 21u);
    const auto time = decode_time(value);
    EXPECT_EQ(time.hour, 7u);
    EXPECT_EQ(time.minute, 2u);
    EXPECT_EQ(time.second, 30u);
    EXPECT_EQ(time.millisecond, 250u);
    EXPECT_EQ(year_of(value), 2009);

    // A hair before midnight rounds into the next day instead of reading as 24:00.
    const TDateTime almost_midnight = encode_date(2005, 12, 31) + 0.9999999999;
    // The value falls 1e-10 of a day short of midnight, about 0.0000086 seconds, which is well
    // under half a millisecond. So it rounds up to 1 January 2006 at 00:00.
    EXPECT_EQ(decode_date(almost_midnight).year, 2006);
    EXPECT_EQ(decode_time(almost_midnight).hour, 0u);
}

TEST(DateTime, NegativeValuesKeepAPositiveTimeOfDay) {
    // The whole part, -1, gives the day: 29 December 1899. The fraction's size, 0.25 of 24 hours,
    // gives 6:00.
    const auto date = decode_date(-1.25);
    EXPECT_EQ(date.day, 29u);
    EXPECT_EQ(decode_time(-1.25).hour, 6u);
}

TEST(DateTime, NowIsTodaysLocalDate) {
    const TDateTime before = now();
    EXPECT_GT(before, encode_date(2020, 1, 1));
    EXPECT_LE(before, now());
}
