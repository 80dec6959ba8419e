// The window's creation handler: the hidden memo, the place list, the menu "Villes" and the
// image control that the form description does not hold.

#include "platform/core/exception_guard.hpp"
#include "platform/lcl/program_folder.hpp"
#include "platform/lcl/string_list.hpp"
#include "platform/lcl/text_memo.hpp"
#include "weather/menu_items.hpp"
#include "weather/skyfeed.hpp"
#include "weather/window_text.hpp"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>

namespace skyfeed {

namespace {

// Where the image control, which the form description does not hold, stands in the client area.
constexpr QPoint icon_position(30, 60);

QAction* new_menu_item(QObject* owner, const std::string& caption) {
    // A separator is a line only: a style may draw the text of a separator action beside it.
    const bool separator = caption == "-";
    auto* item = new QAction(separator ? QString() : window_text(caption), owner);
    item->setSeparator(separator);
    // Every item of "Villes" is in group 1; none is a check or radio item.
    item->setProperty("group_index", 1);
    return item;
}

} // namespace

void TForm1::FormCreate(QObject* /*Sender*/) {
    MEMOHTML = new platform::text_memo(this);
    MEMOHTML->clear();
    VILLES = std::make_unique<platform::string_list>();
    VILLES->load_from_file(platform::program_folder() + "/villes.ini");

    MAINMENU = new QMenuBar(this);
    setMenuBar(MAINMENU);
    auto* places = new QMenu(QStringLiteral("Villes"), this);
    MAINMENU->addMenu(places);
    for (int n = 1; n <= VILLES->count(); ++n) {
        QAction* place = new_menu_item(this, VILLES->name(n - 1));
        place->setData(n);
        platform::connect_guarded(place, &QAction::triggered, this, &TForm1::MenuItemClick);
        places->addAction(place);
    }
    places->addAction(new_menu_item(this, "-"));
    QAction* quit = new_menu_item(this, "Quitter");
    platform::connect_guarded(quit, &QAction::triggered, this, &TForm1::CloseAppli);
    places->addAction(quit);

    IMAG = new QLabel(centralwidget);
    IMAG->move(icon_position);
    IMAG->adjustSize();
}

} // namespace skyfeed
