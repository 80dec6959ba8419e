#include "platform/text_file_writer.hpp"

#include "platform/io_errors.hpp"
#include "platform/windows1252.hpp"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The rename that replaces the file needs only the folder's permission: ask the file itself.
void check_file_writable(const QString& path) {
    if (!QFileInfo::exists(path)) {
        return;
    }
    errno = 0;
    const int probe = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (probe < 0) {
        throw io_error_from_errno(errno);
    }
    ::close(probe);
}

// Qt keeps the system's number to itself; errno still holds the last failed call's.
[[noreturn]] void throw_last_error() { throw io_error_from_errno(errno != 0 ? errno : EIO); }

} // namespace

void write_text_file(const QString& path, const QStringList& lines) {
    QByteArray content;
    for (const QString& line : lines) {
        content += encode_windows1252(line) + "\r\n";
    }
    check_file_writable(path);
    QSaveFile file(path);
    // A folder without write permission still lets a writable file be written in place.
    file.setDirectWriteFallback(true);
    errno = 0;
    // Unbuffered: a buffered QSaveFile drops what a short write leaves over and commits anyway.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw_last_error();
    }
    errno = 0;
    if (file.write(content) != content.size() || !file.commit()) {
        throw_last_error();
    }
}

} // namespace platform
