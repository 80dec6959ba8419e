#include "platform/vcl/text_file_reader.hpp"

#include "platform/vcl/io_errors.hpp"
#include "platform/vcl/windows1252.hpp"

#include <QByteArray>
#include <QFile>
#include <cerrno>

namespace platform {

namespace {

constexpr int end_of_file_mark = 26;

} // namespace

text_file_reader::text_file_reader(const QString& path) {
    errno = 0;
    file_ = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (file_ == nullptr) {
        throw io_error_from_errno(errno);
    }
}

text_file_reader::~text_file_reader() { std::fclose(file_); }

int text_file_reader::next_byte() {
    errno = 0;
    const int byte = std::getc(file_);
    if (byte == EOF && std::ferror(file_)) {
        throw io_error_from_errno(errno);
    }
    if (byte == EOF || byte == end_of_file_mark) {
        ended_ = true;
        return EOF;
    }
    return byte;
}

bool text_file_reader::read_line(QString& line) {
    if (ended_) {
        return false;
    }
    int byte = next_byte();
    if (byte == EOF) {
        return false;
    }
    QByteArray bytes;
    while (byte != EOF && byte != '\n') {
        bytes.append(static_cast<char>(byte));
        byte = next_byte();
    }
    if (byte == '\n' && bytes.endsWith('\r')) {
        bytes.chop(1);
    }
    line = decode_windows1252(bytes);
    return true;
}

} // namespace platform
