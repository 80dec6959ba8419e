/*
 * Tests platform::TIniPropStorage by driving it as a window would: a window holds plain values and
 * registers a getter and setter for each of three keys in the section "TApplication.Form1".
 * Restore reads meteo.ini from the current folder into the setters, and Save writes the getters'
 * results back. The fixture makes a fresh temporary folder current for each test, then restores
 * the former folder and the owner's rights on the temporary folder. A table of run cases gives the
 * file before, the values after Restore, the values at close and the exact bytes after Save. The
 * other tests cover changing folders, ownership, permissions, throwing setters, folders and FIFOs
 * in place of the file, and a full disk.
 */
#include "platform/lcl/ini_prop_storage.hpp"
#include "tests/support/as_unprivileged_user.hpp"
#include "tests/support/file_size_limit.hpp"
#include "tests/support/latin1_folder.hpp"
#include "tests/support/non_regular_files.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The three values the store reads and writes: the Edit1_Text text and the form's top and left.
// The defaulted == lets EXPECT_EQ compare whole sets.
struct window_values {
    std::string text;
    int top = 0;
    int left = 0;
    bool operator==(const window_values&) const = default;
};

// Lets gtest show both sides of a failed comparison as readable values, not as bytes.
std::ostream& operator<<(std::ostream& out, const window_values& values) {
    return out << '"' << values.text << "\" top " << values.top << " left " << values.left;
}

// The values a window starts with, which stay wherever Restore finds no key. For example, a
// section holding only Edit1_Text=A restores {"A", 100, 200}.
const window_values design{"", 100, 200};

// The store as the weather window sets it up, over plain values instead of widgets.
struct window {
    // Each window starts from the design values, so a Restore that reads nothing leaves exactly
    // design.
    window_values values = design;
    // Every test file and expected output relies on this section name.
    platform::TIniPropStorage store{"TApplication.Form1"};

    // The lambdas capture this, so the store reads and writes this object's values. A copy of a
    // window would still point at the original. Registration order matters: when the keys are new,
    // Save writes them in this order, Edit1_Text, Form1_Top, Form1_Left.
    window() {
        store.add_text_property(
            "Edit1_Text", [this] { return values.text; },
            [this](const std::string& text) { values.text = text; });
        store.add_integer_property(
            "Form1_Top", [this] { return values.top; }, [this](int top) { values.top = top; });
        store.add_integer_property(
            "Form1_Left", [this] { return values.left; }, [this](int left) { values.left = left; });
    }
};

// ASSERT_TRUE in a void helper returns from the helper only. The test goes on but is marked
// failed.
void write_file(const QString& name, const std::string& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes go out unchanged, so CRs, byte-order marks and control bytes in a case reach the
    // file exactly as written.
    file.write(bytes.data(), qint64(bytes.size()));
}

// Gives nullopt when the file cannot be opened, so comparing with an expected string fails both
// for wrong contents and for a missing or unreadable file.
std::optional<std::string> file_text(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // QByteArray::toStdString keeps the raw bytes, so expected outputs are compared byte for byte.
    return file.readAll().toStdString();
}

class IniPropStorage : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test works in this folder, so none may run if it could not be made.
        ASSERT_TRUE(folder.isValid());
        // The store finds meteo.ini through the current folder, so each test runs with its own
        // folder made current. The former folder is kept so it can be put back.
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }
    void TearDown() override {
        // Some tests take the write right off the folder. TearDown runs before the fixture's
        // members are destroyed, so giving the owner back full rights here lets QTemporaryDir
        // remove the folder and its contents afterwards.
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Leaves later tests outside a folder that is about to be removed.
        QDir::setCurrent(previous);
    }

    QTemporaryDir folder;
    QString previous;
};

// One run of the program: an optional file before it, a Restore, new values, a Save.
struct run_case {
    const char* name;
    // When set, these bytes are written to meteo.ini before the window is made.
    std::optional<std::string> before; // none: no file
    window_values restored;            // from the design values
    window_values at_close;
    // The exact bytes meteo.ini must hold after Save.
    std::string after;
};

// Makes gtest print only the case's name for a parameter, not the whole struct with its file
// bytes.
void PrintTo(const run_case& run, std::ostream* out) { *out << run.name; }

// Joins the fixture to the table, so each case gets its own fresh folder.
class IniPropStorageRun : public IniPropStorage, public ::testing::WithParamInterface<run_case> {};

