/*
 * Drives the main window as a user would, on calculator_program's pinned French settings and fixed
 * present moment. It checks what the window shows: the place list read from ville.txt, how a
 * picked entry is cut into latitude and longitude, and when Calculer is enabled. It also checks
 * the eight times of the worked example, the decimal separator brought to the settings', failed
 * calculations that keep the earlier times, events that don't occur shown as midnight, and the
 * fixed layout. worked_example_window gives most tests their start: one place in the file, the
 * window shown and that place picked.
 */
#include "platform/vcl/windows1252.hpp"
#include "tests/calculator/calculator_program.hpp"
#include "tests/calculator/user_actions.hpp"
#include "tests/support/as_unprivileged_user.hpp"
#include "tests/support/qt_printers.hpp"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <functional>

using namespace Qt::Literals::StringLiterals;

using rirarav_soleil::TForm1;

namespace {

using eight_times = std::array<QString, 8>;

// The eight time labels in the order of the calculation.
eight_times times_of(const TForm1& window) {
    // The dawns then the dusks, each from the sun's disc to astronomical twilight, so an index
    // here matches a field of THSunRecord; eight_times{} (eight empty strings) means every label
    // was cleared.
    return {window.leve_reel->text(),        window.leve_civil->text(),
            window.leve_nautique->text(),    window.leve_astronomique->text(),
            window.rirarav_reel->text(),     window.rirarav_civil->text(),
            window.rirarav_nautique->text(), window.rirarav_astronomique->text()};
}

// The times for 48.5 and 2.2 at the default moment on French settings; seconds always read 00, as
// the sun-time calculation gives whole minutes.
const eight_times worked_example_on_french_settings{"08:41:00", "08:04:00", "07:23:00", "06:45:00",
                                                    "16:56:00", "17:33:00", "18:14:00", "18:52:00"};

// A main window shown with one place picked and the coordinates of the worked example typed.
struct worked_example_window {
    // The file is written before show because showing the window loads the list, and pick(…, 0)
    // needs that list to hold an entry.
    explicit worked_example_window(const QLocale& settings = french_settings())
        : program(settings) {
        program.put_place_file("Paris(48.5124 ; 2.2107)\r\n");
        window.show();
        pick(window.ville, 0);
    }
    // Both fields are replaced whole before the click, so each calculation starts from exactly
    // these texts.
    void type_and_calculate(const QString& latitude, const QString& longitude) {
        paste_over(window.latitude, latitude);
        paste_over(window.longitude, longitude);
        click(window.calculer);
    }

    calculator_program program;
    TForm1& window = program.main_window();
};

} // namespace

TEST(MainWindow, ShowingItEmptiesTheTimesAndSetsOffsetAndDate) {
    calculator_program program;
    TForm1& window = program.main_window();
    // Before show the label still holds its object name; showing it empties all eight time labels.
    EXPECT_EQ(window.leve_reel->text(), "leve_reel");
    window.show();
    EXPECT_EQ(times_of(window), eight_times{});
    EXPECT_EQ(window.decalage_horaire->currentText(), "1");
    EXPECT_EQ(window.decalage_horaire->count(), 7);
    // The date keeps the time of day of the present moment, not midnight, which matters because
    // the day count includes it.
    EXPECT_DOUBLE_EQ(window.date_recherche->value(),
                     platform::encode_date(2005, 12, 21) + platform::encode_time(18, 0, 0, 0));
    EXPECT_EQ(window.date_recherche->text(), "21/12/2005");
    EXPECT_FALSE(window.calculer->isEnabled());
    // The temporary folder holds no ville.txt yet, so the list is empty, nothing is picked and
    // Calculer stays disabled.
    EXPECT_EQ(window.ville->count(), 0);
}

