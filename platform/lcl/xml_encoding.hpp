#pragma once

// The encoding rule of the XML reader: UTF-8 by default, UTF-16 in either byte order by its
// byte-order mark, ISO-8859-1 when the declaration names it (under any of its registered
// aliases, in any letter case). A document that declares any other encoding, names the encoding
// twice in its declaration, has a second byte-order mark behind its first, or whose bytes are not
// valid in its encoding, is refused.
// Not the stream reader's own decoding, which takes every encoding Qt knows.

#include <QString>
#include <QStringView>
#include <string_view>

namespace platform {

struct decoded_xml {
    QString text;  // the document's characters, when error is empty
    QString error; // why the bytes were refused
    int line = 0;  // where, both counted from 1
    int column = 0;
};

decoded_xml decode_xml(std::string_view bytes);

// Line and column of the character at index, both counted from 1, as the reader's errors give
// them.
struct text_position {
    int line;
    int column;
};
text_position position_in(QStringView text, qsizetype index);

// XML's white space: blank, tab, line feed and carriage return, and nothing else.
inline bool is_xml_space(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

} // namespace platform