TEST_P(IniPropStorageRun, RestoresThenRewritesTheFile) {
    const auto& run = GetParam();
    // With no before, the run starts with no file, as a first run does.
    if (run.before) {
        write_file("meteo.ini", *run.before);
    }
    window form;
    form.store.Restore();
    EXPECT_EQ(form.values, run.restored);
    // Stands for the user's changes between opening and closing the window.
    form.values = run.at_close;
    form.store.Save();
    // The comparison uses file_text, so a missing file fails here too.
    EXPECT_EQ(file_text("meteo.ini"), run.after);
}

// The file a first run writes for {"FRXX0076", 120, 340}. Several cases reuse it as their starting
// file.
const std::string stored = "[TApplication.Form1]\nEdit1_Text=FRXX0076\nForm1_Top=120\n"
                           "Form1_Left=340\n";

// The cases fix the file format. Section and key names are matched ignoring case and keep their
// spelling. Blanks around names and values are dropped, and lines are written back as name=value.
// Sections stay one empty line apart. A missing section goes last, and lines before any section
// are dropped. CRLF becomes LF, and a byte-order mark stays in front. An empty or blank text keeps
// the stored key and never creates one. A number that does not parse or is out of range, such as
// 99999999999, reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniPropStorageRun,
    ::testing::Values(
        run_case{"FirstRunCreatesTheFile", std::nullopt, design, {"FRXX0076", 120, 340}, stored},
        run_case{
            "NextRunReadsItBack", stored, {"FRXX0076", 120, 340}, {"FRXX0076", 120, 340}, stored},
        run_case{"OtherSectionsKeptOneEmptyLineApart",
                 "[Other]\nx=1\n\n\n[TApplication.Form1]\nEdit1_Text=A\n[Last]\n  y = 2  \n",
                 {"A", 100, 200},
                 {"B", 1, 2},
                 "[Other]\nx=1\n\n[TApplication.Form1]\nEdit1_Text=B\nForm1_Top=1\nForm1_Left=2\n"
                 "\n[Last]\ny=2\n"},
        run_case{"MissingSectionGoesLast",
                 "[Other]\nx=1\n",
                 design,
                 {"B", 1, 2},
                 "[Other]\nx=1\n\n[TApplication.Form1]\nEdit1_Text=B\nForm1_Top=1\n"
                 "Form1_Left=2\n"},
        run_case{"NamesInAnyCaseUpdatedInPlace",
                 "[tapplication.FORM1]\nform1_left = 5\nEXTRA=z\nedit1_text =  Paris 1 \n"
                 "FORM1_TOP=-3\n",
                 {"Paris 1", -3, 5},
                 {"LYON", 10, 20},
                 "[tapplication.FORM1]\nform1_left=20\nEXTRA=z\nedit1_text=LYON\nFORM1_TOP=10\n"},
        run_case{"BlanksOnlyCodeReadsEmpty",
                 "[TApplication.Form1]\nEdit1_Text= \t \nForm1_Top=1\nForm1_Left=2\n",
                 {"", 1, 2},
                 {"", 1, 2},
                 "[TApplication.Form1]\nEdit1_Text=\nForm1_Top=1\nForm1_Left=2\n"},
        run_case{"CodeStoredWithoutSurroundingBlanksAndControls",
                 std::nullopt,
                 design,
                 {" \tFRXX0076\r\x1f ", 0, 0},
                 "[TApplication.Form1]\nEdit1_Text=FRXX0076\nForm1_Top=0\nForm1_Left=0\n"},
        run_case{"TextsThatAreNotNumbersReadAsZero",
                 "[TApplication.Form1]\nForm1_Top=abc\nForm1_Left=12px\n",
                 {"", 0, 0},
                 {"", 0, 0},
                 "[TApplication.Form1]\nForm1_Top=0\nForm1_Left=0\n"},
        run_case{"EmptyAndOutOfRangeNumbersReadAsZero",
                 "[TApplication.Form1]\nForm1_Top=\nForm1_Left=99999999999\n",
                 {"", 0, 0},
                 {"", 0, 0},
                 "[TApplication.Form1]\nForm1_Top=0\nForm1_Left=0\n"},
        run_case{"NegativePositions",
                 "[TApplication.Form1]\nForm1_Top=-40\nForm1_Left=-1200\n",
                 {"", -40, -1200},
                 {"", -41, -1201},
                 "[TApplication.Form1]\nForm1_Top=-41\nForm1_Left=-1201\n"},
        run_case{"EmptyCodeLeavesTheStoredOne",
                 "[TApplication.Form1]\nEdit1_Text=OLD\nForm1_Top=1\nForm1_Left=2\n",
                 {"OLD", 1, 2},
                 {"", 3, 4},
                 "[TApplication.Form1]\nEdit1_Text=OLD\nForm1_Top=3\nForm1_Left=4\n"},
        run_case{"BlankCodeLeavesTheStoredOne",
                 "[TApplication.Form1]\nEdit1_Text=OLD\nForm1_Top=1\nForm1_Left=2\n",
                 {"OLD", 1, 2},
                 {" \t ", 3, 4},
                 "[TApplication.Form1]\nEdit1_Text=OLD\nForm1_Top=3\nForm1_Left=4\n"},
        run_case{"EmptyCodeNeverCreatesItsKey",
                 std::nullopt,
                 design,
                 {"", 3, 4},
                 "[TApplication.Form1]\nForm1_Top=3\nForm1_Left=4\n"},
        run_case{"KeysBeforeAnySectionIgnoredAndDropped",
                 "Edit1_Text=X\nForm1_Top=9\n[TApplication.Form1]\nForm1_Left=7\n",
                 {"", 100, 7},
                 {"Y", 1, 2},
                 "[TApplication.Form1]\nForm1_Left=2\nEdit1_Text=Y\nForm1_Top=1\n"},
        run_case{"CrLfLinesRewrittenWithLf",
                 "[TApplication.Form1]\r\nEdit1_Text=A\r\nForm1_Top=1\r\n",
                 {"A", 1, 200},
                 {"A", 1, 2},
                 "[TApplication.Form1]\nEdit1_Text=A\nForm1_Top=1\nForm1_Left=2\n"},
        run_case{"AByteOrderMarkHidesNoSectionAndStays",
                 "\xEF\xBB\xBF" + stored,
                 {"FRXX0076", 120, 340},
                 {"FRXX0076", 120, 340},
                 "\xEF\xBB\xBF" + stored},
        run_case{"AByteOrderMarkBeforeAnotherSection",
                 "\xEF\xBB\xBF[Other]\nx=1\n\n" + stored,
                 {"FRXX0076", 120, 340},
                 {"LYON", 1, 2},
                 "\xEF\xBB\xBF[Other]\nx=1\n\n[TApplication.Form1]\nEdit1_Text=LYON\n"
                 "Form1_Top=1\nForm1_Left=2\n"},
        run_case{"AByteOrderMarkAlone",
                 "\xEF\xBB\xBF",
                 design,
                 {"B", 1, 2},
                 "\xEF\xBB\xBF[TApplication.Form1]\nEdit1_Text=B\nForm1_Top=1\nForm1_Left=2\n"},
        run_case{"SplitAtTheFirstEqualsSignOtherLinesKept",
                 "[Other]\n; a note\nurl = a=b\n[TApplication.Form1]\nEdit1_Text=x=y\n",
                 {"x=y", 100, 200},
                 {"x=y", 1, 2},
                 "[Other]\n; a note\nurl=a=b\n\n[TApplication.Form1]\nEdit1_Text=x=y\n"
                 "Form1_Top=1\nForm1_Left=2\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A Save with no Restore before it in the same run creates no file.
TEST_F(IniPropStorage, WritesNothingInARunThatDidNotRead) {
    window form;
    form.store.Save();
    EXPECT_FALSE(QFile::exists("meteo.ini"));
}

// The file is looked up in the current folder at each call, not when the store is made. After the
// move to "elsewhere", Save writes a new file holding only this section, and the file first read
// stays as it was.
TEST_F(IniPropStorage, TakesTheFileFromTheCurrentFolderAtEachReadAndWrite) {
    write_file("meteo.ini", stored);
    window form;
    form.store.Restore();
    ASSERT_TRUE(QDir().mkdir("elsewhere"));
    ASSERT_TRUE(QDir::setCurrent("elsewhere"));
    form.values = {"B", 1, 2};
    form.store.Save();
    EXPECT_EQ(file_text("meteo.ini"),
              "[TApplication.Form1]\nEdit1_Text=B\nForm1_Top=1\nForm1_Left=2\n");
    EXPECT_EQ(file_text(folder.filePath("meteo.ini")), stored);
}

// The latin1_folder helper makes the current folder; the store must reach meteo.ini through it for
// both the read and the write.
TEST_F(IniPropStorage, ACurrentFolderNamedInLatin1IsReadAndWritten) {
    latin1_folder here;
    here.make_current();
    here.write("meteo.ini", stored);
    window form;
    form.store.Restore();
    EXPECT_EQ(form.values, (window_values{"FRXX0076", 120, 340}));
    form.values = {"B", 1, 2};
    form.store.Save();
    EXPECT_EQ(here.contents("meteo.ini"),
              "[TApplication.Form1]\nEdit1_Text=B\nForm1_Top=1\nForm1_Left=2\n");
}

// A run as root, then the user's own: the user's file stays theirs and goes on being updated.
TEST_F(IniPropStorage, ASaveByRootLeavesTheUsersFileTheirs) {
    // Only root can hand a file to another user with chown, so elsewhere the test is skipped.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file away";
    }
    constexpr uid_t nobody = as_unprivileged_user::nobody;
    write_file("meteo.ini", stored);
    // The file now belongs to the as_unprivileged_user::nobody uid, with mode 0600, so only that
    // user and root may open it.
    ASSERT_EQ(::chown("meteo.ini", nobody, nobody), 0);
    ASSERT_EQ(::chmod("meteo.ini", 0600), 0);
    {
        window form;
        form.store.Restore();
        form.values = {"B", 1, 2};
        form.store.Save();
    }
    // After root's Save, owner, group and mode must be as before. Otherwise the user's run in the
    // second block could not read or write its own file.
    struct stat status {};
    ASSERT_EQ(::stat("meteo.ini", &status), 0);
    EXPECT_EQ(status.st_uid, nobody);
    EXPECT_EQ(status.st_gid, nobody);
    // The 07777 mask drops the file-type bits and keeps the permission, setuid, setgid and sticky
    // bits.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    {
        // Runs as the unprivileged user in the folder, checking that what root saved can still be
        // read and saved by its owner.
        as_unprivileged_user user(folder.path());
        window form;
        form.store.Restore();
        EXPECT_EQ(form.values, (window_values{"B", 1, 2}));
        form.values = {"C", 3, 4};
        form.store.Save();
    }
    EXPECT_EQ(file_text("meteo.ini"),
              "[TApplication.Form1]\nEdit1_Text=C\nForm1_Top=3\nForm1_Left=4\n");
}

