/*
 * Reads the feed's time texts into time parts, and writes times and dates in fixed forms.
 * read_feed_time collects up to four digit runs with saturating arithmetic, applies the A or P
 * marker, then range-checks the result. time_form and date_form only format with snprintf.
 */
#include "weather/feed_time.hpp"

#include "platform/core/runtime_errors.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace skyfeed {

namespace {

using number = std::uint64_t;
constexpr number largest = std::numeric_limits<number>::max();

// Absurdly long runs of digits stay at the largest number rather than wrapping round.
number saturated_sum(number a, number b) { return a > largest - b ? largest : a + b; }

// Both the multiplication and the addition stop at the largest value, so a very long digit run
// stays at that value and then fails the range check instead of wrapping back into range.
number appended_digit(number value, char digit) {
    const number tens = value > largest / 10 ? largest : value * 10;
    return saturated_sum(tens, static_cast<number>(digit - '0'));
}

[[noreturn]] void invalid_format() { throw platform::conversion_error("Invalid Time format"); }

} // namespace

platform::time_parts read_feed_time(const std::string& text) {
    enum class half { none, before_noon, after_noon };
    std::array<number, 4> numbers{};
    std::size_t count = 0;
    bool in_number = false;
    half marker = half::none;
    // An empty text, or one of blanks and colons only, reads as 00:00:00.000.
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (!in_number) {
                if (count == numbers.size()) {
                    invalid_format();
                }
                in_number = true;
                ++count;
            }
            numbers[count - 1] = appended_digit(numbers[count - 1], c);
        } else if (c == ' ' || c == ':') {
            in_number = false;
        } else if (c == 'A' || c == 'a') {
            marker = half::before_noon;
            // Nothing after the first A or P is read, so "7:02 AM xyz" reads as 07:02.
            break;
        } else if (c == 'P' || c == 'p') {
            marker = half::after_noon;
            break;
        } else {
            invalid_format();
        }
    }
    auto [hour, minute, second, millisecond] = numbers;
    // "7:02 PM" gives hour 19, "12:30 PM" keeps 12 and "12:30 AM" gives 0. "13 PM" gives 25, which
    // the range check refuses.
    if (marker == half::after_noon && hour != 12) {
        hour = saturated_sum(hour, 12);
    } else if (marker == half::before_noon && hour == 12) {
        hour = 0;
    }
    if (hour >= 24 || minute >= 60 || second >= 60 || millisecond >= 1000) {
        throw platform::conversion_error(
            std::to_string(hour) + ":" + std::to_string(minute) + ":" + std::to_string(second) +
            "." + std::to_string(millisecond) + " is not a valid time specification");
    }
    return {static_cast<unsigned>(hour), static_cast<unsigned>(minute),
            static_cast<unsigned>(second), static_cast<unsigned>(millisecond)};
}

std::string time_form(const platform::time_parts& time) {
    char text[40];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", time.hour, time.minute, time.second);
    return text;
}

std::string date_form(platform::TDateTime date) {
    const platform::date_parts parts = platform::decode_date(date);
    char text[40];
    std::snprintf(text, sizeof text, "%u-%u-%02d", parts.day, parts.month, parts.year % 100);
    return text;
}

} // namespace skyfeed
