/*
 * Tests the place editor window, opened from the main window of a calculator_program over a
 * temporary place file. Each test may put a file first, then opens the editor with the main
 * window's Button2 inside while_modal. It pastes into the name and coordinate fields, adds or
 * deletes list entries and closes the editor. It then checks the file's bytes, the messages the
 * program reported and the main window's place list. Each body given to while_modal closes the
 * editor itself, by close or done, and some tests switch to an unprivileged user or cap the file
 * size only around one close, so that just that write is affected.
 */
#include "platform/vcl/windows1252.hpp"
#include "tests/calculator/calculator_program.hpp"
#include "tests/calculator/user_actions.hpp"
#include "tests/support/as_unprivileged_user.hpp"
#include "tests/support/file_size_limit.hpp"
#include "tests/support/latin1_folder.hpp"
#include "tests/support/non_regular_files.hpp"
#include "tests/support/qt_printers.hpp"

#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

using rirarav_soleil::TForm1;
using ville::TForm3;

namespace {

// A program whose main window is shown, with the place file given.
struct program_with_places {
    // A null array, as {} gives, puts no place file at all, while an empty but non-null one such
    // as QByteArray("") would still be passed to put_place_file.
    explicit program_with_places(const QByteArray& places) {
        if (!places.isNull()) {
            program.put_place_file(places);
        }
        // The main window is shown first because in_editor opens the editor by clicking a button
        // on it.
        main.show();
    }

    // Opens the editor by the main window's button and runs inside while it is shown.
    void in_editor(const std::function<void()>& inside) {
        calculator_program::while_modal(
            editor, [this] { click(main.Button2); }, inside);
    }

    // program must stay declared before main and editor, which are bound from it in declaration
    // order; moved below them, they would be taken from an object not yet built.
    calculator_program program;
    TForm1& main = program.main_window();
    TForm3& editor = program.place_editor();
};

} // namespace

TEST(PlaceEditor, AnAddedEntryGoesOnTopUntilTheListIsLoadedAgain) {
    program_with_places places("Lyon(45.4540 ; 4.5018)\r\nCaen(49.11 ; -0.22)\r\n");
    places.in_editor([&] {
        // On opening the list is sorted, so Caen comes before Lyon although the file gives Lyon
        // first.
        EXPECT_EQ(entries_of(*places.editor.liste),
                  (QStringList{"Caen(49.11 ; -0.22)", "Lyon(45.4540 ; 4.5018)"}));
        paste_over(places.editor.ville, "Paris");
        paste_over(places.editor.latitude, "48.5124");
        paste_over(places.editor.longitude, "2.2107");
        // Adding puts the new entry on top of the list, not at its sorted place.
        click(places.editor.ajouter);
        EXPECT_EQ(entries_of(*places.editor.liste),
                  (QStringList{"Paris(48.5124 ; 2.2107)", "Caen(49.11 ; -0.22)",
                               "Lyon(45.4540 ; 4.5018)"}));
        // The fields keep their text after adding, so the button stays enabled.
        EXPECT_TRUE(places.editor.ajouter->isEnabled());
        places.editor.close();
        EXPECT_FALSE(places.editor.isVisible());
    });
    // The file follows the editor list's order, top first, each line ending in CRLF.
    EXPECT_EQ(places.program.place_file(),
              "Paris(48.5124 ; 2.2107)\r\nCaen(49.11 ; -0.22)\r\nLyon(45.4540 ; 4.5018)\r\n");
    // The main window's list is reloaded sorted, which puts Paris last.
    EXPECT_EQ(
        entries_of(*places.main.ville),
        (QStringList{"Caen(49.11 ; -0.22)", "Lyon(45.4540 ; 4.5018)", "Paris(48.5124 ; 2.2107)"}));
    places.in_editor([&] {
        // Reopening reloads the file into the same sorted order as the main list, so Paris loses
        // its top place.
        EXPECT_EQ(entries_of(*places.editor.liste), entries_of(*places.main.ville));
        // Neither adding, closing nor reopening clears the name field.
        EXPECT_EQ(places.editor.ville->text(), "Paris");
        places.editor.close();
    });
}

