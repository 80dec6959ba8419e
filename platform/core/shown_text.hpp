#pragma once

// The part of an outside text (a feed value, a file name, a server's words) that a message shows.
// A message box or a status bar lays out all of the text it is given: a few megabytes of it held
// the window for minutes, and hundreds of lines made a box taller than the screen.

#include <QString>

namespace platform {

// A text within both bounds is shown whole.
inline constexpr qsizetype shown_text_characters = 300;
inline constexpr int shown_text_lines = 10;

// The text itself when it is within the bounds; else its start, cut before the character or the
// line end that goes beyond them, followed by "…", so that the result keeps within them too. A
// character is a code point (a surrogate pair is never split); a line ends with LF, CR, CR LF,
// U+2028 or U+2029.
QString shown_text(const QString& text);

} // namespace platform
