/*
 * Checks that write_file_bytes and read_file_bytes move bytes unchanged and that failures raise
 * file_access_error naming the path and the system's reason. Each test works on weather.xml inside
 * a fresh temporary folder, and files() lists the whole folder so any leftover entry beside the
 * file fails the check. Failures are provoked with a file_size_limit held for a scope, a directory
 * or missing folder at the path, a folder without write permission used through
 * as_unprivileged_user, and a FIFO or a link to a device.
 */
#include "platform/core/runtime_errors.hpp"
#include "platform/lcl/file_bytes.hpp"
#include "tests/support/as_unprivileged_user.hpp"
#include "tests/support/file_size_limit.hpp"
#include "tests/support/non_regular_files.hpp"
#include "tests/support/pinned_locale.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

using namespace platform;

namespace {

class FileBytes : public ::testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so owner permissions come back on
    // the folder before QTemporaryDir removes it; one test takes the folder's write permission
    // away.
    ~FileBytes() override {
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Full path for a name inside the temporary folder, whether or not that entry exists.
    std::string in_folder(const char* name) const { return folder.filePath(name).toStdString(); }

    // The message of the error the writing raised.
    std::string failure_of_writing(const std::string& bytes) {
        try {
            write_file_bytes(path, bytes);
        } catch (const file_access_error& error) {
            // Every failure provoked here, the size limit and non-regular files included, is
            // expected to report the create step and the path exactly as passed.
            EXPECT_EQ(error.failed(), file_access_error::access::create);
            EXPECT_EQ(error.path(), path);
            return error.what();
        }
        // Reached only when no exception came; the empty message returned makes the caller's
        // comparison fail too.
        ADD_FAILURE() << "the writing succeeded";
        return {};
    }

    // Hidden and system entries are listed as well, so no stray entry beside weather.xml can
    // escape the comparison.
    QStringList files() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    pinned_locale locale{"C"}; // the system's messages are in English
    QTemporaryDir folder;
    // Declared after folder, so in_folder reads a folder that has already been created.
    std::string path = in_folder("weather.xml");
};

} // namespace

TEST_F(FileBytes, WritesTheBytesAsTheyAreAndReadsThemBack) {
    // Empty text, text with no final newline, mixed line ends, and raw bytes with a zero byte; the
    // explicit length keeps the string from stopping at that zero.
    const std::string cases[] = {
        "",
        "no final line end",
        "CR LF\r\nLF\nCR\r",
        std::string("\xEF\xBB\xBF<a>\0\xFF\xFE</a>", 12),
    };
    for (const std::string& bytes : cases) {
        write_file_bytes(path, bytes);
        EXPECT_EQ(read_file_bytes(path), bytes);
    }
}

TEST_F(FileBytes, ReplacesALongerFileWholeAndLeavesNothingBeside) {
    // 5000 bytes then 5: the read must show no tail of the first content, and files() must show no
    // other entry.
    write_file_bytes(path, std::string(5000, 'x'));
    write_file_bytes(path, "short");
    EXPECT_EQ(read_file_bytes(path), "short");
    EXPECT_EQ(files(), QStringList{"weather.xml"});
}

TEST_F(FileBytes, AFailurePartWayLeavesTheOldFileWhole) {
    write_file_bytes(path, "old answer");
    std::string message;
    {
        // While limit lives, a write of more than 16 bytes fails; the inner scope lifts it before
        // the old file is read back.
        file_size_limit limit(16);
        message = failure_of_writing(std::string(100, 'n'));
    }
    EXPECT_EQ(message, "Unable to create file \"" + path + "\": File too large");
    EXPECT_EQ(read_file_bytes(path), "old answer");
    EXPECT_EQ(files(), QStringList{"weather.xml"});
}

TEST_F(FileBytes, AFileThatCannotBeCreatedIsNamedInTheError) {
    // A directory taking the path makes creation fail; then a path whose parent folder does not
    // exist.
    ASSERT_TRUE(QDir(folder.path()).mkdir("weather.xml"));
    EXPECT_EQ(failure_of_writing("answer"),
              "Unable to create file \"" + path + "\": Is a directory");
    path = in_folder("nowhere/weather.xml");
    EXPECT_EQ(failure_of_writing("answer"),
              "Unable to create file \"" + path + "\": No such file or directory");
}

TEST_F(FileBytes, InAFolderThatTakesNoNewFileAFullDiskLeavesTheOldBytes) {
    write_file_bytes(path, std::string(3000, 'o'));
    const QString file = QString::fromStdString(path);
    // The file stays writable by anyone while the folder below loses all write permission, so the
    // unprivileged user can change the existing file but can add no entry beside it.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadOther | QFile::WriteOther));
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                         QFile::ReadOther | QFile::ExeOther));
    as_unprivileged_user user(folder.path());
    std::string message;
    {
        // 2048 is below both the 5000 bytes to write and the 3000 already stored.
        file_size_limit limit(2048);
        message = failure_of_writing(std::string(5000, 'n'));
    }
    EXPECT_EQ(message, "Unable to create file \"" + path + "\": File too large");
    EXPECT_EQ(read_file_bytes(path), std::string(3000, 'o'));
    // A write within the limit still succeeds in this folder, and nothing is left beside the file.
    write_file_bytes(path, "short");
    EXPECT_EQ(read_file_bytes(path), "short");
    EXPECT_EQ(files(), QStringList{"weather.xml"});
}

TEST_F(FileBytes, AnythingButARegularFileIsRefusedAtOnce) {
    const QString file = QString::fromStdString(path);
    // The FIFO would block both; reading the device would never end.
    for (const auto& make : {make_fifo, +[](const QString& at) {
                                 make_link_to_device(at, "/dev/zero");
                             }}) {
        // Each round clears the path first so make can create its node there.
        QFile::remove(file);
        make(file);
        EXPECT_EQ(failure_of_writing("answer"),
                  "Unable to create file \"" + path + "\": Permission denied");
        try {
            read_file_bytes(path);
            // Reached only if the read returned; the kind is printed in octal to show what was
            // read.
            ADD_FAILURE() << "read " << std::oct << file_kind(file);
        } catch (const file_access_error& error) {
            EXPECT_EQ(error.failed(), file_access_error::access::open);
            EXPECT_EQ(error.what(), "Cannot open file \"" + path + "\": Permission denied");
        }
        EXPECT_EQ(files(), QStringList{"weather.xml"});
    }
    // After both rounds the link itself is still at the path; the refusals did not replace it.
    EXPECT_EQ(file_kind(file), S_IFLNK);
}
