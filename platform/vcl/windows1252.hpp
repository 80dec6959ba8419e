#pragma once

// The Windows-1252 code page ("ANSI" on French Windows systems) of the calculator's files.
// One byte per character; Unicode in memory. Not QStringDecoder: Qt 6's own converters know only
// the UTF encodings and Latin-1 (Windows-1252 comes only with a Qt built with ICU), and the file
// must read and write the same on every build.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

// Every byte gives one character; the five bytes the code page leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) give the control characters of the same number, as Windows reads them.
QString decode_windows1252(QByteArrayView bytes);

// Every character gives one byte; a character the code page lacks is written as "?".
QByteArray encode_windows1252(QStringView text);

// Whether the code page has a byte for every character of text, so that none would be written
// as "?".
bool encodable_in_windows1252(QStringView text);

} // namespace platform