TEST(MainWindow, PickingAPlaceCutsItsEntryIntoTheTwoFields) {
    // As the cases expect: latitude runs from the first '(' to the ';', and longitude from two
    // characters past the ';' to the first ')'. A missing space after ';' therefore loses a digit
    // (Lyon, ".5030"), and a ')' before the ';' leaves longitude empty (Valence). A blank field or
    // a missing ')' keeps Calculer disabled.
    const struct {
        QString entry;
        QString latitude;
        QString longitude;
        bool can_calculate;
    } cases[] = {
        {"Paris(48.5124 ; 2.2107)", "48.5124 ", "2.2107", true},
        {"Brest(48.2323 ; -4.2910)", "48.2323 ", "-4.2910", true},
        {"Lyon(45.4536;4.5030)", "45.4536", ".5030", true},
        {"Nice(43.4212 ; 7.1559", "43.4212 ", "", false},
        {"Brest", "", "", false},
        {u"Valence (Drôme)(44.5558 ; 4.5332)"_s, u"Drôme)(44.5558 "_s, "", false},
        {"Sète(43.24 ; )", "43.24 ", "", false},
        {"Caen( ; -0.2200)", " ", "-0.2200", false},
    };
    calculator_program program;
    TForm1& window = program.main_window();
    window.show();
    for (const auto& [entry, latitude, longitude, can_calculate] : cases) {
        // Each case rewrites the file in the code page the program reads, then reloads it with
        // Charge_Villes instead of showing the window anew.
        program.put_place_file(platform::encode_windows1252(entry) + "\r\n");
        window.Charge_Villes();
        pick(window.ville, 0);
        EXPECT_EQ(window.latitude->text(), latitude) << entry.toStdString();
        EXPECT_EQ(window.longitude->text(), longitude) << entry.toStdString();
        EXPECT_EQ(window.calculer->isEnabled(), can_calculate) << entry.toStdString();
    }
}

TEST(MainWindow, CalculationIsEnabledByAPickedPlaceAndTwoNonBlankFields) {
    // A field counts as blank when it holds only codes 0 to 32, as trim_controls_and_blanks takes
    // them; a lone no-break space (U+00A0) is therefore not blank and enables Calculer.
    const struct {
        bool picked;
        QString latitude;
        QString longitude;
        bool enabled;
    } cases[] = {
        {true, "48.5", "2.2", true},      {true, " 48.5", "2.2 ", true},
        {true, "", "2.2", false},         {true, "48.5", "", false},
        {true, " ", "2.2", false},        {true, "48.5", "\t", false},
        {true, u"\u00A0"_s, "2.2", true}, {false, "48.5", "2.2", false},
    };
    for (const auto& [picked, latitude, longitude, enabled] : cases) {
        // A fresh program for each case, since a picked place cannot be unpicked for the unpicked
        // case.
        calculator_program program;
        TForm1& window = program.main_window();
        program.put_place_file("Paris(48.5124 ; 2.2107)\r\n");
        window.show();
        if (picked) {
            pick(window.ville, 0);
        }
        paste_over(window.latitude, latitude);
        paste_over(window.longitude, longitude);
        EXPECT_EQ(window.calculer->isEnabled(), enabled)
            << picked << " '" << latitude.toStdString() << "' '" << longitude.toStdString() << "'";
    }
}

TEST(MainWindow, TheWorkedExampleGivesTheEightTimes) {
    worked_example_window example;
    example.type_and_calculate("48.5", "2.2");
    // A successful calculation rewrites both fields with the settings' separator, a comma on
    // French settings.
    EXPECT_EQ(example.window.latitude->text(), "48,5");
    EXPECT_EQ(example.window.longitude->text(), "2,2");
    EXPECT_EQ(times_of(example.window), worked_example_on_french_settings);
}

TEST(MainWindow, EnterOnAFocusedButtonClicksIt) {
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        worked_example_window example;
        TForm1& window = example.window;
        paste_over(window.latitude, "48.5");
        paste_over(window.longitude, "2.2");
        // Enter in a text field does nothing here; the times stay empty until Enter reaches the
        // focused Calculer button.
        press_enter(window.longitude, enter);
        EXPECT_EQ(times_of(window), eight_times{});
        press_enter(window.calculer, enter);
        EXPECT_EQ(times_of(window), worked_example_on_french_settings);
        // Enter on Button2 opens the place editor modally, which is closed from inside so the loop
        // can go on.
        calculator_program::while_modal(
            example.program.place_editor(), [&] { press_enter(window.Button2, enter); },
            [&] { example.program.place_editor().close(); });
    }
}

