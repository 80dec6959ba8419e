// The choice of a place in the menu "Villes", and the renaming of a place item.

#include "platform/lcl/string_list.hpp"
#include "weather/menu_items.hpp"
#include "weather/skyfeed.hpp"
#include "weather/window_text.hpp"

#include <QAction>

namespace skyfeed {

void TForm1::MenuItemClick(QObject* Sender) {
    const int t = menu_item_tag(Sender);
    // By name, so among lines with the same name (ignoring case) the first one's code.
    VILLE = VILLES->value(VILLES->name(t - 1));
    REQUEST(VILLE);
    Button1->setEnabled(true);
}

void TForm1::SETCAPTIONMENUITEMS(std::int32_t INDEX, platform::string_list& V) {
    for (QAction* item : findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        const int tag = menu_item_tag(item);
        if (tag == 0 || tag != INDEX) {
            continue;
        }
        const std::string name = V.name(INDEX - 1);
        if (!name.empty()) {
            item->setText(window_text(name));
            item->setVisible(true);
        }
    }
}

} // namespace skyfeed
