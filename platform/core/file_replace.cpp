#include "platform/core/file_replace.hpp"

#include "platform/core/regular_file.hpp"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The rename that replaces the file needs only the folder's permission: ask the file itself.
int file_writable_error(const QByteArray& path) {
    const int probe = open_regular_file(path, O_WRONLY);
    if (probe < 0) {
        return errno == ENOENT ? 0 : errno;
    }
    ::close(probe);
    return 0;
}

int write_all(int descriptor, QByteArrayView content) {
    const char* next = content.data();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, std::size_t(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return EIO;
        }
        next += written;
        left -= written;
    }
    return 0;
}

// The new bytes over the old ones. The space is reserved before the first byte is written, so a
// full disk refuses the write with the old bytes intact.
int write_over(int descriptor, QByteArrayView content) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        return errno;
    }
    if (!content.isEmpty()) {
        if (const int error = ::posix_fallocate(descriptor, 0, off_t(content.size()))) {
            // A reservation that failed part-way may have lengthened the file.
            if (::ftruncate(descriptor, status.st_size) != 0) {
                return errno;
            }
            return error;
        }
    }
    if (const int error = write_all(descriptor, content)) {
        return error;
    }
    if (::ftruncate(descriptor, off_t(content.size())) != 0 || ::fsync(descriptor) != 0) {
        return errno;
    }
    return 0;
}

// For a folder that takes no new file.
int write_in_place(const QByteArray& path, QByteArrayView content) {
    const int descriptor = open_regular_file(path, O_WRONLY);
    if (descriptor < 0) {
        return errno;
    }
    const int error = write_over(descriptor, content);
    if (::close(descriptor) != 0 && error == 0) {
        return errno;
    }
    return error;
}

// Qt keeps the system's number to itself; errno still holds the last failed call's.
int last_error() { return errno != 0 ? errno : EIO; }

} // namespace

int replace_file(const QString& path, QByteArrayView content) {
    const QByteArray native_path = QFile::encodeName(path);
    if (const int error = file_writable_error(native_path)) {
        return error;
    }
    QSaveFile file(path);
    errno = 0;
    // Unbuffered: a buffered QSaveFile drops what a short write leaves over and commits anyway.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // Qt's own sign of a folder that takes no new file; the file itself may still be written.
        if (errno == EACCES && QFileInfo::exists(path)) {
            return write_in_place(native_path, content);
        }
        return last_error();
    }
    errno = 0;
    if (file.write(content.data(), content.size()) != content.size() || !file.commit()) {
        return last_error();
    }
    return 0;
}

} // namespace platform