// The store is built here without window, so that one setter can throw. Restore must not let the
// throw out, and must still set Form1_Top to the stored 120.
TEST_F(IniPropStorage, AFailingSetterSkipsOnlyItsProperty) {
    write_file("meteo.ini", stored);
    window_values values = design;
    platform::TIniPropStorage store("TApplication.Form1");
    store.add_text_property(
        "Edit1_Text", [] { return std::string(); },
        [](const std::string&) { throw std::runtime_error("refused"); });
    store.add_integer_property(
        "Form1_Top", [&] { return values.top; }, [&](int top) { values.top = top; });
    EXPECT_NO_THROW(store.Restore());
    EXPECT_EQ(values.top, 120);
}

// A folder named meteo.ini must leave Restore with the design values, and Save must neither
// replace nor empty it: the file inside keeps its bytes.
TEST_F(IniPropStorage, AFolderInPlaceOfTheFileIsLeftAlone) {
    ASSERT_TRUE(QDir().mkdir("meteo.ini"));
    write_file("meteo.ini/inside", "kept");
    window form;
    form.store.Restore();
    EXPECT_EQ(form.values, design);
    form.store.Save();
    EXPECT_EQ(file_text("meteo.ini/inside"), "kept");
}

// The file has no rights at all. The folder is open to everyone, so the unprivileged user could
// create files beside it. Restore cannot read the file and keeps design. Save must then leave the
// unread file untouched rather than write over it.
TEST_F(IniPropStorage, AFileThatCannotBeReadIsNeitherRestoredNorOverwritten) {
    write_file("meteo.ini", stored);
    ASSERT_TRUE(QFile::setPermissions("meteo.ini", {}));
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner | QFile::ReadOther |
                                                         QFile::WriteOther | QFile::ExeOther));
    {
        as_unprivileged_user nobody(folder.path());
        window form;
        form.store.Restore();
        EXPECT_EQ(form.values, design);
        form.values = {"B", 1, 2};
        form.store.Save();
    }
    // Gives the owner back read and write, so file_text can open the file and check its bytes.
    ASSERT_TRUE(QFile::setPermissions("meteo.ini", QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(file_text("meteo.ini"), stored);
}

// The file is readable by others but writable by no one else, and the folder has no write bit at
// all. The unprivileged user can restore the stored values, but Save has nowhere to write. It must
// not throw, must leave the file as it was, and must leave no other file in the folder.
TEST_F(IniPropStorage, AFolderThatCannotBeWrittenKeepsTheFormerFile) {
    write_file("meteo.ini", stored);
    ASSERT_TRUE(QFile::setPermissions("meteo.ini",
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                         QFile::ReadOther | QFile::ExeOther));
    {
        as_unprivileged_user nobody(folder.path());
        window form;
        form.store.Restore();
        EXPECT_EQ(form.values, (window_values{"FRXX0076", 120, 340}));
        form.values = {"B", 1, 2};
        EXPECT_NO_THROW(form.store.Save());
    }
    EXPECT_EQ(file_text("meteo.ini"), stored);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"meteo.ini"});
}

} // namespace

