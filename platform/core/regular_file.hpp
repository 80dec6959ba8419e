#pragma once

// The files the programs keep are regular files. Anything else by their name is refused before
// it is opened for good: opening a FIFO blocks until a peer comes, and a device takes or gives
// bytes that are no file's.

#include <QByteArray>
#include <sys/types.h>

namespace platform {

// The system's error number for a path that is not a regular file: EISDIR for a folder (what
// the system itself says of one), EACCES for a FIFO, a socket or a device.
int not_regular_file_error(mode_t mode);

// Opens a regular file (symbolic links followed) with flags (O_RDONLY or O_WRONLY, never
// O_CREAT) without ever blocking. Returns the descriptor, or -1 with errno set.
int open_regular_file(const QByteArray& path, int flags);

} // namespace platform