TEST(MainWindow, EitherDecimalSeparatorBecomesTheOneOfTheSettings) {
    // Packed input counts: "48" is 48°00' where "48.5" is 48°50', so the sun rises two minutes
    // earlier (08:39:00 against 08:41:00). US settings show the same times on a 12-hour clock.
    const struct {
        QLocale settings;
        QString typed_latitude;
        QString typed_longitude;
        QString latitude;
        QString longitude;
        eight_times times;
    } cases[] = {
        {french_settings(), "48.5", "2,2", "48,5", "2,2", worked_example_on_french_settings},
        {us_settings(),
         "48,5",
         "2.2",
         "48.5",
         "2.2",
         {"8:41:00 AM", "8:04:00 AM", "7:23:00 AM", "6:45:00 AM", "4:56:00 PM", "5:33:00 PM",
          "6:14:00 PM", "6:52:00 PM"}},
        {french_settings(),
         "48",
         "2",
         "48",
         "2",
         {"08:39:00", "08:02:00", "07:23:00", "06:45:00", "17:01:00", "17:37:00", "18:17:00",
          "18:55:00"}},
    };
    for (const auto& [settings, typed_latitude, typed_longitude, latitude, longitude, times] :
         cases) {
        worked_example_window example(settings);
        example.type_and_calculate(typed_latitude, typed_longitude);
        EXPECT_EQ(example.window.latitude->text(), latitude) << settings.name().toStdString();
        EXPECT_EQ(example.window.longitude->text(), longitude) << settings.name().toStdString();
        EXPECT_EQ(times_of(example.window), times) << settings.name().toStdString();
    }
}

TEST(MainWindow, AFailedCalculationLeavesTheTimesAsTheyWere) {
    const struct {
        QString latitude;
        QString longitude;
        // The separator replacement is done before the calculation fails, so "48.5x" is left as
        // "48,5x".
        QString kept_latitude; // the replacement stays in the field
    } cases[] = {
        {"48.5x", "2.2", "48,5x"},
        {"\t48.5", "2.2", "\t48,5"},
        {"48.5", "2°20", "48,5"},
        {"48.5.1", "2.2", "48,5,1"},
        // Beyond what the sun-time computation takes.
        {"1E10", "2.2", "1E10"},
        {"48.5", "1E400", "48,5"},
    };
    for (const auto& [latitude, longitude, kept_latitude] : cases) {
        worked_example_window example;
        example.type_and_calculate("48.5", "2.2");
        ASSERT_EQ(times_of(example.window), worked_example_on_french_settings);
        example.type_and_calculate(latitude, longitude);
        EXPECT_EQ(example.window.latitude->text(), kept_latitude) << latitude.toStdString();
        EXPECT_EQ(times_of(example.window), worked_example_on_french_settings)
            << latitude.toStdString() << " " << longitude.toStdString();
        // Nothing reached the exception reporter: a failed calculation shows no error box and only
        // keeps the earlier times.
        EXPECT_TRUE(example.program.reported.isEmpty());
    }
}

TEST(MainWindow, APickedDateKeepsTheTimeOfDayTheWindowWasShownAt) {
    calculator_program program(french_settings(), platform::encode_date(2005, 6, 15) +
                                                      platform::encode_time(18, 0, 0, 0));
    TForm1& window = program.main_window();
    program.put_place_file("Paris(48.5124 ; 2.2107)\r\n");
    window.show();
    pick(window.ville, 0);
    window.date_recherche->setFocus();
    window.date_recherche->setCurrentSection(QDateTimeEdit::MonthSection);
    // Six Up presses take the month from June to December, then six more take the day from 15 to
    // 21.
    for (int month = 6; month < 12; ++month) {
        QTest::keyClick(window.date_recherche, Qt::Key_Up);
    }
    window.date_recherche->setCurrentSection(QDateTimeEdit::DaySection);
    for (int day = 15; day < 21; ++day) {
        QTest::keyClick(window.date_recherche, Qt::Key_Up);
    }
    ASSERT_EQ(window.date_recherche->text(), "21/12/2005");
    paste_over(window.latitude, "48.5");
    paste_over(window.longitude, "2.2");
    click(window.calculer);
    // At midnight civil dawn would begin at 08:03:00.
    EXPECT_EQ(times_of(window), worked_example_on_french_settings);
}

