/*
 * Checks write_text_file: each line goes out in the code page with CRLF after it, a character the
 * page lacks becomes '?', and the file is replaced whole with no other file left beside it. When
 * the writing fails part-way the old bytes stay, and when the folder takes no new file the writing
 * happens in place. A FIFO or a link to a device is refused with code 5 and left as it was. The
 * fixture holds a temporary folder and one path in it, and failure_of_writing hands back the
 * raised error so each test can check its code and message.
 */
#include "platform/core/runtime_errors.hpp"
#include "platform/vcl/text_file_writer.hpp"
#include "tests/support/as_unprivileged_user.hpp"
#include "tests/support/file_size_limit.hpp"
#include "tests/support/non_regular_files.hpp"
#include "tests/support/qt_printers.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace platform;

namespace {

class TextFileWriter : public ::testing::Test {
protected:
    // Gives the owner full rights on the folder again, after make_folder_read_only took some away.
    // This body runs before the QTemporaryDir member is destroyed, so that member can then remove
    // the folder.
    ~TextFileWriter() override {
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A folder that takes no new file, around a file that anyone may write: the writing
    // happens in place.
    void make_folder_read_only() {
        // Write for others lets the user of as_unprivileged_user change the file itself. The
        // folder without write bits keeps any new file from being made.
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadOther | QFile::WriteOther));
        ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                             QFile::ReadOther | QFile::ExeOther));
    }

    // Hidden and system entries are listed too, so a leftover temporary file of any name shows up.
    QStringList files() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QByteArray contents() {
        QFile file(path);
        // A marker, not an empty array, so a file the writing removed cannot pass for an empty
        // one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    void put(const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The error the writing raised, with the code it carries.
    file_error failure_of_writing(const QStringList& lines) {
        try {
            write_text_file(path, lines);
        } catch (const file_error& error) {
            return error;
        }
        // Reached only when no file_error came; the code 0 returned makes the caller's checks on
        // code and message fail as well.
        ADD_FAILURE() << "the writing succeeded";
        return file_error(0, "");
    }

    QTemporaryDir folder;
    // Declared after folder, so folder already exists when this initializer asks it for a path.
    QString path = folder.filePath("ville.txt");
};

} // namespace

TEST_F(TextFileWriter, WritesEachLineInTheCodePageWithCrLf) {
    const struct {
        QStringList lines;
        QByteArray bytes;
    } cases[] = {
        {{}, ""},
        {{""}, "\r\n"},
        {{"Paris(48.5124 ; 2.2107)", u"Nîmes(43.5 ; 4.21)"_s},
         "Paris(48.5124 ; 2.2107)\r\nN\xEEmes(43.5 ; 4.21)\r\n"},
        {{u"Gdańsk €"_s}, "Gda?sk \x80\r\n"},
    };
    for (const auto& [lines, bytes] : cases) {
        write_text_file(path, lines);
        // Each case writes over the file the previous case left at the same path.
        EXPECT_EQ(contents(), bytes) << lines.join('|').toStdString();
    }
}

TEST_F(TextFileWriter, ReplacesTheWholeFileAndLeavesNothingBeside) {
    put("Paris(48.5124 ; 2.2107)\r\nLyon(45.45 ; 4.50)\r\n");
    write_text_file(path, {"Caen"});
    EXPECT_EQ(contents(), "Caen\r\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ville.txt"});
}

