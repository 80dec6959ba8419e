/*
 * Tests how the main window stores a place between runs in meteo.ini and chooses the code to
 * request: the stored Edit1_Text if it holds one, otherwise the code of villes.ini's first line.
 * The sample_feed_fixture helpers start and re-activate the window, trigger place menu items,
 * answer requests and record requested codes and reported exceptions. Per the test's own comment,
 * only the current folder's meteo.ini, written with write_here, is consulted; villes.ini is
 * written with write. Checks cover position, requested codes, Label1, Button1's state, the globals
 * VILLE and VILLES and the stored file's text.
 */
#include "platform/lcl/http_client.hpp"
#include "platform/lcl/string_list.hpp"
#include "tests/weather/sample_feed_fixture.hpp"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace skyfeed;

namespace {

// A named subclass so these tests form their own suite while reusing the fixture's helpers.
class Memorisation : public sample_feed_fixture {};

// Three name=code lines; Paris, the first, supplies the code whenever none is stored or memorised.
const std::string places = "Paris=FRXX0076\nLyon=FRXX0055\nBrest=FRXX0017\n";

// What the window stands for after a start: where it is and what it asked for.
struct start_state {
    QPoint position;
    // Only the codes requested during this start; earlier requests are sliced off.
    std::vector<std::string> requested;
    std::string shown; // Label1: the place of the answer
};

} // namespace

TEST_F(Memorisation, AStartRequestsTheStoredCodeOrTheFirstLinesAtItsPosition) {
    struct example {
        const char* name;
        std::string meteo; // "" for no file
        start_state expected;
    };
    // Per the rows: section and key names match in any case with blanks trimmed, and a top or left
    // off the screen is brought to 0. A non-numeric top gives 0 while an absent top keeps 454. A
    // blank code counts as none. A stored code need not be in villes.ini, since Label1 shows the
    // answer's place. Keys before any section or in another section are ignored.
    const example examples[] = {
        {"first run", "", {{1622, 454}, {"FRXX0076"}, "Paris, France"}},
        {"stored code and position",
         "[TApplication.Form1]\nEdit1_Text=FRXX0017\nForm1_Top=80\nForm1_Left=120\n",
         {{120, 80}, {"FRXX0017"}, "Brest, France"}},
        {"names in any case, blanks around; a top above the screen brought onto it",
         "  [tapplication.FORM1]  \n  edit1_text  =  FRXX0055  \nform1_top=-40\n",
         {{1622, 0}, {"FRXX0055"}, "Lyon, France"}},
        {"a code of blanks is no code",
         "[TApplication.Form1]\nEdit1_Text=   \t \nForm1_Left=7\n",
         {{7, 454}, {"FRXX0076"}, "Paris, France"}},
        {"top that is not a number, left off the screen and brought onto it",
         "[TApplication.Form1]\nForm1_Top=abc\nForm1_Left=-5000\n",
         {{0, 0}, {"FRXX0076"}, "Paris, France"}},
        {"a code no line holds any more",
         "[TApplication.Form1]\nEdit1_Text=FRXX0073\n",
         {{1622, 454}, {"FRXX0073"}, "Nice, France"}},
        {"keys before any section or in another one are not ours",
         "Edit1_Text=FRXX0017\n[Other]\nEdit1_Text=FRXX0055\nForm1_Top=1\n",
         {{1622, 454}, {"FRXX0076"}, "Paris, France"}},
    };
    write("villes.ini", places);
    // The program folder is not the current folder: its "meteo.ini" is not consulted.
    write("meteo.ini", "[TApplication.Form1]\nEdit1_Text=FRXX0052\nForm1_Top=3\n");
    for (const example& e : examples) {
        SCOPED_TRACE(e.name);
        // Removed each round so an example without a file really starts with none.
        QFile::remove("meteo.ini");
        if (!e.meteo.empty()) {
            write_here("meteo.ini", e.meteo);
        }
        // Counted before start so got keeps only this start's requests.
        const std::size_t before = requested().size();
        start();
        const std::vector<std::string> all = requested();
        const start_state got{window->pos(),
                              std::vector<std::string>(all.begin() + long(before), all.end()),
                              window->Label1->text().toStdString()};
        EXPECT_EQ(got.position, e.expected.position);
        EXPECT_EQ(got.requested, e.expected.requested);
        EXPECT_EQ(got.shown, e.expected.shown);
        // Button1 is disabled after every start, whatever was stored.
        EXPECT_FALSE(window->Button1->isEnabled());
        // The streamed message, and so front(), is evaluated only when the expectation fails, that
        // is when reported is not empty.
        EXPECT_TRUE(reported.empty()) << reported.front();
    }
}