TEST(PlaceEditor, EntriesAreBuiltFromTheTextsAsTyped) {
    const struct {
        QString name;
        QString latitude;
        QString longitude;
        QString entry;
    } cases[] = {
        {"Paris ", "48.5124", "2.2107", "Paris (48.5124 ; 2.2107)"},
        {"Paris", " 48,5124 ", "2.2107", "Paris( 48,5124  ; 2.2107)"},
        {u"Nîmes"_s, "43.5018", "4.2136", u"Nîmes(43.5018 ; 4.2136)"_s},
        {"A(b;c)", "1", "2", "A(b;c)(1 ; 2)"},
    };
    // The texts are joined as name, "(", latitude, " ; ", longitude, ")" with no trimming: "
    // 48,5124 " gives "( 48,5124  ; " with two spaces before the semicolon, and a name holding
    // brackets is kept as typed.
    for (const auto& [name, latitude, longitude, entry] : cases) {
        // Each case gets a fresh program, so the file ends up holding only that case's entry.
        program_with_places places({});
        places.in_editor([&] {
            paste_over(places.editor.ville, name);
            paste_over(places.editor.latitude, latitude);
            paste_over(places.editor.longitude, longitude);
            click(places.editor.ajouter);
            EXPECT_EQ(entries_of(*places.editor.liste), QStringList{entry});
            places.editor.close();
        });
        // The file holds the entry as Windows-1252 bytes followed by CRLF, so the î of Nîmes is a
        // single byte.
        EXPECT_EQ(places.program.place_file(), platform::encode_windows1252(entry) + "\r\n");
    }
}

TEST(PlaceEditor, AddingNeedsANameAndTwoNonBlankCoordinatesThatTheFileCanHold) {
    const struct {
        QString name;
        QString latitude;
        QString longitude;
        bool enabled;
    } cases[] = {
        {"Paris", "48.5124", "2.2107", true},
        {" Paris ", "48", "x", true},
        {"", "48.5124", "2.2107", false},
        {"  ", "48.5124", "2.2107", false},
        {"Paris", "", "2.2107", false},
        {"Paris", "48.5124", "\t", false},
        // Windows-1252 has "É" and "œ", not "ł" nor "ń".
        {u"Évry œ"_s, "48.3752", "2.2653", true},
        {u"Évry ł"_s, "48.3752", "2.2653", false},
        {u"Évry"_s, u"48.3752ń"_s, "2.2653", false},
        {u"Évry"_s, "48.3752", u"2.2653\U0001F600"_s, false},
    };
    program_with_places places({});
    places.in_editor([&] {
        // With all three fields empty on opening, adding is disabled.
        EXPECT_FALSE(places.editor.ajouter->isEnabled());
        // The cases run in turn in one editor; paste_over replaces each field's text, so each
        // result depends only on that case's three texts.
        for (const auto& [name, latitude, longitude, enabled] : cases) {
            paste_over(places.editor.ville, name);
            paste_over(places.editor.latitude, latitude);
            paste_over(places.editor.longitude, longitude);
            // By these cases a coordinate need not be a number, since "x" is accepted, and a name
            // may carry outer spaces. A field that is empty, holds only blanks or holds a
            // character Windows-1252 lacks disables the button, and the streamed message names the
            // failing case.
            EXPECT_EQ(places.editor.ajouter->isEnabled(), enabled)
                << "'" << name.toStdString() << "' '" << latitude.toStdString() << "' '"
                << longitude.toStdString() << "'";
        }
        places.editor.close();
    });
}

TEST(PlaceEditor, ANameTheFileCannotHoldIsNotAddedUntilItCan) {
    program_with_places places({});
    places.in_editor([&] {
        TForm3& editor = places.editor;
        paste_over(editor.ville, u"Évry ł"_s);
        paste_over(editor.latitude, "48.3752");
        paste_over(editor.longitude, "2.2653");
        EXPECT_FALSE(editor.ajouter->isEnabled());
        // Clicking the disabled button adds nothing.
        click(editor.ajouter);
        EXPECT_EQ(editor.liste->count(), 0);
        // Backspace removes the final ł and leaves "Évry ", which Windows-1252 can hold, so the
        // button is enabled with no other edit.
        QTest::keyClick(editor.ville, Qt::Key_Backspace);
        EXPECT_TRUE(editor.ajouter->isEnabled());
        click(editor.ajouter);
        editor.close();
    });
    // The trailing space stays in the name, and É is written as the single byte \xC9.
    EXPECT_EQ(places.program.place_file(), "\xC9vry (48.3752 ; 2.2653)\r\n");
}