TEST_F(TextFileWriter, AFailurePartWayLeavesTheOldFileWhole) {
    const QByteArray old = "Paris(48.5124 ; 2.2107)\r\n";
    put(old);
    file_error error(0, "");
    {
        // Writes past 8 bytes fail and the new lines are longer, so the writing must fail after it
        // has begun.
        file_size_limit limit(8);
        error = failure_of_writing({"Lyon(45.45 ; 4.50)", "Caen(49.11 ; -0.22)"});
    }
    EXPECT_EQ(error.code(), 101);
    EXPECT_STREQ(error.what(), "Disque plein");
    EXPECT_EQ(contents(), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ville.txt"});
}

TEST_F(TextFileWriter, AReadOnlyFileIsRefusedAndKept) {
    const QByteArray old = "Paris(48.5124 ; 2.2107)\r\n";
    put(old);
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    file_error error(0, "");
    {
        as_unprivileged_user user(folder.path());
        error = failure_of_writing({"Lyon(45.45 ; 4.50)"});
    }
    EXPECT_EQ(error.code(), 5);
    EXPECT_STREQ(error.what(), "Accès au fichier refusé");
    EXPECT_EQ(contents(), old);
}

TEST_F(TextFileWriter, AFolderThatDoesNotExistIsAnError) {
    path = folder.filePath("nowhere/ville.txt");
    EXPECT_NE(failure_of_writing({"Lyon"}).code(), 0);
}

TEST_F(TextFileWriter, InAFolderThatTakesNoNewFileTheFileIsWrittenInPlace) {
    put("Paris(48.5124 ; 2.2107)\r\n");
    make_folder_read_only();
    as_unprivileged_user user(folder.path());
    // The cases shrink and grow the file: two lines, one, none, then 20000 bytes, longer than any
    // before, so writing in place must also cut the file to its new length.
    const struct {
        QStringList lines;
        QByteArray bytes;
    } cases[] = {
        {{"Lyon(45.45 ; 4.50)", "Caen(49.11 ; -0.22)"},
         "Lyon(45.45 ; 4.50)\r\nCaen(49.11 ; -0.22)\r\n"},
        {{"Nice"}, "Nice\r\n"},
        {{}, ""},
        {{QString(20000, u'x')}, QByteArray(20000, 'x') + "\r\n"},
    };
    for (const auto& [lines, bytes] : cases) {
        write_text_file(path, lines);
        EXPECT_EQ(contents(), bytes) << bytes.size();
    }
    EXPECT_EQ(files(), QStringList{"ville.txt"});
}

TEST_F(TextFileWriter, InPlaceOnAFullDiskTheOldBytesStay) {
    // Longer than the space left, and the new list longer still.
    QByteArray old;
    for (int i = 0; old.size() < 20000; ++i) {
        old += "Ville " + QByteArray::number(i) + "(45.45 ; 4.50)\r\n";
    }
    put(old);
    make_folder_read_only();
    as_unprivileged_user user(folder.path());
    file_error error(0, "");
    {
        // Writes past 8192 bytes fail while the old file runs to about 20000, yet every old byte,
        // those below the limit too, must read back unchanged.
        file_size_limit limit(8192);
        error = failure_of_writing(QString::fromLatin1(old + old).split("\r\n"));
    }
    EXPECT_EQ(error.code(), 101);
    EXPECT_STREQ(error.what(), "Disque plein");
    EXPECT_EQ(contents(), old);
    EXPECT_EQ(files(), QStringList{"ville.txt"});
}

TEST_F(TextFileWriter, AnythingButARegularFileIsRefusedAtOnceAndLeftAsItIs) {
    const struct {
        void (*make)(const QString&);
        mode_t kind;
    } cases[] = {
        // The FIFO would block the writing until a reader came.
        {make_fifo, S_IFIFO},
        {[](const QString& at) { make_link_to_device(at, "/dev/null"); }, S_IFLNK},
    };
    for (const auto& [make, kind] : cases) {
        QFile::remove(path);
        make(path);
        const file_error error = failure_of_writing({"Lyon(45.45 ; 4.50)"});
        EXPECT_EQ(error.code(), 5);
        EXPECT_STREQ(error.what(), "Accès au fichier refusé");
        // The kind checked is that of the path itself, so a link must still be a link and not a
        // regular file put in its place.
        EXPECT_EQ(file_kind(path), kind);
        EXPECT_EQ(files(), QStringList{"ville.txt"});
    }
}
