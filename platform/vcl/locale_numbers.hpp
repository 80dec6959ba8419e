#pragma once

// Stands in for the runtime's text-to-number conversion. Not QLocale::toDouble: it also
// takes group separators and any white space around the number.
//
// Numbers typed by the user, read with the regional settings of the default QLocale.

#include <QString>

namespace platform {

// The settings' decimal separator ("," on French settings).
QString decimal_separator();

// Accepts blanks (character 32 only) before and after, an optional sign, a run of digits
// holding at most one decimal separator (at least a digit or the separator), and an optional
// exponent: "E" or "e", an optional sign and digits. No thousands separator. Throws
// conversion_error for any other text and for a number beyond the range of a double.
double text_to_double(const QString& text);

// Blanks before, an optional sign and decimal digits, within the range of an int. Throws
// conversion_error for any other text.
int text_to_integer(const QString& text);

} // namespace platform
