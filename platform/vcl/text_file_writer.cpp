#include "platform/vcl/text_file_writer.hpp"

#include "platform/core/file_replace.hpp"
#include "platform/vcl/io_errors.hpp"
#include "platform/vcl/windows1252.hpp"

namespace platform {

void write_text_file(const QString& path, const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += u"\r\n";
    }
    const QByteArray content = encode_windows1252(text);
    if (const int error = replace_file(path, content)) {
        throw io_error_from_errno(error);
    }
}

} // namespace platform