TEST_F(Memorisation, TheStoredPlaceIsReadBeforeTheWindowIsVisible) {
    write("villes.ini", places);
    write_here("meteo.ini", "[TApplication.Form1]\nEdit1_Text=FRXX0055\nForm1_Top=80\n");
    // Construction alone moves nothing and fills no code: the stored values show up only once the
    // window is shown.
    window = std::make_unique<TForm1>();
    EXPECT_EQ(window->pos(), QPoint(1622, 454));
    EXPECT_EQ(window->Edit1->text(), "");
    // The code the window holds when it is shown (before it is mapped), and the code and place
    // it holds when it first gets the focus.
    struct probe : QObject {
        TForm1* window = nullptr;
        std::vector<std::string> seen;
        bool eventFilter(QObject*, QEvent* event) override {
            const std::string code = window->Edit1->text().toStdString();
            if (event->type() == QEvent::Show) {
                seen.push_back("show " + code);
            } else if (event->type() == QEvent::WindowActivate) {
                seen.push_back("activation " + code + " " + std::to_string(window->x()) + "," +
                               std::to_string(window->y()));
            }
            // Returning false lets every event reach the window unchanged.
            return false;
        }
    } events;
    events.window = window.get();
    window->installEventFilter(&events);
    // Showing leads to the activation that requests the code, so the answer is expected around
    // show.
    expect_answer([this] { window->show(); });
    EXPECT_EQ(events.seen,
              (std::vector<std::string>{"show FRXX0055", "activation FRXX0055 1622,80"}));
    EXPECT_EQ(requested(), std::vector<std::string>{"FRXX0055"});
}

TEST_F(Memorisation, EveryActivationRequestsTheMemorisedOrFirstCodeAgain) {
    write("villes.ini", places);
    start();
    // Two activations with nothing chosen: the first line's code twice more.
    expect_answer([this] { activate_again(); });
    expect_answer([this] { activate_again(); });
    EXPECT_EQ(requested(), (std::vector<std::string>{"FRXX0076", "FRXX0076", "FRXX0076"}));

    // A place picked, not memorised: the next activation goes back to the first line's code
    // and leaves "Memorisation" enabled, so it would now memorise that code.
    expect_answer([this] { place_item(3)->trigger(); });
    EXPECT_EQ(VILLE, "FRXX0017");
    EXPECT_EQ(window->Label1->text(), "Brest, France");
    EXPECT_TRUE(window->Button1->isEnabled());
    expect_answer([this] { activate_again(); });
    EXPECT_EQ(VILLE, "FRXX0076");
    EXPECT_EQ(window->Label1->text(), "Paris, France");
    EXPECT_TRUE(window->Button1->isEnabled());

    // Memorised: every later activation asks for it; pressing disables the button until the
    // next choice, and an activation does not enable it.
    expect_answer([this] { place_item(2)->trigger(); });
    // Clicking copies the picked code into Edit1, which from then on overrides the first line's
    // code.
    QTest::mouseClick(window->Button1, Qt::LeftButton);
    EXPECT_EQ(window->Edit1->text(), "FRXX0055");
    EXPECT_FALSE(window->Button1->isEnabled());
    expect_answer([this] { activate_again(); });
    EXPECT_EQ(VILLE, "FRXX0055");
    EXPECT_FALSE(window->Button1->isEnabled());
    expect_answer([this] { place_item(1)->trigger(); });
    EXPECT_TRUE(window->Button1->isEnabled());
    expect_answer([this] { activate_again(); });
    // Start, two activations, Brest pick, activation back to Paris, Lyon pick, activation with
    // memorised Lyon, Paris pick, activation back to memorised Lyon.
    EXPECT_EQ(requested(),
              (std::vector<std::string>{"FRXX0076", "FRXX0076", "FRXX0076", "FRXX0017", "FRXX0076",
                                        "FRXX0055", "FRXX0055", "FRXX0076", "FRXX0055"}));
    // Memorising requests nothing and writes nothing.
    EXPECT_EQ(read_here("meteo.ini"), "(none)");
    EXPECT_TRUE(reported.empty());
}

TEST_F(Memorisation, EnterOnTheFocusedButtonMemorises) {
    write("villes.ini", places);
    start();
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        expect_answer([this] { place_item(2)->trigger(); });
        window->Button1->setFocus(Qt::TabFocusReason);
        // Edit1 is cleared before each key so its text afterwards can only come from the
        // memorising.
        window->Edit1->clear();
        QTest::keyClick(window->Button1, enter);
        EXPECT_EQ(window->Edit1->text(), "FRXX0055");
        EXPECT_FALSE(window->Button1->isEnabled());
    }
    EXPECT_TRUE(reported.empty());
}

