/*
 * Reads a menu item's tag from its QAction data; anything else gives 0.
 */
#include "weather/menu_items.hpp"

#include <QAction>

namespace skyfeed {

int menu_item_tag(const QObject* item) {
    const auto* action = qobject_cast<const QAction*>(item);
    return action == nullptr ? 0 : action->data().toInt();
}

} // namespace skyfeed
