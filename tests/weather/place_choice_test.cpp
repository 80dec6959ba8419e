/*
 * Tests for the window's place menu, run against the sample feed with a "villes.ini" written into
 * the program folder. The first two tests start a run, choose places by mouse, keys or a direct
 * trigger, and then check the location codes that reached the feed, the label, the button and the
 * reported errors. The third test feeds SETCAPTIONMENUITEMS a list directly and compares the
 * resulting item texts and any list index error.
 */
#include "platform/core/runtime_errors.hpp"
#include "platform/lcl/http_client.hpp"
#include "platform/lcl/string_list.hpp"
#include "tests/weather/sample_feed_fixture.hpp"

#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

using namespace skyfeed;

namespace {

class PlaceChoice : public sample_feed_fixture {};

// Each direct item of the window as "text#tag", hidden ones in brackets.
std::vector<std::string> items(const TForm1& window) {
    std::vector<std::string> out;
    // Only direct children of the window count, in child order, so the separator and "Quitter"
    // show up too.
    for (const QAction* item : window.findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        const std::string text =
            item->text().toStdString() + "#" + item->data().toString().toStdString();
        // A hidden item is written as "[Lyon#2]", so one vector compare checks text, tag and
        // visibility together.
        out.push_back(item->isVisible() ? text : "[" + text + "]");
    }
    return out;
}

} // namespace

TEST_F(PlaceChoice, TheMenusChoiceIsTheRequestThatStands) {
    // Closing the menu must not raise an activation that would request the first line again.
    write("villes.ini", "Paris=FRXX0076\nLyon=FRXX0055\nBrest=FRXX0017\n");
    start();
    QMenuBar* bar = MAINMENU;
    ASSERT_NE(bar, nullptr);
    // The places menu is taken to be the first entry of the bar.
    QMenu* places = bar->actions().front()->menu();
    expect_answer([&] {
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(places->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return places->isVisible(); }));
        // Three Down presses are expected to land on Brest, the third line, so Return chooses
        // FRXX0017.
        QTest::keyClick(places, Qt::Key_Down);
        QTest::keyClick(places, Qt::Key_Down);
        QTest::keyClick(places, Qt::Key_Down);
        QTest::keyClick(places, Qt::Key_Return);
    });
    EXPECT_FALSE(places->isVisible());
    EXPECT_EQ(VILLE, "FRXX0017");
    EXPECT_NE(window->HTTPClient->URI.find("/FRXX0017?"), std::string::npos)
        << window->HTTPClient->URI;
    EXPECT_EQ(window->Label1->text(), "Brest, France");
    EXPECT_TRUE(window->Button1->isEnabled());
    // Only two requests are expected: Paris, which start's show asks for, then Brest.
    EXPECT_EQ(requested(), (std::vector<std::string>{"FRXX0076", "FRXX0017"}));
    EXPECT_TRUE(reported.empty());
}

TEST_F(PlaceChoice, AnItemWithoutNameRequestsTheEmptyCode) {
    // Item 2 has an empty name and item 3 has no "=", and both of them request the empty code.
    write("villes.ini", "Paris=FRXX0076\n=FRXX0055\nBrest\n");
    start();
    expect_answer([this] { place_item(2)->trigger(); });
    expect_answer([this] { place_item(3)->trigger(); });
    EXPECT_EQ(requested(), (std::vector<std::string>{"FRXX0076", "", ""}));
    EXPECT_TRUE(window->Button1->isEnabled());
}

TEST_F(PlaceChoice, RenamingAPlaceItem) {
    struct example {
        const char* name;
        int index;
        std::string names; // the list V
        std::vector<std::string> items;
        std::string error;
    };
    // The separator is a line without text.
    const std::vector<std::string> as_built = {"Paris#1", "[Lyon#2]", "#", "Quitter#"};
    // Here index is a tag, and tag n reads entry n-1 of V; tag 2 against the one-line "A=1" asks
    // for entry 1 and throws.
    const example examples[] = {
        {"the item of the index takes the entry's name and shows",
         2,
         "A=1\nLille=2\n",
         {"Paris#1", "Lille#2", "#", "Quitter#"},
         ""},
        {"names are taken as they are",
         1,
         " Saint-Malo =x\n",
         {" Saint-Malo #1", "[Lyon#2]", "#", "Quitter#"},
         ""},
        {"an empty name changes nothing", 2, "A=1\n=2\n", as_built, ""},
        {"a line without name changes nothing", 2, "A=1\nLille\n", as_built, ""},
        {"no item has the tag 0", 0, "", as_built, ""},
        {"no item has the tag", 7, "", as_built, ""},
        {"an entry beyond the list", 2, "A=1\n", as_built, "List index (1) out of bounds"},
    };
    write("villes.ini", "Paris=FRXX0076\nLyon=FRXX0055\n");
    // The window is never shown, so no request goes out and expect_answer is not needed.
    window = std::make_unique<TForm1>();
    for (const example& e : examples) {
        SCOPED_TRACE(e.name);
        // Each example restores the built texts and the hidden Lyon, because an earlier example
        // may have renamed the item or shown it.
        place_item(1)->setText("Paris");
        place_item(2)->setText("Lyon");
        place_item(2)->setVisible(false);
        platform::string_list v;
        v.set_text(e.names);
        std::string error;
        try {
            window->SETCAPTIONMENUITEMS(e.index, v);
        } catch (const platform::list_index_error& thrown) {
            error = thrown.what();
        }
        EXPECT_EQ(error, e.error);
        EXPECT_EQ(items(*window), e.items);
    }
}
