#include "platform/vcl/text_file_writer.hpp"

#include "platform/core/file_replace.hpp"
#include "platform/vcl/io_errors.hpp"
#include "platform/vcl/windows1252.hpp"

#include <QFile>

namespace platform {

void write_text_file(const QString& path, const QStringList& lines) {
    // The bytes go into one buffer of their size, with no copy of the whole text before them.
    qsizetype size = 0;
    for (const QString& line : lines) {
        size += line.size() + 2;
    }
    QByteArray content;
    content.reserve(size);
    for (const QString& line : lines) {
        content += encode_windows1252(line);
        content += "\r\n";
    }
    if (const int error = replace_file(QFile::encodeName(path), content)) {
        throw io_error_from_errno(error);
    }
}

} // namespace platform
