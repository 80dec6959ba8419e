#pragma once

// What the window's controls show of a text. The window's texts are UTF-8 byte strings that the
// controls take character for character, a byte-order mark at the start as well (which
// QString::fromUtf8 would drop). A label or the caption shows no more of a text than the window
// can: a label laying out a megabyte of a feed value keeps the window from answering for
// seconds, and the record keeps the whole value.

#include <QString>
#include <string>

namespace skyfeed {

QString window_text(const std::string& text);

// What a message shows of the text too (platform::shown_text), more than a label holds on a line
// across the whole 600-pixel window; only the start of a long text is decoded.
QString shown_text(const std::string& text);

} // namespace skyfeed
