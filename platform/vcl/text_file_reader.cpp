#include "platform/vcl/text_file_reader.hpp"

#include "platform/core/regular_file.hpp"
#include "platform/vcl/io_errors.hpp"
#include "platform/vcl/windows1252.hpp"

#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int end_of_file_mark = 26;

} // namespace

text_file_reader::text_file_reader(const QString& path) {
    const int descriptor = open_regular_file(QFile::encodeName(path), O_RDONLY);
    if (descriptor < 0) {
        throw io_error_from_errno(errno);
    }
    file_ = ::fdopen(descriptor, "rb");
    if (file_ == nullptr) {
        const int error = errno;
        ::close(descriptor);
        throw io_error_from_errno(error);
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
