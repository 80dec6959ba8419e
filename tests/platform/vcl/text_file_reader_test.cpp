/*
 * Checks how text_file_reader turns a file's bytes into lines: CRLF or LF ends a line, a lone CR
 * stays in the text, byte 26 ends the file, and each byte above 127 reads as one character, 0xEE
 * as î and 0x80 as €. The fixture writes the bytes to one file in a temporary folder, and read_all
 * calls read_line until it returns false. A failure to open or read comes out as a file_error
 * whose code and message the tests check, and anything but a regular file is refused as soon as
 * the reader is built.
 */
#include "platform/core/runtime_errors.hpp"
#include "platform/vcl/text_file_reader.hpp"
#include "tests/support/as_unprivileged_user.hpp"
#include "tests/support/non_regular_files.hpp"
#include "tests/support/qt_printers.hpp"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <string>

using namespace Qt::Literals::StringLiterals;

using namespace platform;

namespace {

class TextFileReader : public ::testing::Test {
protected:
    // QFile opened WriteOnly truncates, so each call replaces what the previous case wrote at the
    // same path.
    QString write(const QByteArray& bytes) {
        const QString path = folder.filePath("ville.txt");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Stops at the first false; an empty line is still appended, so a file holding only LF gives
    // one empty line.
    QStringList read_all(const QString& path) {
        text_file_reader reader(path);
        QStringList lines;
        QString line;
        while (reader.read_line(line)) {
            lines.append(line);
        }
        return lines;
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(TextFileReader, SplitsLinesAsTheRuntimeDoes) {
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"Paris\r\nLyon\r\n", {"Paris", "Lyon"}},
        {"Paris\nLyon\n", {"Paris", "Lyon"}},
        {"Paris\r\nLyon", {"Paris", "Lyon"}},
        {"\r\n\r\n", {"", ""}},
        {"\n", {""}},
        {"Paris\n\nLyon", {"Paris", "", "Lyon"}},
        {"  Paris \t\r\n", {"  Paris \t"}},
        // A CR alone ends no line.
        {"Paris\rLyon\r\n", {"Paris\rLyon"}},
        {"Paris\r", {"Paris\r"}},
        {"Paris\r\r\n", {"Paris\r"}},
        // Character 26 ends the file, within a line or at its start.
        {"Paris\r\n\x1aLyon\r\n", {"Paris"}},
        {"Par\x1ais\r\nLyon", {"Par"}},
        {"\x1a", {}},
        {"N\xEEmes\r\n\x80", {u"Nîmes"_s, u"€"_s}},
    };
    // The bytes go into the failure message as hex, since many cases hold control bytes.
    for (const auto& [bytes, lines] : cases) {
        EXPECT_EQ(read_all(write(bytes)), lines) << bytes.toHex().constData();
    }
}

TEST_F(TextFileReader, LinesAndLineEndsAcrossTheBlocksOfALargeFile) {
    // A long first line puts what follows it on either side of wherever a block of the file
    // may end.
    for (const qsizetype length : {4094, 4095, 4096, 8191, 65534, 65535, 65536, 65537, 300'000}) {
        // The lengths sit below, at and past 4096 and 65536, one below 8192, and far beyond at
        // 300000. The bytes after the long line, such as a CRLF, a lone CR or byte 26, therefore
        // fall on each side of those sizes.
        const QByteArray first(length, 'a');
        const struct {
            QByteArray after;
            QStringList lines;
        } cases[] = {
            {"\r\nLyon\r\n", {first, "Lyon"}},
            {"\rLyon", {first + "\rLyon"}},
            {"\r", {first + "\r"}},
            {"\n\n\xC9vry", {first, "", u"\u00C9vry"_s}},
            {"\x1a\r\nLyon\r\n", {first}},
            {"\r\n\x1aLyon", {first}},
        };
        for (const auto& [after, lines] : cases) {
            EXPECT_EQ(read_all(write(first + after)), lines)
                << length << " " << after.toHex().constData();
        }
    }
}

// After the first false every further call returns false too, and the failed calls leave line
// holding the last line read.
TEST_F(TextFileReader, AtTheEndItKeepsSayingSo) {
    text_file_reader reader(write("Paris\x1aLyon"));
    QString line;
    EXPECT_TRUE(reader.read_line(line));
    EXPECT_FALSE(reader.read_line(line));
    EXPECT_FALSE(reader.read_line(line));
    EXPECT_EQ(line, "Paris");
}

TEST_F(TextFileReader, AMissingFileIsFileNotFound) {
    try {
        text_file_reader reader(folder.filePath("ville.txt"));
        FAIL() << "opened a missing file";
    } catch (const file_error& error) {
        EXPECT_EQ(error.code(), 2);
        EXPECT_STREQ(error.what(), "Fichier introuvable");
    }
}

TEST_F(TextFileReader, AFileTheUserMayNotReadIsAccessDenied) {
    const QString path = write("Paris\r\n");
    // The file gets no permissions at all, and the unprivileged scope makes them bind even under
    // root, so the open must fail with code 5.
    QFile::setPermissions(path, QFileDevice::Permissions{});
    as_unprivileged_user user(folder.path());
    try {
        text_file_reader reader(path);
        FAIL() << "opened an unreadable file";
    } catch (const file_error& error) {
        EXPECT_EQ(error.code(), 5);
        EXPECT_STREQ(error.what(), "Accès au fichier refusé");
    }
}

TEST_F(TextFileReader, AFileThatFailsToBeReadGivesTheSystemsError) {
    // A regular file by its kind, whose first byte is the memory at address 0.
    text_file_reader reader("/proc/self/mem");
    QString line;
    try {
        // The opening succeeds, and the failure comes only when read_line reads; its message
        // carries the EIO number.
        reader.read_line(line);
        FAIL() << "read the memory at address 0";
    } catch (const file_error& error) {
        EXPECT_EQ(error.code(), EIO);
        EXPECT_EQ(error.what(), "Erreur E/S " + std::to_string(EIO));
    }
}

TEST_F(TextFileReader, AFolderCannotBeReadAsAFile) {
    EXPECT_THROW(read_all(folder.path()), file_error);
}

TEST_F(TextFileReader, AnythingButARegularFileIsRefusedAtOnceAsAccessDenied) {
    const QString path = folder.filePath("ville.txt");
    // The FIFO would block the opening; the device would never end.
    for (const auto& make : {make_fifo, +[](const QString& at) {
                                 make_link_to_device(at, "/dev/zero");
                             }}) {
        // Both kinds are made at the same path, so the previous one is removed first.
        QFile::remove(path);
        make(path);
        try {
            text_file_reader reader(path);
            // file_kind is printed in octal, so the type bits show as they do in a mode.
            ADD_FAILURE() << "opened " << std::oct << file_kind(path);
        } catch (const file_error& error) {
            EXPECT_EQ(error.code(), 5);
            EXPECT_STREQ(error.what(), "Accès au fichier refusé");
        }
    }
}