TEST_F(Memorisation, PlacesOfTheSameNameRequestTheUppermostCode) {
    write("villes.ini", "Paris=FRXX0076\nparis=FRXX0059\nPARIS=FRXX0055\n");
    start();
    // The three names differ only in case; every pick requests the uppermost line's code, giving
    // four FRXX0076 requests with the start's.
    for (const int tag : {2, 3, 1}) {
        expect_answer([&] { place_item(tag)->trigger(); });
    }
    EXPECT_EQ(requested(),
              (std::vector<std::string>{"FRXX0076", "FRXX0076", "FRXX0076", "FRXX0076"}));
}

TEST_F(Memorisation, ClosingStoresTheCodeRequestedLastAndThePosition) {
    struct example {
        const char* name;
        std::string villes;
        std::string meteo_before;
        std::function<void(Memorisation&)> steps;
        std::string meteo_after;
    };
    const auto pick = [](int tag) {
        return [tag](Memorisation& t) {
            t.expect_answer([&] { t.place_item(tag)->trigger(); });
        };
    };
    const example examples[] = {
        {"nothing done: the first line's code", places, "", [](Memorisation&) {},
         "[TApplication.Form1]\nEdit1_Text=FRXX0076\nForm1_Top=80\nForm1_Left=120\n"},
        {"picked, not memorised", places, "", pick(3),
         "[TApplication.Form1]\nEdit1_Text=FRXX0017\nForm1_Top=80\nForm1_Left=120\n"},
        {"picked, then an activation: the activation's code", places, "",
         [pick](Memorisation& t) {
             pick(3)(t);
             t.expect_answer([&] { t.activate_again(); });
         },
         "[TApplication.Form1]\nEdit1_Text=FRXX0076\nForm1_Top=80\nForm1_Left=120\n"},
        {"a code with blanks around is stored without them", "Lyon= FRXX0055 \n", "", pick(1),
         "[TApplication.Form1]\nEdit1_Text=FRXX0055\nForm1_Top=80\nForm1_Left=120\n"},
        {"an empty code leaves the stored one, top and left rewritten",
         "Paris=FRXX0076\nNowhere=\n",
         "[TApplication.Form1]\nEdit1_Text=FRXX0017\nForm1_Top=5\nForm1_Left=6\n", pick(2),
         "[TApplication.Form1]\nEdit1_Text=FRXX0017\nForm1_Top=80\nForm1_Left=120\n"},
        {"other sections and keys kept, ours in place", places,
         "; note\n[Other]\nk = v\n[tapplication.form1]\nForm1_Left=1\nSize=3\nEdit1_Text=x\n"
         "[Last]\n",
         pick(2),
         "[Other]\nk=v\n\n[tapplication.form1]\nForm1_Left=120\nSize=3\nEdit1_Text=FRXX0055\n"
         "Form1_Top=80\n\n[Last]\n"},
    };
    for (const char* road : {"Quitter", "close control"}) {
        for (const example& e : examples) {
            SCOPED_TRACE(std::string(road) + ": " + e.name);
            write("villes.ini", e.villes);
            QFile::remove("meteo.ini");
            if (!e.meteo_before.empty()) {
                write_here("meteo.ini", e.meteo_before);
            }
            start();
            // The same position for every example makes Form1_Top=80 and Form1_Left=120 expected
            // in every stored file.
            window->move(120, 80);
            e.steps(*this);
            // Taken before closing: closing must copy the last requested code into Edit1 and store
            // it.
            const std::string code = VILLE;
            if (std::string(road) == "Quitter") {
                for (QAction* item : window->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
                    if (item->text() == "Quitter") {
                        item->trigger();
                    }
                }
            } else {
                // Closing through the window handle goes the way a window manager would, rather
                // than through the menu.
                window->windowHandle()->close();
            }
            EXPECT_FALSE(window->isVisible());
            // Both ways of closing must leave VILLES false.
            EXPECT_FALSE(VILLES);
            EXPECT_EQ(window->Edit1->text().toStdString(), code);
            EXPECT_EQ(read_here("meteo.ini"), e.meteo_after);
            EXPECT_TRUE(reported.empty());
        }
    }
}

