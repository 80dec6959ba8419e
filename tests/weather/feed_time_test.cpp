/*
 * Checks the text conversions for feed times and dates: read_feed_time parses a feed time string
 * and time_form prints it back as HH:MM:SS, while date_form prints a date built with
 * platform::encode_date. Each test walks a table of examples, so a new case is one more row.
 */
#include "platform/core/runtime_errors.hpp"
#include "weather/feed_time.hpp"

#include <gtest/gtest.h>
#include <string>

using namespace skyfeed;

namespace {

// The shown form, or the conversion's message when it fails.
std::string shown(const std::string& feed_text) {
    // Parsing and printing share one try so a parse failure's message is compared like any printed
    // form; only conversion_error is caught, so any other exception fails the test.
    try {
        return time_form(read_feed_time(feed_text));
    } catch (const platform::conversion_error& error) {
        return error.what();
    }
}

} // namespace

TEST(FeedTime, ReadsTwelveAndTwentyFourHourTexts) {
    struct example {
        std::string feed_text;
        std::string shown;
    };
    // Per the rows: AM/PM in any case is honoured, blanks or nothing read as midnight, text after
    // the time and any field past the seconds are dropped, and a space separates like a colon. A
    // tab, sign, dot or letter separator gives the format message. An out-of-range value gives a
    // message echoing hour:minute:second.fraction as read, e.g. "13:00 PM" gives 13+12=25. An hour
    // too large for any integer is expected as the largest unsigned 64-bit value.
    const example examples[] = {
        {"7:02 AM", "07:02:00"},
        {"8:24 PM", "20:24:00"},
        {"12:05 AM", "00:05:00"},
        {"12:40 PM", "12:40:00"},
        {"0:30 PM", "12:30:00"},
        {"7:02:30 pm", "19:02:30"},
        {"19:02", "19:02:00"},
        {"7", "07:00:00"},
        {"7:02 A.M. local", "07:02:00"},
        {"   ", "00:00:00"},
        {"", "00:00:00"},
        {"007:2", "07:02:00"},
        {"7:02:30:999", "07:02:30"},
        {"7 02", "07:02:00"},
        {"PM 7", "12:00:00"},
        {"11:59:59 pm", "23:59:59"},
        {"N/A", "Invalid Time format"},
        {"7h02", "Invalid Time format"},
        {"7.30", "Invalid Time format"},
        {"\t7:02", "Invalid Time format"},
        {"-7:02", "Invalid Time format"},
        {"1:2:3:4:5", "Invalid Time format"},
        {"13:00 PM", "25:0:0.0 is not a valid time specification"},
        {"24:00", "24:0:0.0 is not a valid time specification"},
        {"7:60", "7:60:0.0 is not a valid time specification"},
        {"7:02:60", "7:2:60.0 is not a valid time specification"},
        {"0:0:0:1000", "0:0:0.1000 is not a valid time specification"},
        {"99999999999999999999999", "18446744073709551615:0:0.0 is not a valid time specification"},
    };
    for (const example& e : examples) {
        // The quoted feed text labels a failing row, since one test covers the whole table.
        EXPECT_EQ(shown(e.feed_text), e.shown) << "'" << e.feed_text << "'";
    }
}

TEST(FeedTime, DatesAreDayMonthAndTwoDigitYear) {
    struct example {
        int year;
        unsigned month;
        unsigned day;
        double time_of_day;
        std::string shown;
    };
    // Day and month print without leading zeros and the year as its last two digits, so 2105 shows
    // as 05 and 2000 as 00.
    const example examples[] = {
        {2009, 6, 21, 0.0, "21-6-09"},   {2010, 1, 5, 0.0, "5-1-10"},
        {1999, 12, 31, 0.0, "31-12-99"}, {2000, 1, 1, 0.0, "1-1-00"},
        {2105, 3, 9, 0.0, "9-3-05"},     {2009, 6, 21, 0.9999, "21-6-09"},
    };
    for (const example& e : examples) {
        // The time of day is added to the encoded date as a double; the 0.9999 row expects the day
        // shown to stay the same.
        EXPECT_EQ(date_form(platform::encode_date(e.year, e.month, e.day) + e.time_of_day),
                  e.shown);
    }
}
