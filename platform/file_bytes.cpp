/*
 * Reads a whole file through QFile, with the path's bytes turned into a QString by the system's
 * file-name encoding; a failure to open or read throws file_open_error.
 */
#include "platform/file_bytes.hpp"

#include "platform/runtime_errors.hpp"

#include <QFile>

namespace platform {

std::string read_file_bytes(const std::string& path) {
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!file.open(QIODevice::ReadOnly)) {
        throw file_open_error(path, file.errorString().toStdString());
    }
    const QByteArray bytes = file.readAll();
    // The error state shows whether readAll stopped short on a read failure.
    if (file.error() != QFileDevice::NoError) {
        throw file_open_error(path, file.errorString().toStdString());
    }
    return bytes.toStdString();
}

} // namespace platform
