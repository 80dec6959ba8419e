#include "platform/vcl/text_file_reader.hpp"

#include "platform/core/regular_file.hpp"
#include "platform/vcl/io_errors.hpp"
#include "platform/vcl/windows1252.hpp"

#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <cstring>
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

bool text_file_reader::bytes_left() {
    while (position_ == filled_) {
        if (last_block_) {
            return false;
        }
        errno = 0;
        const std::size_t count = std::fread(block_.data(), 1, block_.size(), file_);
        if (count < block_.size() && std::ferror(file_)) {
            throw io_error_from_errno(errno);
        }
        const void* mark = std::memchr(block_.data(), end_of_file_mark, count);
        position_ = 0;
        filled_ = mark == nullptr
                      ? count
                      : static_cast<std::size_t>(static_cast<const char*>(mark) - block_.data());
        last_block_ = mark != nullptr || count < block_.size();
    }
    return true;
}

bool text_file_reader::read_line(QString& line) {
    if (!bytes_left()) {
        return false;
    }
    // The part of a line that began in an earlier block.
    QByteArray begun;
    for (;;) {
        const char* start = block_.data() + position_;
        const auto* end = static_cast<const char*>(std::memchr(start, '\n', filled_ - position_));
        if (end != nullptr) {
            position_ += static_cast<std::size_t>(end - start) + 1;
            QByteArrayView bytes(start, end);
            if (!begun.isEmpty()) {
                begun.append(bytes);
                bytes = begun;
            }
            if (bytes.endsWith('\r')) {
                bytes.chop(1);
            }
            line = decode_windows1252(bytes);
            return true;
        }
        begun.append(start, static_cast<qsizetype>(filled_ - position_));
        position_ = filled_;
        if (!bytes_left()) {
            line = decode_windows1252(begun);
            return true;
        }
    }
}

} // namespace platform
