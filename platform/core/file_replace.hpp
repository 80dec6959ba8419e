#pragma once

// Safe replacement of a whole file, for the saved answer and "ville.txt". Not QSaveFile as is:
// buffered, it drops what a short write leaves over and commits anyway; it gives up in a folder
// the user may not write even when the file is writable; and it replaces a file the user may
// not write, which the runtimes refuse.

#include <QByteArrayView>
#include <QString>

namespace platform {

// Creates the file or replaces it with exactly these bytes. The new content goes to a file
// beside it that replaces the old one only once complete, so a failure part-way leaves the old
// file whole. In a folder the user may not write, a writable file is written in place, its
// space reserved first: a full disk then refuses the write and leaves the old bytes. A file the
// user may not write, and anything but a regular file (a FIFO, a socket, a device), is refused
// at once. Returns 0, or the system's error number of the failure (EACCES for a file that is
// not a regular file, EISDIR for a folder).
int replace_file(const QString& path, QByteArrayView content);

} // namespace platform
