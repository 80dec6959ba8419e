/*
 * Checks what building the weather window does: it reads villes.ini from the program folder into a
 * "Villes" menu, reports a missing list and still shows the window, holds its run-time objects in
 * a fixed client area, and sets its labels' fonts and text format. Each test writes the list
 * through the fixture, constructs a TForm1 and inspects it. place_menu flattens the menu bar into
 * strings so a whole menu can be compared at once. The fixture's `reported` must stay empty unless
 * the list is missing, in which case it holds exactly one message naming the file.
 */
#include "platform/lcl/string_list.hpp"
#include "platform/lcl/text_memo.hpp"
#include "tests/support/latin1_folder.hpp"
#include "tests/weather/program_folder_fixture.hpp"
#include "weather/skyfeed.hpp"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <string>
#include <vector>

using namespace skyfeed;

namespace {

// Adds nothing; it only gives these tests a group name over program_folder_fixture.
class WindowCreation : public program_folder_fixture {};

// Each item of "Villes" as "caption#tag", a separator (a line only) as "---#tag"; no tag shows
// as "#".
std::vector<std::string> place_menu(const TForm1& window) {
    std::vector<std::string> items;
    // A window built without a place list has no menu bar, so this cast gives null and the result
    // is an empty list.
    const QMenuBar* bar = qobject_cast<QMenuBar*>(window.menuWidget());
    if (bar == nullptr) {
        return items;
    }
    // Each top-level entry is written as "[text]" ahead of its items, so a well-built window's
    // list always starts with "[Villes]".
    for (const QAction* entry : bar->actions()) {
        items.push_back("[" + entry->text().toStdString() + "]");
        for (const QAction* item : entry->menu()->actions()) {
            // The tag is the action's data read as a string: Paris with data 1 gives "Paris#1",
            // while Quitter, which carries no data, gives "Quitter#".
            const std::string tag =
                item->data().isValid() ? item->data().toString().toStdString() : std::string();
            // A separator shows as "---" followed by any text it would draw beside its line.
            items.push_back((item->isSeparator() ? "---" : "") + item->text().toStdString() + "#" +
                            tag);
        }
    }
    return items;
}

} // namespace

// Each line of the file makes one item, numbered from 1 by its position. The caption is the text
// before the first "=", untrimmed, and is empty when the line has no "=". A caption of "-" becomes
// a separator that still carries its number. LF, CR LF and CR line ends, and a missing final line
// end, all give the same menu.
TEST_F(WindowCreation, BuildsOnePlaceItemPerLineOfThePlaceList) {
    struct example {
        const char* name;
        std::string file;
        std::vector<std::string> menu;
    };
    // The three places tagged 1 to 3, then the untagged separator and Quitter that follow every
    // list.
    const std::vector<std::string> three = {"[Villes]", "Paris#1", "Lyon#2",
                                            "Brest#3",  "---#",    "Quitter#"};
    const example examples[] = {
        {"LF", "Paris=FRXX0076\nLyon=FRXX0055\nBrest=FRXX0017\n", three},
        {"CR LF", "Paris=FRXX0076\r\nLyon=FRXX0055\r\nBrest=FRXX0017\r\n", three},
        {"CR", "Paris=FRXX0076\rLyon=FRXX0055\rBrest=FRXX0017\r", three},
        {"no final line end", "Paris=FRXX0076\nLyon=FRXX0055\nBrest=FRXX0017", three},
        {"empty file", "", {"[Villes]", "---#", "Quitter#"}},
        {"one line", "Paris=FRXX0076", {"[Villes]", "Paris#1", "---#", "Quitter#"}},
        {"empty line keeps the numbers",
         "Paris=FRXX0076\n\nBrest=FRXX0017\n",
         {"[Villes]", "Paris#1", "#2", "Brest#3", "---#", "Quitter#"}},
        {"nothing trimmed",
         "Saint-Malo = AB 12=x\n",
         {"[Villes]", "Saint-Malo #1", "---#", "Quitter#"}},
        {"caption \"-\"",
         "Paris=A\n-=B\nBrest=C\n",
         {"[Villes]", "Paris#1", "---#2", "Brest#3", "---#", "Quitter#"}},
        {"no INI structure",
         "[Bretagne]\n;Brest=FRXX0017\n=FRXX0085\nQuimper\n",
         {"[Villes]", "#1", ";Brest#2", "#3", "#4", "---#", "Quitter#"}},
        {"byte-order mark kept",
         "\xEF\xBB\xBFParis=FRXX0076\n",
         {"[Villes]", "\xEF\xBB\xBFParis#1", "---#", "Quitter#"}},
        {"UTF-8 caption", "Besançon=FRXX0012\n", {"[Villes]", "Besançon#1", "---#", "Quitter#"}},
    };
    // The file is rewritten before each window is built, because the window reads it while being
    // constructed.
    for (const example& e : examples) {
        write("villes.ini", e.file);
        // Constructed but never shown, so the menu checked is the one built at construction alone.
        const TForm1 window;
        EXPECT_EQ(place_menu(window), e.menu) << e.name;
        EXPECT_TRUE(reported.empty()) << e.name;
    }
}

