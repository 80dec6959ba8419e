/*
 * Parses numbers typed by the user with the locale's decimal separator. The text is scanned by
 * hand into a plain ASCII form with '.' as the decimal point, and std::from_chars then reads it,
 * which ignores the locale. Any leftover character, a missing part or an out-of-range value throws
 * conversion_error.
 */
#include "platform/vcl/locale_numbers.hpp"

#include "platform/core/runtime_errors.hpp"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <string>

namespace platform {

namespace {

// ASCII digits only, so other scripts' digits and thousands separators stop the scan.
bool is_digit(QChar character) { return character >= u'0' && character <= u'9'; }

// Moves position past the digits there and appends them to out.
void take_digits(const QString& text, qsizetype& position, std::string& out) {
    while (position < text.size() && is_digit(text[position])) {
        // Safe to narrow to char, since only '0' to '9' get here.
        out += static_cast<char>(text[position].unicode());
        ++position;
    }
}

// Moves position past a sign there and appends it to out; a "+" only when keep_plus.
void take_sign(const QString& text, qsizetype& position, std::string& out, bool keep_plus) {
    if (position < text.size() && (text[position] == u'+' || text[position] == u'-')) {
        if (keep_plus || text[position] == u'-') {
            out += static_cast<char>(text[position].unicode());
        }
        ++position;
    }
}

// The whole of number read as a T; false when it is not one or lies beyond its range.
template <typename T> bool read_whole(const std::string& number, T& value) {
    // Parses the whole string: a partial parse such as "12x" or an out-of-range value returns
    // false.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc{} && end == number.data() + number.size();
}

void skip_blanks(const QString& text, qsizetype& position) {
    // Only character 32: tabs and other white space are faults.
    while (position < text.size() && text[position] == u' ') {
        ++position;
    }
}

[[noreturn]] void not_a_float(const QString& text) {
    throw conversion_error("'" + text.toStdString() + "' is not a valid floating point value");
}

} // namespace

// Asked again at each call, so a change to the default QLocale takes effect.
QString decimal_separator() { return QLocale().decimalPoint(); }

double text_to_double(const QString& text) {
    const QString separator = decimal_separator();
    qsizetype position = 0;
    skip_blanks(text, position);

    // The number again in the form that std::from_chars reads.
    std::string number;
    // The leading '+' is dropped because std::from_chars does not accept one before the mantissa.
    take_sign(text, position, number, false);
    std::string whole;
    std::string fraction;
    take_digits(text, position, whole);
    bool has_separator = false;
    // Compares the whole separator string, so a separator longer than one character also works.
    if (!separator.isEmpty() && QStringView(text).sliced(position).startsWith(separator)) {
        has_separator = true;
        position += separator.size();
        take_digits(text, position, fraction);
    }
    // The separator alone is accepted: "," with a French locale becomes "0" and reads as 0.
    if (whole.empty() && fraction.empty() && !has_separator) {
        not_a_float(text);
    }
    // The scan output is already in from_chars form: " -,5 " on French settings becomes "-0.5",
    // and "3," becomes "3".
    number += whole.empty() ? "0" : whole;
    if (!fraction.empty()) {
        number += '.' + fraction;
    }
    // "1e" and "1e+" throw, because an exponent needs digits.
    if (position < text.size() && (text[position] == u'E' || text[position] == u'e')) {
        number += 'e';
        ++position;
        take_sign(text, position, number, true);
        std::string exponent;
        take_digits(text, position, exponent);
        if (exponent.empty()) {
            not_a_float(text);
        }
        number += exponent;
    }
    skip_blanks(text, position);
    if (position != text.size()) {
        not_a_float(text);
    }

    double value = 0;
    // Besides from_chars errors, a result that is not finite is also rejected.
    if (!read_whole(number, value) || !std::isfinite(value)) {
        not_a_float(text);
    }
    return value;
}

int text_to_integer(const QString& text) {
    qsizetype position = 0;
    skip_blanks(text, position);
    std::string number;
    take_sign(text, position, number, false);
    std::string digits;
    take_digits(text, position, digits);
    int value = 0;
    // Trailing blanks are not allowed here, unlike in text_to_double; " -12" gives -12, while "-12
    // " and "99999999999" throw.
    if (digits.empty() || position != text.size() || !read_whole(number + digits, value)) {
        throw conversion_error("'" + text.toStdString() + "' is not a valid integer value");
    }
    return value;
}

} // namespace platform