TEST(MainWindow, EventsThatDoNotOccurShowMidnight) {
    const struct {
        platform::TDateTime day;
        QString latitude;
        eight_times times;
    } cases[] = {
        {platform::encode_date(2005, 6, 21),
         "48.5",
         {"04:47:00", "04:04:00", "03:03:00", "00:00:00", "20:57:00", "21:40:00", "22:41:00",
          "00:00:00"}},
        {platform::encode_date(2005, 6, 21),
         "70",
         {"00:00:00", "00:00:00", "00:00:00", "00:00:00", "00:00:00", "00:00:00", "00:00:00",
          "00:00:00"}},
    };
    for (const auto& [day, latitude, times] : cases) {
        worked_example_window example;
        example.type_and_calculate("48.5", "2.2");
        // setDate changes only the day; the floor check below confirms the day while the time of
        // day is kept.
        example.window.date_recherche->setDate(QDate(2005, 6, 21));
        ASSERT_DOUBLE_EQ(std::floor(example.window.date_recherche->value()), day);
        example.type_and_calculate(latitude, "2.2");
        // At 48.5 in June the sun never reaches -18°, so both astronomical fields hold 0. At 70 it
        // never goes below -0°50', so no event occurs and all eight read midnight.
        EXPECT_EQ(times_of(example.window), times) << latitude.toStdString();
    }
}

TEST(MainWindow, LoadingThePlaceFileSkipsBlankLinesAndSorts) {
    // The cases expect blank lines (codes 0 to 32 only) to be skipped, but leading blanks on an
    // entry kept. They also expect duplicates kept, LF-only lines and a last line without its end
    // read, code 26 ending the file, and byte 0xC9 read as É. Sorting ignores case (lyon between
    // Caen and Paris) and places É between D and F.
    const struct {
        QByteArray bytes;
        QStringList entries;
    } cases[] = {
        {"Paris(48.5124 ; 2.2107)\r\nBrest(48.2323 ; -4.2910)\r\n",
         {"Brest(48.2323 ; -4.2910)", "Paris(48.5124 ; 2.2107)"}},
        {"Paris(1 ; 2)\nlyon(3 ; 4)\nCaen(5 ; 6)", {"Caen(5 ; 6)", "lyon(3 ; 4)", "Paris(1 ; 2)"}},
        {"\r\n  \r\n\t \t\r\nParis(1 ; 2)\r\n\r\n", {"Paris(1 ; 2)"}},
        {"Paris(1 ; 2)\r\n  Lyon(3 ; 4)\r\n", {"  Lyon(3 ; 4)", "Paris(1 ; 2)"}},
        {"Paris(1 ; 2)\r\nParis(1 ; 2)\r\n", {"Paris(1 ; 2)", "Paris(1 ; 2)"}},
        {"Paris(1 ; 2)\r\n\x1aLyon(3 ; 4)\r\n", {"Paris(1 ; 2)"}},
        {"\xC9vreux(49.01 ; 1.09)\r\nDijon(47.19 ; 5.02)\r\nFoix(42.57 ; 1.36)\r\n",
         {"Dijon(47.19 ; 5.02)", u"Évreux(49.01 ; 1.09)"_s, "Foix(42.57 ; 1.36)"}},
        {"", {}},
    };
    for (const auto& [bytes, entries] : cases) {
        calculator_program program;
        program.put_place_file(bytes);
        program.main_window().show();
        EXPECT_EQ(entries_of(*program.main_window().ville), entries) << bytes.toStdString();
        // After loading nothing is picked, so Calculer stays disabled until the user picks a
        // place.
        EXPECT_EQ(program.main_window().ville->currentIndex(), -1);
    }
}

TEST(MainWindow, AMissingPlaceFileLeavesTheListAsItWas) {
    calculator_program program;
    TForm1& window = program.main_window();
    window.show();
    EXPECT_EQ(window.ville->count(), 0);
    program.put_place_file("Paris(48.5124 ; 2.2107)\r\n");
    window.Charge_Villes();
    QFile::remove(program.place_file_path());
    // With the file gone, this second load leaves the list from the first load as it was and
    // reports nothing.
    window.Charge_Villes();
    EXPECT_EQ(entries_of(*window.ville), QStringList{"Paris(48.5124 ; 2.2107)"});
    EXPECT_TRUE(program.reported.isEmpty());
}

