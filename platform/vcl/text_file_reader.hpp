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
    int next_byte();

    std::FILE* file_;
    bool ended_ = false;
};

} // namespace platform