// The folder's name is encoded in Latin-1, and the list inside it must still be found and read.
TEST_F(WindowCreation, ReadsThePlaceListInAProgramFolderNamedInLatin1) {
    const latin1_folder program;
    program.write("villes.ini", "Paris=FRXX0076\n");
    // This must come before the window is constructed, since construction is when villes.ini is
    // read.
    platform::set_program_folder(program.path());
    const TForm1 window;
    EXPECT_EQ(place_menu(window),
              (std::vector<std::string>{"[Villes]", "Paris#1", "---#", "Quitter#"}));
    EXPECT_TRUE(reported.empty());
}

// No villes.ini is written, so the window is built with no list at all.
TEST_F(WindowCreation, WithoutThePlaceListTheWindowIsShownWithWhatExists) {
    TForm1 window;
    window.show();
    const std::string path = folder() + "/villes.ini";
    // Exactly one message is expected; it is checked before reported[0] is indexed.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find(path), std::string::npos) << reported[0];
    EXPECT_TRUE(window.isVisible());
    // With no list there is no menu at all, not even "Villes" with its Quitter item.
    EXPECT_EQ(window.menuWidget(), nullptr);
    EXPECT_EQ(window.findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(MAINMENU, nullptr);
    EXPECT_EQ(IMAG, nullptr);
    ASSERT_NE(MEMOHTML, nullptr);
    EXPECT_EQ(MEMOHTML->text(), "");
    ASSERT_NE(VILLES, nullptr);
    EXPECT_EQ(VILLES->count(), 0);
    // The title ends after "du " because no place has been chosen.
    EXPECT_EQ(window.windowTitle().toStdString(), "Meteo du ");
    EXPECT_EQ(window.size(), QSize(600, 350));
    EXPECT_EQ(window.Label1->text(), QString());
}

// Covers the window's global pointers, its fixed geometry and its icon.
TEST_F(WindowCreation, HoldsItsRunTimeObjectsAndKeepsItsClientAreaFixed) {
    write("villes.ini", "Paris=FRXX0076\n");
    TForm1 window;
    // The design position; showing it on this small screen moves it onto the screen.
    EXPECT_EQ(window.pos(), QPoint(1622, 454));
    window.show();
    EXPECT_EQ(FORM1, &window);

    // The client area (below the menu bar, the status bar included) is 600 x 350, and fixed.
    const QWidget* bar = window.menuWidget();
    ASSERT_NE(bar, nullptr);
    // Equal minimum and maximum sizes are what make the window unresizable.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.width(), 600);
    EXPECT_EQ(window.height() - bar->height(), 350);
    EXPECT_EQ(window.centralWidget()->y(), bar->height());
    // The status bar fills the bottom 21 px of the 350 px client area: it starts at the menu bar's
    // height plus 350 - 21 = 329.
    EXPECT_EQ(window.BarStatus->geometry(), QRect(0, bar->height() + 329, 600, 21));
    // A window that cannot be resized shows no size grip.
    EXPECT_FALSE(window.BarStatus->isSizeGripEnabled());
    // Any size grip the style has created must stay hidden.
    for (const QSizeGrip* grip : window.findChildren<QSizeGrip*>()) {
        EXPECT_FALSE(grip->isVisible());
    }

    ASSERT_NE(MEMOHTML, nullptr);
    EXPECT_EQ(MEMOHTML->parent(), &window);
    // MEMOHTML is owned by the window but is a plain QObject, not a widget.
    EXPECT_FALSE(MEMOHTML->isWidgetType());
    ASSERT_NE(IMAG, nullptr);
    EXPECT_EQ(IMAG->parentWidget(), window.centralWidget());
    EXPECT_EQ(IMAG->pos(), QPoint(30, 60));
    EXPECT_TRUE(IMAG->isVisible());
    EXPECT_EQ(MAINMENU, bar);

    EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(120, 120)));
}

TEST_F(WindowCreation, LabelsShowPlainTextInTheirFonts) {
    write("villes.ini", "");
    TForm1 window;
    window.show();
    for (const QLabel* label : window.centralWidget()->findChildren<QLabel*>()) {
        // IMAG is skipped because it shows a picture, not text.
        if (label != IMAG) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
            EXPECT_FALSE(label->wordWrap()) << label->objectName().toStdString();
        }
    }
    struct example {
        const QLabel* label;
        int pixel_size;
        bool bold;
        QColor colour;
    };
    const example examples[] = {
        {window.Label1, 18, false, QColor(0, 0, 255)},
        {window.Label9, 16, true, QColor(0, 0, 0)},
        {window.Label10, 14, true, window.Label2->palette().color(QPalette::WindowText)},
    };
    for (const example& e : examples) {
        const std::string name = e.label->objectName().toStdString();
        EXPECT_EQ(e.label->font().pixelSize(), e.pixel_size) << name;
        EXPECT_EQ(e.label->font().bold(), e.bold) << name;
        EXPECT_EQ(e.label->palette().color(QPalette::WindowText), e.colour) << name;
    }
}