TEST_F(Memorisation, AMemorisedPlaceIsTheNextRunsPlaceAndPosition) {
    write("villes.ini", places);
    start();
    expect_answer([this] { place_item(2)->trigger(); });
    QTest::mouseClick(window->Button1, Qt::LeftButton);
    // Activations after memorising keep the memorised code.
    expect_answer([this] { activate_again(); });
    window->move(30, 200);
    // Closing stores the memorised Lyon code and the moved position for the next start.
    window->close();

    start();
    EXPECT_EQ(window->pos(), QPoint(30, 200));
    EXPECT_EQ(window->Label1->text(), "Lyon, France");
    // First start, pick, activation, then the second start requesting the stored Lyon code.
    EXPECT_EQ(requested(),
              (std::vector<std::string>{"FRXX0076", "FRXX0055", "FRXX0055", "FRXX0055"}));
    EXPECT_FALSE(window->Button1->isEnabled());
}

TEST_F(Memorisation, ARunThatCouldNotReadTheFileDoesNotWriteIt) {
    write("villes.ini", places);
    // A folder named meteo.ini cannot be read as a file: defaults are used, nothing is reported,
    // and closing must leave the folder as it is.
    QDir().mkdir("meteo.ini");
    start();
    EXPECT_EQ(window->pos(), QPoint(1622, 454));
    EXPECT_EQ(requested(), std::vector<std::string>{"FRXX0076"});
    window->close();
    EXPECT_TRUE(QFileInfo("meteo.ini").isDir());
    EXPECT_TRUE(reported.empty());
}

TEST_F(Memorisation, AWindowClosedUnshownWritesNothing) {
    write("villes.ini", places);
    window = std::make_unique<TForm1>();
    // A window never shown requested nothing, so closing writes no file.
    window->close();
    EXPECT_EQ(read_here("meteo.ini"), "(none)");
    EXPECT_TRUE(requested().empty());
}

TEST_F(Memorisation, WithoutPlacesTheIndexErrorIsReportedOnceAndNothingRequested) {
    // No "villes.ini": creation reports the missing file, the first activation the empty list.
    window = std::make_unique<TForm1>();
    ASSERT_EQ(reported.size(), 1u);
    // As under a window manager, closing the error box gives the focus back to the window.
    // A few rounds are enough to show a loop and let the test end.
    platform::set_exception_reporter([this](const std::exception& error) {
        reported.push_back(error.what());
        if (reported.size() < 5) {
            // With the window as context, the queued call is dropped if the window is destroyed
            // first.
            QTimer::singleShot(0, window.get(), [this] { activate_again(); });
        }
    });
    int activations = 0;
    struct probe : QObject {
        int* count;
        explicit probe(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            *count += event->type() == QEvent::WindowActivate;
            return false;
        }
    } counter(&activations);
    window->installEventFilter(&counter);
    const auto index_errors = [this] {
        return std::ranges::count(reported, std::string("List index (0) out of bounds"));
    };

    window->show();
    // Waits for the show's activation and at least one re-activation from the reporter before
    // forcing two more.
    ASSERT_TRUE(QTest::qWaitFor([&] { return activations >= 2; }));
    activate_again();
    activate_again();
    EXPECT_EQ(index_errors(), 1);
    // Despite repeated activations: the missing file's report plus a single index error, and no
    // code requested.
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_EQ(VILLE, "");
    EXPECT_EQ(window->HTTPClient->URI, "");

    // As soon as there is a code, activations request it.
    window->Edit1->setText("FRXX0099");
    expect_answer([this] { activate_again(); });
    EXPECT_EQ(requested(), std::vector<std::string>{"FRXX0099"});
    EXPECT_EQ(index_errors(), 1);
}

TEST_F(Memorisation, AMemorisedCodeIsRequestedWithoutAPlaceList) {
    write_here("meteo.ini", "[TApplication.Form1]\nEdit1_Text=FRXX0099\n");
    start();
    expect_answer([this] { activate_again(); });
    EXPECT_EQ(requested(), (std::vector<std::string>{"FRXX0099", "FRXX0099"}));
    EXPECT_EQ(VILLE, "FRXX0099");
    ASSERT_FALSE(reported.empty());
    // The missing villes.ini is reported, but a stored code means the empty list is never indexed.
    EXPECT_NE(reported[0].find("villes.ini"), std::string::npos) << reported[0];
    EXPECT_EQ(std::ranges::count(reported, std::string("List index (0) out of bounds")), 0);
}

TEST_F(Memorisation, AFirstLineWithoutNameRequestsTheEmptyCode) {
    write("villes.ini", "FRXX0076\nLyon=FRXX0055\n");
    start();
    // A first line without '=' yields an empty code, which is still requested.
    EXPECT_EQ(requested(), std::vector<std::string>{""});
    window->close();
    // With an empty code, closing writes no Edit1_Text key, only the default top and left.
    EXPECT_EQ(read_here("meteo.ini"), "[TApplication.Form1]\nForm1_Top=454\nForm1_Left=1622\n");
}
