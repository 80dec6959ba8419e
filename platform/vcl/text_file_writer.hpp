#pragma once

// Stands in for the Windows runtime's text files. Not QTextStream on a QSaveFile: Qt 6 encodes
// no Windows-1252 of its own (windows1252.hpp), and its failures carry no runtime error code.
//
// Writes a whole text file of the Windows runtime: each line in the Windows-1252 code page
// followed by CR LF.

#include <QString>
#include <QStringList>

namespace platform {

// Creates the file or replaces it. The new content goes to a file beside it that replaces the
// old one only once complete, so a failure part-way leaves the old file whole. A file the user
// may not write is refused all the same. Throws file_error (io_errors.hpp).
void write_text_file(const QString& path, const QStringList& lines);

} // namespace platform
