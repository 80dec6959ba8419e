#include "platform/core/runtime_errors.hpp"
#include "platform/vcl/text_file_writer.hpp"
#include "tests/support/as_unprivileged_user.hpp"
#include "tests/support/file_size_limit.hpp"
#include "tests/support/qt_printers.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class TextFileWriter : public ::testing::Test {
protected:
    QByteArray contents() {
        QFile file(path);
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
        ADD_FAILURE() << "the writing succeeded";
        return file_error(0, "");
    }

    QTemporaryDir folder;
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
        {{"Paris(48.5124 ; 2.2107)", u"Nîmes(43.5 ; 4.21)"_qs},
         "Paris(48.5124 ; 2.2107)\r\nN\xEEmes(43.5 ; 4.21)\r\n"},
        {{u"Gdańsk €"_qs}, "Gda?sk \x80\r\n"},
    };
    for (const auto& [lines, bytes] : cases) {
        write_text_file(path, lines);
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
