#include "platform/core/file_replace.hpp"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The rename that replaces the file needs only the folder's permission: ask the file itself.
int file_writable_error(const QString& path) {
    if (!QFileInfo::exists(path)) {
        return 0;
    }
    errno = 0;
    const int probe = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (probe < 0) {
        return errno;
    }
    ::close(probe);
    return 0;
}

// Qt keeps the system's number to itself; errno still holds the last failed call's.
int last_error() { return errno != 0 ? errno : EIO; }

} // namespace

int replace_file(const QString& path, QByteArrayView content) {
    if (const int error = file_writable_error(path)) {
        return error;
    }
    QSaveFile file(path);
    // A folder without write permission still lets a writable file be written in place.
    file.setDirectWriteFallback(true);
    errno = 0;
    // Unbuffered: a buffered QSaveFile drops what a short write leaves over and commits anyway.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return last_error();
    }
    errno = 0;
    if (file.write(content.data(), content.size()) != content.size() || !file.commit()) {
        return last_error();
    }
    return 0;
}

} // namespace platform
