#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform {

// Creates the file or replaces it with exactly these bytes. The new content goes to a file
// beside it that replaces the old one only once complete, so a failure part-way leaves the old
// file whole; in a folder the user may not write, a writable file is written in place. A file
// the user may not write is refused all the same. Returns 0, or the system's error number of
// the failure.
int replace_file(const QString& path, QByteArrayView content);

} // namespace platform
