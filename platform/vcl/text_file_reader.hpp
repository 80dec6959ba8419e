#pragma once

// Stands in for the Windows runtime's text files. Not QTextStream: Qt 6 decodes no Windows-1252
// of its own (windows1252.hpp), knows no end-of-file character, and its failures carry no
// runtime error code.
//
// Reads a text file of the Windows runtime line by line: bytes in the Windows-1252 code page,
// a line ends at LF or at CR LF, the last line may lack its end, and a character with code 26
// ends the file. A CR that no LF follows stays in the line.

#include <QString>
#include <cstdio>

namespace platform {

class text_file_reader {
public:
    // Throws file_error (io_errors.hpp) when the file cannot be opened; anything but a regular
    // file, a FIFO among others, is refused at once as a file the user may not read.
    explicit text_file_reader(const QString& path);
    ~text_file_reader();
    text_file_reader(const text_file_reader&) = delete;
    text_file_reader& operator=(const text_file_reader&) = delete;

    // The next line into line, or false at the end of the file. Throws file_error when the
    // file cannot be read.
    bool read_line(QString& line);

private:
    // Whether bytes are left, reading the next block once the present one is used up.
    bool bytes_left();

    std::FILE* file_;
    // One block of the file; only the bytes before a code 26 count.
    QByteArray block_{64 * 1024, Qt::Uninitialized};
    qsizetype position_ = 0;
    qsizetype filled_ = 0;
    // No block follows the present one: the file or its code 26 has been reached.
    bool last_block_ = false;
};

} // namespace platform
