/*
 * Tests replace_file(path, contents), which returns 0 when it succeeds. It keeps an existing
 * file's permission bits, owner and group, and a new file gets 0666 minus the umask. It writes
 * through symbolic links and chains of them, leaving each link in place. No other file is left in
 * the folder. Each test gets a fresh temporary folder, with meteo.ini as the target path.
 */
#include "platform/core/file_replace.hpp"
#include "tests/support/as_unprivileged_user.hpp"
#include "tests/support/latin1_folder.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

class FileReplace : public ::testing::Test {
protected:
    // Names become bytes through QFile::encodeName, the local file name encoding, because
    // replace_file takes a byte path.
    QByteArray in_folder(const char* name) const {
        return QFile::encodeName(folder.filePath(QString::fromLatin1(name)));
    }

    static QByteArray contents(const QByteArray& path) {
        QFile file(QFile::decodeName(path));
        // A missing file reads as "(missing)", so it cannot pass for a file whose contents are
        // empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // lstat describes a symbolic link itself, not its target, which lets the link test see that
    // the link survived.
    static struct stat status_of(const QByteArray& path) {
        struct stat status {};
        EXPECT_EQ(::lstat(path.constData(), &status), 0) << path.constData();
        return status;
    }

    QStringList files() const {
        // Hidden and System make the listing also count dot files and broken links left behind.
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    // Members are initialised in declaration order, so folder already exists when in_folder builds
    // this path from it.
    QByteArray path = in_folder("meteo.ini");
};

} // namespace

TEST_F(FileReplace, KeepsTheOldFilesPermissionBits) {
    // Masking st_mode with 07777 keeps the permission, setuid, setgid and sticky bits. 0604 gives
    // the group less than others, so no mode is derived from another bit.
    for (const mode_t mode : {0600, 0640, 0644, 0664, 0666, 0604, 0700}) {
        // Each round first writes "old" so the file exists; chmod then gives it the mode to keep.
        ASSERT_EQ(replace_file(path, "old"), 0);
        ASSERT_EQ(::chmod(path.constData(), mode), 0);
        EXPECT_EQ(replace_file(path, "new"), 0);
        EXPECT_EQ(contents(path), "new");
        EXPECT_EQ(status_of(path).st_mode & 07777, mode) << std::oct << mode;
    }
    EXPECT_EQ(files(), QStringList{"meteo.ini"});
}

TEST_F(FileReplace, ANewFileHasTheModeTheUmaskLeaves) {
    for (const mode_t mask : {022, 077, 002}) {
        QFile::remove(QFile::decodeName(path));
        // umask returns the mask it replaces, which is restored right after the call.
        const mode_t previous = ::umask(mask);
        const int error = replace_file(path, "new");
        ::umask(previous);
        EXPECT_EQ(error, 0);
        // For example, a mask of 022 gives 0644, 077 gives 0600, and 002 gives 0664.
        EXPECT_EQ(status_of(path).st_mode & 07777, 0666 & ~mask) << std::oct << mask;
    }
}

// Run once as root, the programs must not take the user's files from them: the user could no
// longer save them.
TEST_F(FileReplace, ASaveByRootKeepsAnotherUsersFileTheirs) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file away";
    }
    constexpr uid_t nobody = as_unprivileged_user::nobody;
    ASSERT_EQ(replace_file(path, "the user's"), 0);
    ASSERT_EQ(::chown(path.constData(), nobody, nobody), 0);
    ASSERT_EQ(::chmod(path.constData(), 0640), 0);

    // Root replaces the file, and the owner, group and mode set just before must all survive.
    EXPECT_EQ(replace_file(path, "root's"), 0);
    const struct stat status = status_of(path);
    EXPECT_EQ(status.st_uid, nobody);
    EXPECT_EQ(status.st_gid, nobody);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(contents(path), "root's");
    {
        // A save made inside this scope must still succeed on the file root saved last.
        as_unprivileged_user user(folder.path());
        EXPECT_EQ(replace_file(path, "the user's again"), 0);
    }
    EXPECT_EQ(contents(path), "the user's again");
    EXPECT_EQ(files(), QStringList{"meteo.ini"});
}

TEST_F(FileReplace, ALinkStaysALinkAndTheFileItPointsToIsReplaced) {
    ASSERT_TRUE(QDir(folder.path()).mkpath("kept/deeper"));
    const struct {
        const char* name;
        QByteArray target; // as the link holds it
        QByteArray replaced;
    } cases[] = {
        {"relative", "kept/meteo.ini", in_folder("kept/meteo.ini")},
        {"absolute", in_folder("kept/deeper/meteo.ini"), in_folder("kept/deeper/meteo.ini")},
        {"dangling", "kept/new.ini", in_folder("kept/new.ini")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(QFile::decodeName(path));
        // A relative target resolves from the link's own folder, the temporary folder here.
        ASSERT_EQ(::symlink(c.target.constData(), path.constData()), 0);
        EXPECT_EQ(replace_file(path, c.name), 0);
        EXPECT_TRUE(S_ISLNK(status_of(path).st_mode));
        EXPECT_EQ(contents(c.replaced), c.name);
    }
    // A link to a link.
    QFile::remove(QFile::decodeName(path));
    ASSERT_EQ(::symlink("kept/deeper/link.ini", path.constData()), 0);
    // "meteo.ini" resolves inside kept/deeper, so the chain goes from meteo.ini to
    // kept/deeper/link.ini to kept/deeper/meteo.ini.
    ASSERT_EQ(::symlink("meteo.ini", in_folder("kept/deeper/link.ini").constData()), 0);
    EXPECT_EQ(replace_file(path, "through two links"), 0);
    EXPECT_EQ(contents(in_folder("kept/deeper/meteo.ini")), "through two links");
    // Only these two names: link.ini is still there, and nothing else was left next to the
    // replaced file.
    EXPECT_EQ(QDir(folder.filePath("kept/deeper")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"link.ini", "meteo.ini"}));
}

TEST_F(FileReplace, WritesInAFolderWhoseNameIsNotUtf8) {
    const latin1_folder place;
    const QByteArray file = QByteArray::fromStdString(place.path() + "/meteo.ini");
    EXPECT_EQ(replace_file(file, "first"), 0);
    EXPECT_EQ(replace_file(file, "second"), 0);
    EXPECT_EQ(place.contents("meteo.ini"), "second");
}
