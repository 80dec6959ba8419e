/*
 * Reads and writes whole files named by byte paths. A read opens only a regular file, through
 * open_regular_file, and hands the descriptor to a QFile that closes it. Any failure while reading
 * is reported as an open error. A write goes through replace_file, which returns an error number
 * that is reported as a create error.
 */
#include "platform/lcl/file_bytes.hpp"

#include "platform/core/file_replace.hpp"
#include "platform/core/regular_file.hpp"
#include "platform/core/runtime_errors.hpp"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

std::string read_file_bytes(const std::string& path) {
    // errno, set by open_regular_file, gives the reason in the message below.
    const int descriptor = open_regular_file(QByteArray::fromStdString(path), O_RDONLY);
    if (descriptor < 0) {
        throw file_access_error(file_access_error::access::open, path, std::strerror(errno));
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw file_access_error(file_access_error::access::open, path,
                                file.errorString().toStdString());
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw file_access_error(file_access_error::access::open, path,
                                file.errorString().toStdString());
    }
    return bytes.toStdString();
}

void write_file_bytes(const std::string& path, const std::string& bytes) {
    // A nonzero result is the system's error number for the failed replacement.
    if (const int error = replace_file(QByteArray::fromStdString(path),
                                       QByteArrayView(bytes.data(), bytes.size()))) {
        throw file_access_error(file_access_error::access::create, path, std::strerror(error));
    }
}

} // namespace platform
