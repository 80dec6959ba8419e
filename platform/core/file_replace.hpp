#pragma once

// Safe replacement of a whole file, for the saved answer, "meteo.ini" and "ville.txt". Not
// QSaveFile: its QString path cannot name a file in a folder whose name is not UTF-8; buffered,
// it drops what a short write leaves over and commits anyway; it gives up in a folder the user
// may not write even when the file is writable; it hands the file to whoever saves it; and it
// replaces a file the user may not write, which the runtimes refuse.

#include <QByteArray>
#include <QByteArrayView>

namespace platform {

// Creates the file or replaces it with exactly these bytes; path is the system's own bytes, as
// QFile::encodeName gives them. The new content goes to a file beside it (the name, "." and six
// letters or digits) that replaces the old one only once complete, so a failure part-way leaves
// the old file whole; the replacement keeps the old file's permission bits, and its owner and
// group where the process may give them (root). A link stays a link: the file it points to is
// replaced. In a folder the user may not write, a writable file is written in place, its space
// reserved first: a full disk then refuses the write and leaves the old bytes. A file the user
// may not write, and anything but a regular file (a FIFO, a socket, a device), is refused at
// once. Returns 0, or the system's error number of the failure (EACCES for a file that is not a
// regular file, EISDIR for a folder).
int replace_file(const QByteArray& path, QByteArrayView content);

} // namespace platform
