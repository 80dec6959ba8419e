/*
 * Reads Windows-1252 text files line by line, in blocks read through a stdio stream. bytes_left
 * refills block_ whenever it has been used up, and it stops at end of file or at the first byte
 * 26, which ends the text. read_line gathers one line across blocks and returns it without its LF
 * or CR LF.
 */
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

constexpr char end_of_file_mark = 26;

} // namespace

text_file_reader::text_file_reader(const QString& path) {
    const int descriptor = open_regular_file(QFile::encodeName(path), O_RDONLY);
    if (descriptor < 0) {
        // The file is opened through open_regular_file; a failure is reported through errno.
        throw io_error_from_errno(errno);
    }
    file_ = ::fdopen(descriptor, "rb");
    if (file_ == nullptr) {
        // errno is saved first because close could overwrite it.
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
        const auto count = static_cast<qsizetype>(
            std::fread(block_.data(), 1, static_cast<std::size_t>(block_.size()), file_));
        // A short read without ferror means end of file, which is not an error.
        if (count < block_.size() && std::ferror(file_)) {
            throw io_error_from_errno(errno);
        }
        const qsizetype mark = QByteArrayView(block_.constData(), count).indexOf(end_of_file_mark);
        position_ = 0;
        // Bytes from the mark on are never returned, even if the file goes on after it.
        filled_ = mark < 0 ? count : mark;
        // A short block or one with the mark is the last, so fread is not called again.
        last_block_ = mark >= 0 || count < block_.size();
    }
    return true;
}

// Returns false only when nothing is left, so a file ending in "\n" has no empty line after it.
bool text_file_reader::read_line(QString& line) {
    if (!bytes_left()) {
        return false;
    }
    // The part of a line that began in an earlier block.
    QByteArray begun;
    for (;;) {
        const QByteArrayView rest(block_.constData() + position_, filled_ - position_);
        const qsizetype end = rest.indexOf('\n');
        if (end >= 0) {
            position_ += end + 1;
            QByteArrayView bytes = rest.first(end);
            if (!begun.isEmpty()) {
                begun.append(bytes);
                bytes = begun;
            }
            // Checked after joining the parts, so a CR at the end of one block and an LF at the
            // start of the next still go together.
            if (bytes.endsWith('\r')) {
                bytes.chop(1);
            }
            line = decode_windows1252(bytes);
            return true;
        }
        begun.append(rest);
        position_ = filled_;
        if (!bytes_left()) {
            // The last line, without a line end, is still returned; it is never empty here,
            // because each block checked holds at least one byte.
            line = decode_windows1252(begun);
            return true;
        }
    }
}

} // namespace platform