TEST(PlaceEditor, TwoEqualEntriesAreBothWrittenAndLoaded) {
    program_with_places places({});
    places.in_editor([&] {
        paste_over(places.editor.ville, "Paris");
        paste_over(places.editor.latitude, "48.5124");
        paste_over(places.editor.longitude, "2.2107");
        click(places.editor.ajouter);
        // A second click with unchanged fields adds the same entry again; neither the list, the
        // file nor the main window's reload merges the two.
        click(places.editor.ajouter);
        places.editor.close();
    });
    EXPECT_EQ(places.program.place_file(),
              "Paris(48.5124 ; 2.2107)\r\nParis(48.5124 ; 2.2107)\r\n");
    EXPECT_EQ(entries_of(*places.main.ville),
              (QStringList{"Paris(48.5124 ; 2.2107)", "Paris(48.5124 ; 2.2107)"}));
}

TEST(PlaceEditor, DeletingRemovesTheSelectedEntryOnly) {
    program_with_places places(
        "Brest(48.2323 ; -4.2910)\r\nCaen(49.11 ; -0.22)\r\nLyon(1 ; 2)\r\n");
    places.in_editor([&] {
        QListWidget* list = places.editor.liste;
        // Nothing is selected on the first opening, so deleting is disabled.
        EXPECT_FALSE(places.editor.supprimer->isEnabled());
        select_entry(list, 1);
        EXPECT_TRUE(places.editor.supprimer->isEnabled());
        click(places.editor.supprimer);
        EXPECT_EQ(entries_of(*list), (QStringList{"Brest(48.2323 ; -4.2910)", "Lyon(1 ; 2)"}));
        // Deleting leaves no selection, yet the delete button stays enabled.
        EXPECT_TRUE(list->selectedItems().isEmpty());
        EXPECT_TRUE(places.editor.supprimer->isEnabled());
        // Nothing selected: nothing goes.
        click(places.editor.supprimer);
        EXPECT_EQ(list->count(), 2);
        places.editor.close();
    });
    places.in_editor([&] {
        // On reopening the button is already enabled, unlike at the first opening, and a click
        // still removes nothing.
        EXPECT_TRUE(places.editor.supprimer->isEnabled());
        click(places.editor.supprimer);
        EXPECT_EQ(places.editor.liste->count(), 2);
        places.editor.close();
    });
}

TEST(PlaceEditor, RemovingEveryEntryWritesAnEmptyFile) {
    program_with_places places("Brest(48.2323 ; -4.2910)\r\nCaen(49.11 ; -0.22)\r\n");
    places.in_editor([&] {
        // The first entry is selected and deleted each time until none remain.
        while (places.editor.liste->count() > 0) {
            select_entry(places.editor.liste, 0);
            click(places.editor.supprimer);
        }
        places.editor.close();
    });
    // An empty list still writes the file, as an empty one, rather than removing it.
    EXPECT_EQ(places.program.place_file(), QByteArray(""));
    // The main window reloads to an empty list.
    EXPECT_EQ(places.main.ville->count(), 0);
}

TEST(PlaceEditor, ClosingRewritesTheFileInTheListsOrder) {
    // The input mixes CRLF and bare LF line ends, an empty line, a line of blanks, an É byte and a
    // \x1a byte before Nice.
    program_with_places places("\r\nLyon(1 ; 2)\nCaen(3 ; 4)\r\n  \t\r\n\xC9vreux(5 ; "
                               "6)\r\nBrest(7 ; 8)\x1aNice(9 ; 10)\r\n");
    // Closing with no change still rewrites the file.
    places.in_editor([&] { places.editor.close(); });
    // Blank lines are dropped, the bare LF still splits Lyon from Caen, nothing from Nice is kept,
    // every line ends in CRLF, and Évreux sorts between Caen and Lyon, so the order is not by raw
    // byte.
    EXPECT_EQ(places.program.place_file(),
              "Brest(7 ; 8)\r\nCaen(3 ; 4)\r\n\xC9vreux(5 ; 6)\r\nLyon(1 ; 2)\r\n");
}

TEST(PlaceEditor, WithoutAFileTheListStaysAndClosingCreatesIt) {
    program_with_places places({});
    places.in_editor([&] {
        // Without a file the list opens empty.
        EXPECT_EQ(places.editor.liste->count(), 0);
        paste_over(places.editor.ville, "Paris");
        paste_over(places.editor.latitude, "48.5124");
        paste_over(places.editor.longitude, "2.2107");
        click(places.editor.ajouter);
        places.editor.close();
    });
    // The file is removed between the two showings.
    QFile::remove(places.program.place_file_path());
    places.in_editor([&] {
        // A missing file leaves the list as it was last shown, so the second close writes Paris
        // again.
        EXPECT_EQ(entries_of(*places.editor.liste), QStringList{"Paris(48.5124 ; 2.2107)"});
        places.editor.close();
    });
    EXPECT_EQ(places.program.place_file(), "Paris(48.5124 ; 2.2107)\r\n");
}