TEST(MainWindow, AnUnreadablePlaceFileIsReportedAndTheWindowShown) {
    calculator_program program;
    program.put_place_file("Paris(48.5124 ; 2.2107)\r\n");
    QFile::setPermissions(program.place_file_path(), QFileDevice::Permissions{});
    {
        // Clearing the permissions alone would not stop a privileged user, so show runs as an
        // unprivileged one.
        as_unprivileged_user user(program.folder.path());
        program.main_window().show();
    }
    EXPECT_TRUE(program.main_window().isVisible());
    // Exactly one report, with the runtime's message for a refused file; the window still shows,
    // its list empty.
    EXPECT_EQ(program.reported, QStringList{u"Accès au fichier refusé"_s});
    EXPECT_EQ(program.main_window().ville->count(), 0);
}

TEST(MainWindow, IsAFixedWindowWithItsOwnIcon) {
    calculator_program program;
    TForm1& window = program.main_window();
    window.show();
    // The client area's size is checked, not the window's, since the frame and menu bar add to the
    // latter.
    EXPECT_EQ(window.client_area->size(), QSize(612, 394));
    // Equal minimum and maximum sizes make the window fixed, and it has neither a minimize nor a
    // maximize button.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window.windowTitle(), u"Calcul du levé et du coucher du soleil"_s);
    EXPECT_FALSE(window.windowIcon().pixmap(32, 32).isNull());
}

TEST(MainWindow, TextsKeepToTheirColumnsOnEverySettings) {
    for (const QLocale& settings : {french_settings(), us_settings()}) {
        worked_example_window example(settings);
        // Run after a calculation so the time labels hold their longest texts, the AM/PM ones on
        // US settings.
        example.type_and_calculate("48,5", "2,2");
        TForm1& window = example.window;
        for (QLabel* label : window.GroupBox2->findChildren<QLabel*>()) {
            // Labels left of Bevel1 must end before it; the others must end within the group box.
            const bool left_column = label->x() < window.Bevel1->x();
            const int right_edge = label->x() + label->width();
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                << label->objectName().toStdString();
            if (left_column) {
                EXPECT_LE(right_edge, window.Bevel1->x()) << label->objectName().toStdString();
            } else {
                EXPECT_LE(right_edge, window.GroupBox2->width())
                    << label->objectName().toStdString();
            }
        }
        EXPECT_LE(window.Label10->x() + window.Label10->width(), window.client_area->width());
    }
}

TEST(MainWindow, QuitterClosesTheWindow) {
    calculator_program program;
    TForm1& window = program.main_window();
    window.show();
    window.Quitter1->trigger();
    EXPECT_FALSE(window.isVisible());
}

// The program makes neither the help window nor the editor at start: the main window makes each
// the first time it opens, puts it where the program reaches it, and opens that one from then on.
TEST(MainWindow, MakesTheHelpWindowAndTheEditorWhenTheyFirstOpen) {
    calculator_program program;
    // With both globals null, the main window can find no made windows and must make its own.
    aide::Form2 = nullptr;
    ville::Form3 = nullptr;
    TForm1& main = program.main_window();
    main.show();
    const struct {
        const char* title;
        std::function<QWidget*()> reached;
        std::function<void()> open;
    } windows[] = {
        {"Aide", [] { return aide::Form2; },
         [&] {
             main.Aide1->trigger();
         }},
        {"Ville", [] { return ville::Form3; },
         [&] {
             click(main.Button2);
         }},
    };
    for (const auto& window : windows) {
        QWidget* first = nullptr;
        for (int time = 0; time < 2; ++time) {
            while_modal_shown(window.open, [&](QWidget& shown) {
                EXPECT_EQ(shown.windowTitle(), window.title);
                EXPECT_EQ(&shown, window.reached());
                // The first showing is kept, so the second opening must bring back that same
                // object and not make another.
                if (first == nullptr) {
                    first = &shown;
                }
                EXPECT_EQ(&shown, first) << window.title << " made twice";
            });
        }
    }
    // The windows the main window made are new ones, not those calculator_program made beforehand.
    EXPECT_NE(aide::Form2, &program.help_window());
    EXPECT_NE(ville::Form3, &program.place_editor());
}
