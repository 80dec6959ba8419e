// The weather window's program started from a folder whose path the system will not give (a
// page, 4,096 bytes, or more): it has no folder to find its files in, and stops at once.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A path of that length opens nothing: what the folder holds is removed by descriptors.
void remove_contents(int folder) {
    DIR* listing = ::fdopendir(::dup(folder));
    ASSERT_NE(listing, nullptr);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        const int inner = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        if (inner >= 0) {
            remove_contents(inner);
            ::close(inner);
            EXPECT_EQ(::unlinkat(folder, name.c_str(), AT_REMOVEDIR), 0) << name;
        } else {
            EXPECT_EQ(::unlinkat(folder, name.c_str(), 0), 0) << name;
        }
    }
    ::closedir(listing);
}

// Folders one in the other in a temporary folder, their path longer than a page, removed with
// all they hold at the end of the scope.
class deep_folder {
public:
    deep_folder()
        : top_(::open(QFile::encodeName(scratch_.path()).constData(),
                      O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        EXPECT_GE(top_, 0);
        deepest_ = ::dup(top_);
        for (int depth = 0; depth < 20; ++depth) {
            const std::string name(250, char('a' + depth));
            EXPECT_EQ(::mkdirat(deepest_, name.c_str(), 0755), 0);
            const int inner = ::openat(deepest_, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(deepest_);
            deepest_ = inner;
        }
    }
    ~deep_folder() {
        ::close(deepest_);
        remove_contents(top_);
        ::close(top_);
    }
    deep_folder(const deep_folder&) = delete;
    deep_folder& operator=(const deep_folder&) = delete;

    // A descriptor of the deepest folder.
    int deepest() const { return deepest_; }

private:
    QTemporaryDir scratch_;
    int top_;
    int deepest_ = -1;
};

void copy_program_into(int folder) {
    const int from = ::open(NIMBEL, O_RDONLY | O_CLOEXEC);
    ASSERT_GE(from, 0);
    struct stat status {};
    ASSERT_EQ(::fstat(from, &status), 0);
    const int to = ::openat(folder, "nimbel", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0755);
    ASSERT_GE(to, 0);
    for (off_t left = status.st_size; left > 0;) {
        const ssize_t copied = ::sendfile(to, from, nullptr, std::size_t(left));
        ASSERT_GT(copied, 0);
        left -= copied;
    }
    ::close(to);
    ::close(from);
}

} // namespace

TEST(ProgramFolderError, AProgramWhosePathCannotBeHadStopsWithAClearError) {
    const deep_folder folder;
    ASSERT_GE(folder.deepest(), 0);
    copy_program_into(folder.deepest());

    QProcess program;
    // Started from inside the folder, by a path the system can follow.
    program.setChildProcessModifier([deep = folder.deepest()] {
        if (::fchdir(deep) != 0) {
            ::_exit(127);
        }
    });
    program.start("./nimbel", {});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(program.waitForFinished(60'000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    // The sanitizers may say something of their own first.
    const QByteArray said = program.readAllStandardError();
    EXPECT_TRUE(said.contains("nimbel: Dossier du programme introuvable : le lien "
                              "/proc/self/exe ne peut être lu ("))
        << said.constData();
}