// As when the program runs in the folder: "ville.txt" by its bare name.
TEST(PlaceEditor, ACurrentFolderNamedInLatin1IsReadAndWritten) {
    latin1_folder here;
    // The folder is made current before the program is built, so the program starts inside it.
    here.make_current();
    here.write("ville.txt", "Caen(49.11 ; -0.22)\r\n");
    calculator_program program;
    // With the stored folder cleared, the program is left with the bare name "ville.txt", taken
    // relative to the current folder.
    calculator::current_surroundings().current_folder.clear();
    TForm1& main = program.main_window();
    TForm3& editor = program.place_editor();
    main.show();
    // ASSERT stops the test here if the file was not read, before the editor is opened.
    ASSERT_EQ(main.ville->count(), 1);
    calculator_program::while_modal(
        editor, [&] { click(main.Button2); },
        [&] {
            paste_over(editor.ville, "Paris");
            paste_over(editor.latitude, "48.5124");
            paste_over(editor.longitude, "2.2107");
            click(editor.ajouter);
            editor.close();
            EXPECT_FALSE(editor.isVisible());
        });
    // Nothing was reported while reading or writing through the Latin-1 folder name.
    EXPECT_EQ(program.reported, QStringList{});
    EXPECT_EQ(here.contents("ville.txt"), "Paris(48.5124 ; 2.2107)\r\nCaen(49.11 ; -0.22)\r\n");
    EXPECT_EQ(main.ville->count(), 2);
}

// A run as root, then the user's own: the user's editor still closes.
TEST(PlaceEditor, ASaveByRootLeavesTheUsersFileTheirs) {
    // Giving a file to another owner needs root, so other users skip this test.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file away";
    }
    constexpr uid_t nobody = as_unprivileged_user::nobody;
    program_with_places places("Caen(49.11 ; -0.22)\r\n");
    const QByteArray path = QFile::encodeName(places.program.place_file_path());
    // Before root saves, the file belongs to nobody with mode 0640.
    ASSERT_EQ(::chown(path.constData(), nobody, nobody), 0);
    ASSERT_EQ(::chmod(path.constData(), 0640), 0);
    // This close runs as root.
    places.in_editor([&] { places.editor.close(); });
    struct stat status {};
    ASSERT_EQ(::stat(path.constData(), &status), 0);
    // Owner, group and permission bits of the rewritten file are the ones set before, not root's.
    EXPECT_EQ(status.st_uid, nobody);
    EXPECT_EQ(status.st_gid, nobody);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    places.in_editor([&] {
        select_entry(places.editor.liste, 0);
        click(places.editor.supprimer);
        // From here to the end of the body the program runs as nobody, so this close must write a
        // file that nobody still owns, with owner write allowed.
        as_unprivileged_user user(places.program.folder.path());
        places.editor.close();
        EXPECT_FALSE(places.editor.isVisible());
    });
    EXPECT_EQ(places.program.reported, QStringList{});
    // Deleting the only entry leaves an empty file.
    EXPECT_EQ(places.program.place_file(), "");
}