namespace {

// Each code is a repeating A to Z run of the given length; length 5 gives "ABCDE". A first run
// writes it, and a second window must read the same bytes back.
TEST_F(IniPropStorage, ACodeOfAnyLengthIsStoredAndReadBackByteForByte) {
    for (const std::size_t length : {1, 15, 16, 40, 5000}) {
        std::string code;
        for (std::size_t i = 0; i < length; ++i) {
            code += char('A' + i % 26);
        }
        // Removing the file makes each length a first run. A Save after a Restore that found no
        // file still writes the file.
        QFile::remove("meteo.ini");
        {
            window form;
            form.store.Restore();
            form.values = {code, 1, 2};
            form.store.Save();
        }
        EXPECT_EQ(file_text("meteo.ini"),
                  "[TApplication.Form1]\nEdit1_Text=" + code + "\nForm1_Top=1\nForm1_Left=2\n");
        // A new window starts from design, so only the stored text can give it the code.
        window next;
        next.store.Restore();
        EXPECT_EQ(next.values, (window_values{code, 1, 2}));
    }
}

TEST_F(IniPropStorage, AFullDiskLeavesTheFormerFileAsItWas) {
    // The former file is over 5000 bytes, more than the 4096 limit, and the new code is longer
    // than the stored one, so the new file cannot fit under the limit.
    const std::string former = stored + "[Other]\n" + std::string(5000, 'x') + "=1\n";
    struct {
        const char* name;
        bool folder_writable;
    } const cases[] = {{"beside it", true}, {"in place", false}};
    // The two cases differ only in whether the owner's write bit is set on the folder. The case
    // name is printed on any failure.
    for (const auto& [name, folder_writable] : cases) {
        write_file("meteo.ini", former);
        // The file is writable by the owner and by others.
        ASSERT_TRUE(QFile::setPermissions("meteo.ini", QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ReadOther | QFile::WriteOther));
        const auto folder_permissions =
            QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
            (folder_writable ? QFile::WriteOwner : QFile::Permissions{});
        ASSERT_TRUE(QFile::setPermissions(folder.path(), folder_permissions));
        {
            as_unprivileged_user nobody(folder.path());
            window form;
            form.store.Restore();
            form.values = {"LONGER THAN BEFORE", 1, 2};
            // Made after Restore, so only Save runs under the 4096 limit.
            file_size_limit limit(4096);
            EXPECT_NO_THROW(form.store.Save());
        }
        // Gives the owner back full rights, so the next case's write_file and the checks below can
        // work.
        ASSERT_TRUE(QFile::setPermissions(folder.path(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        EXPECT_EQ(file_text("meteo.ini"), former) << name;
        // QDir::Hidden makes a dot-named leftover count too. Only meteo.ini may remain.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"meteo.ini"})
            << name;
    }
}

// Opening a FIFO for reading or writing blocks until the other end opens, so a read or write that
// blocked would hang the test. With a FIFO at meteo.ini, Restore must keep design and Save must
// return. The second half makes the FIFO only after Restore found no file; Save must still return
// and leave the FIFO in place.
TEST_F(IniPropStorage, AFifoInPlaceOfTheFileBlocksNeitherTheReadNorTheWrite) {
    make_fifo("meteo.ini");
    {
        window form;
        form.store.Restore();
        EXPECT_EQ(form.values, design);
        form.values = {"B", 1, 2};
        form.store.Save();
    }
    // One that comes between the read and the write.
    ASSERT_TRUE(QFile::remove("meteo.ini"));
    window form;
    form.store.Restore();
    make_fifo("meteo.ini");
    form.values = {"B", 1, 2};
    form.store.Save();
    EXPECT_EQ(file_kind("meteo.ini"), S_IFIFO);
}

} // namespace