TEST(PlaceEditor, AReadOnlyFileIsRefusedAndTheEditorStaysOpen) {
    const QByteArray old = "Caen(49.11 ; -0.22)\r\n";
    program_with_places places(old);
    // The file becomes read-only for everyone.
    QFile::setPermissions(places.program.place_file_path(),
                          QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    places.in_editor([&] {
        paste_over(places.editor.ville, "Paris");
        paste_over(places.editor.latitude, "48.5124");
        paste_over(places.editor.longitude, "2.2107");
        click(places.editor.ajouter);
        {
            // The close runs as an unprivileged user only inside this block, so the permission
            // bits hold even when the test itself runs as root.
            as_unprivileged_user user(places.program.folder.path());
            places.editor.close();
        }
        // A refused save keeps the editor open with both entries, leaves the file as it was and
        // does not reload the main window's list.
        EXPECT_TRUE(places.editor.isVisible());
        EXPECT_EQ(places.program.reported, QStringList{u"Accès au fichier refusé"_s});
        EXPECT_EQ(places.editor.liste->count(), 2);
        EXPECT_EQ(places.program.place_file(), old);
        EXPECT_EQ(places.main.ville->count(), 1);

        // With write permission back, the same list is saved by the next close.
        QFile::setPermissions(places.program.place_file_path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                  QFileDevice::ReadOther | QFileDevice::WriteOther);
        {
            as_unprivileged_user user(places.program.folder.path());
            places.editor.close();
        }
        EXPECT_FALSE(places.editor.isVisible());
    });
    EXPECT_EQ(places.program.place_file(), "Paris(48.5124 ; 2.2107)\r\nCaen(49.11 ; -0.22)\r\n");
    EXPECT_EQ(places.main.ville->count(), 2);
}

TEST(PlaceEditor, AWriteFailingPartWayKeepsTheOldFileAndTheEditorOpen) {
    const QByteArray old = "Caen(49.11 ; -0.22)\r\n";
    program_with_places places(old);
    places.in_editor([&] {
        paste_over(places.editor.ville, "Paris");
        paste_over(places.editor.latitude, "48.5124");
        paste_over(places.editor.longitude, "2.2107");
        click(places.editor.ajouter);
        {
            // The size cap lasts only for this block; the new contents are longer than 10 bytes,
            // so the write stops part way.
            file_size_limit limit(10);
            places.editor.close();
        }
        EXPECT_TRUE(places.editor.isVisible());
        // The failure is reported as "Disque plein" and the old file keeps its bytes.
        EXPECT_EQ(places.program.reported, QStringList{"Disque plein"});
        EXPECT_EQ(places.program.place_file(), old);
        // Without the cap the next close saves and ends the editor.
        places.editor.close();
        EXPECT_FALSE(places.editor.isVisible());
    });
    EXPECT_EQ(places.program.place_file(), "Paris(48.5124 ; 2.2107)\r\nCaen(49.11 ; -0.22)\r\n");
}

TEST(PlaceEditor, AnUnreadableFileIsReportedAndTheEditorShownAllTheSame) {
    program_with_places places("Caen(49.11 ; -0.22)\r\n");
    // A first showing reads the file and leaves one entry in the editor list, so the emptying seen
    // later is observable.
    places.in_editor([&] { places.editor.close(); });
    ASSERT_EQ(places.editor.liste->count(), 1);
    QFile::setPermissions(places.program.place_file_path(), QFileDevice::Permissions{});
    // From here to the end of the test the program runs unprivileged, so the removed permissions
    // make the read fail.
    as_unprivileged_user user(places.program.folder.path());
    places.in_editor([&] {
        EXPECT_TRUE(places.editor.isVisible());
        // The list was cleared before the reading failed.
        EXPECT_EQ(places.program.reported, QStringList{u"Accès au fichier refusé"_s});
        EXPECT_EQ(places.editor.liste->count(), 0);
        // The modal run is ended with done instead of close.
        places.editor.done(QDialog::Rejected);
    });
}

TEST(PlaceEditor, AfterAFailedReadClosingWritesNothingAndCloses) {
    const QByteArray old = "Lyon(45.45 ; 4.50)\r\nCaen(49.11 ; -0.22)\r\n";
    program_with_places places(old);
    ASSERT_EQ(places.main.ville->count(), 2);
    const QString path = places.program.place_file_path();
    // Every permission is removed, so the editor's read fails.
    QFile::setPermissions(path, QFileDevice::Permissions{});
    {
        as_unprivileged_user user(places.program.folder.path());
        places.in_editor([&] {
            paste_over(places.editor.ville, "Paris");
            paste_over(places.editor.latitude, "48.5124");
            paste_over(places.editor.longitude, "2.2107");
            click(places.editor.ajouter);
            // With the read failed, close writes nothing and still closes the editor, unlike after
            // a failed write.
            places.editor.close();
            EXPECT_FALSE(places.editor.isVisible());
        });
    }
    // Once at the show, once at the close that writes nothing.
    EXPECT_EQ(places.program.reported,
              (QStringList{u"Accès au fichier refusé"_s, u"Accès au fichier refusé"_s}));
    // Owner read and write come back so that the check and the next showing can read the file.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(places.program.place_file(), old);
    // The main window's list is not reloaded after the failed showing.
    EXPECT_EQ(places.main.ville->count(), 2);

    // Read again, the file is written again.
    places.in_editor([&] { places.editor.close(); });
    EXPECT_EQ(places.program.place_file(), "Caen(49.11 ; -0.22)\r\nLyon(45.45 ; 4.50)\r\n");
}

TEST(PlaceEditor, AFifoInPlaceOfTheFileIsAFileThatCannotBeReadAndBlocksNothing) {
    calculator_program program;
    // A named pipe is put where the place file goes before the main window loads.
    make_fifo(program.place_file_path());
    program.main_window().show();
    // Neither the main window's load nor the editor's opening waits on the pipe; each read is
    // reported as refused.
    calculator_program::while_modal(
        program.place_editor(), [&] { click(program.main_window().Button2); },
        [&] {
            program.place_editor().close();
            EXPECT_FALSE(program.place_editor().isVisible());
        });
    // The main window's loading, the editor's, and its close that writes nothing.
    EXPECT_EQ(program.reported, QStringList(3, u"Accès au fichier refusé"_s));
    // Closing leaves the pipe in place rather than replacing it with a regular file.
    EXPECT_EQ(file_kind(program.place_file_path()), S_IFIFO);
}

TEST(PlaceEditor, AfterClosingNothingIsSelectedButTheFieldsStay) {
    program_with_places places("Paris(48.5124 ; 2.2107)\r\n");
    TForm1& main = places.main;
    // Picking Paris fills the main fields from the cut entry, so latitude keeps the space that
    // preceded the semicolon.
    pick(main.ville, 0);
    ASSERT_TRUE(main.calculer->isEnabled());
    places.in_editor([&] { places.editor.close(); });
    // Closing the editor reloads the main list with no current entry, yet the fields and the
    // enabled calculate button remain.
    EXPECT_EQ(main.ville->currentIndex(), -1);
    EXPECT_EQ(main.latitude->text(), "48.5124 ");
    EXPECT_EQ(main.longitude->text(), "2.2107");
    EXPECT_TRUE(main.calculer->isEnabled());
    // The calculation still runs; its replacement re-evaluates the button, now without a place.
    click(main.calculer);
    EXPECT_EQ(main.leve_reel->text(), "08:41:00");
    EXPECT_FALSE(main.calculer->isEnabled());
}

TEST(PlaceEditor, EnterOnAFocusedButtonClicksItAndInAFieldDoesNothing) {
    // Both the main Return key and the keypad Enter key are tried, each with a fresh program.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        program_with_places places("Caen(49.11 ; -0.22)\r\n");
        places.in_editor([&] {
            TForm3& editor = places.editor;
            paste_over(editor.ville, "Paris");
            paste_over(editor.latitude, "48.5124");
            paste_over(editor.longitude, "2.2107");
            // Enter in each field adds nothing, so the list still holds only Caen.
            for (QLineEdit* field : {editor.ville, editor.latitude, editor.longitude}) {
                press_enter(field, enter);
            }
            EXPECT_EQ(editor.liste->count(), 1);
            // Enter on the focused add button adds Paris on top.
            press_enter(editor.ajouter, enter);
            EXPECT_EQ(entries_of(*editor.liste),
                      (QStringList{"Paris(48.5124 ; 2.2107)", "Caen(49.11 ; -0.22)"}));
            select_entry(editor.liste, 1);
            // Enter on the focused delete button removes the selected Caen.
            press_enter(editor.supprimer, enter);
            EXPECT_EQ(entries_of(*editor.liste), QStringList{"Paris(48.5124 ; 2.2107)"});
            // No Enter press closed the editor.
            EXPECT_TRUE(editor.isVisible());
            editor.close();
        });
        EXPECT_EQ(places.program.place_file(), "Paris(48.5124 ; 2.2107)\r\n");
    }
}

TEST(PlaceEditor, EscapeDoesNotCloseItUnwritten) {
    program_with_places places({});
    places.in_editor([&] {
        // Escape leaves the editor open.
        QTest::keyClick(&places.editor, Qt::Key_Escape);
        EXPECT_TRUE(places.editor.isVisible());
        places.editor.close();
    });
    // program_with_places({}) puts no file, so this empty file comes from the close.
    EXPECT_EQ(places.program.place_file(), QByteArray(""));
}

TEST(PlaceEditor, IsASizeableModalWindow) {
    program_with_places places({});
    places.in_editor([&] {
        EXPECT_TRUE(places.editor.isModal());
        // Different minimum and maximum sizes let the window be resized.
        EXPECT_NE(places.editor.minimumSize(), places.editor.maximumSize());
        EXPECT_EQ(places.editor.windowTitle(), "Ville");
        places.editor.close();
    });
}
